// Trace: the record of what the running game did (scenes, transitions, sounds, settings, URLs, log
// lines, missing assets), one JSON object per event with the run's clock "t" and the stage's frame
// count "frame". Kept in memory for tests and written as JSON Lines when a file is given.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

class Trace {
public:
    using Clock = std::function<double()>;
    using FrameCounter = std::function<unsigned long long()>;

    Trace() = default;
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    void setClock(Clock clock, FrameCounter frames);
    // Also writes every event to this file (JSON Lines). False when it cannot be opened.
    bool openFile(const std::string& path);
    void setKeepInMemory(bool keep) { keep_ = keep; }

    // Adds "t" and "frame" and records the event. ev is the event's name ("scene", "effect", ...).
    void emit(const std::string& ev, nlohmann::json fields = nlohmann::json::object());

    const std::vector<nlohmann::json>& events() const { return events_; }
    // Events of one name, in order.
    std::vector<nlohmann::json> eventsNamed(const std::string& ev) const;
    void clear() { events_.clear(); }

private:
    Clock clock_;
    FrameCounter frames_;
    FILE* file_ = nullptr;
    bool keep_ = true;
    std::vector<nlohmann::json> events_;
};

}  // namespace eng
