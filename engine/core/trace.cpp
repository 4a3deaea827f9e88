#include "engine/core/trace.h"

namespace eng {

Trace::~Trace() {
    if (file_) std::fclose(file_);
}

void Trace::setClock(Clock clock, FrameCounter frames) {
    clock_ = std::move(clock);
    frames_ = std::move(frames);
}

bool Trace::openFile(const std::string& path) {
    if (file_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "w");
    return file_ != nullptr;
}

void Trace::emit(const std::string& ev, nlohmann::json fields) {
    nlohmann::json e = nlohmann::json::object();
    e["t"] = clock_ ? clock_() : 0.0;
    e["frame"] = frames_ ? frames_() : 0ULL;
    e["ev"] = ev;
    for (auto it = fields.begin(); it != fields.end(); ++it) e[it.key()] = it.value();
    if (file_) {
        std::string line = e.dump();
        std::fputs(line.c_str(), file_);
        std::fputc('\n', file_);
        std::fflush(file_);
    }
    if (keep_) events_.push_back(std::move(e));
}

std::vector<nlohmann::json> Trace::eventsNamed(const std::string& ev) const {
    std::vector<nlohmann::json> out;
    for (const auto& e : events_)
        if (e.value("ev", "") == ev) out.push_back(e);
    return out;
}

}  // namespace eng
