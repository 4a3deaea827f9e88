// Trace: the record of what the running game did (scenes, transitions, sounds, settings, URLs, log
// lines, missing assets), one JSON object per event with the run's clock "t" and the stage's frame
// count "frame". Kept in memory for tests, and written as JSON Lines when a file is given: each event
// is flushed as it happens, so a trace ends where the run did. A runner that only streams turns the
// memory off (setKeepInMemory(false)), so a long run holds no events.
// Writing is checked: the first failed write, flush or close is remembered (failed(), error()) and
// stops further writing, so a full disk cannot pass for a complete trace.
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
    // Also writes every event to this file (JSON Lines), closing any earlier one first. False, with
    // error() saying why, when it cannot be opened.
    bool openFile(const std::string& path);
    // Closes the file. False when this or any earlier write to it failed.
    bool closeFile();
    bool isWriting() const { return file_ != nullptr; }
    // A write, flush or close of the file failed; error() names the file and the reason.
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

    void setKeepInMemory(bool keep) { keep_ = keep; }
    bool keepsInMemory() const { return keep_; }

    // Adds "t" and "frame" and records the event. ev is the event's name ("scene", "effect", ...).
    void emit(const std::string& ev, nlohmann::json fields = nlohmann::json::object());

    const std::vector<nlohmann::json>& events() const { return events_; }
    // Events of one name, in order.
    std::vector<nlohmann::json> eventsNamed(const std::string& ev) const;
    void clear() { events_.clear(); }

private:
    void fail(const char* what, int err);

    Clock clock_;
    FrameCounter frames_;
    FILE* file_ = nullptr;
    std::string path_;
    std::string error_;
    bool keep_ = true;
    std::vector<nlohmann::json> events_;
};

}  // namespace eng
