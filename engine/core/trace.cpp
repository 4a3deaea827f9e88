/*
 * Stamps each event with time and frame, appends it to the open file as one JSON line and, if
 * asked, keeps it in memory. A file error is sticky: it stops writing until openFile() clears it,
 * while events are still kept in memory.
 */
#include "engine/core/trace.h"

#include <cerrno>
#include <cstring>

namespace eng {

Trace::~Trace() { closeFile(); }

void Trace::setClock(Clock clock, FrameCounter frames) {
    clock_ = std::move(clock);
    frames_ = std::move(frames);
}

// Keeps the first error only, since later ones tend to follow from it.
void Trace::fail(const char* what, int err) {
    if (error_.empty()) error_ = std::string("cannot ") + what + " the trace " + path_ + ": " + std::strerror(err);
}

bool Trace::openFile(const std::string& path) {
    closeFile();
    error_.clear();
    path_ = path;
    errno = 0;
    file_ = std::fopen(path.c_str(), "w");
    // fopen need not set errno, so a generic code stands in for 0.
    if (!file_) fail("open", errno ? errno : EINVAL);
    return file_ != nullptr;
}

bool Trace::closeFile() {
    if (!file_) return !failed();
    errno = 0;
    if (std::fclose(file_) != 0) fail("close", errno ? errno : EIO);
    // The stream is gone even when fclose fails, so the pointer must not be used again.
    file_ = nullptr;
    return !failed();
}

void Trace::emit(const std::string& ev, nlohmann::json fields) {
    nlohmann::json e = nlohmann::json::object();
    e["t"] = clock_ ? clock_() : 0.0;
    e["frame"] = frames_ ? frames_() : 0ULL;
    e["ev"] = ev;
    // Copied last, so a field named "t", "frame" or "ev" replaces the stamped value.
    for (auto it = fields.begin(); it != fields.end(); ++it) e[it.key()] = it.value();
    if (file_ && !failed()) {
        // Text that is not UTF-8 (a file name from a script, say) is written with U+FFFD in place of
        // the bad bytes rather than losing the event.
        std::string line = e.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        line += '\n';
        errno = 0;
        if (std::fwrite(line.data(), 1, line.size(), file_) != line.size()) fail("write", errno ? errno : EIO);
        else if (std::fflush(file_) != 0) fail("write", errno ? errno : EIO);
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
