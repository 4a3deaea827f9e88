/*
 * Interleaves a script's commands with the harness's frames. The first advance() runs the commands
 * due at the start; each call then checks whether the run is over, steps one frame, releases a tap
 * pressed before that frame and runs what has come due. Once it returns false, finish() closes the
 * trace and settles the exit code.
 */
#include "qa/script_runner.h"

#include <cstdio>

#include "engine/core/output_file.h"
#include "engine/platform/interrupt.h"
#include "engine/platform/platform.h"
#include "engine/render/texture.h"

namespace qa {

std::string writeDump(const Harness& h, const std::string& path) {
    // Invalid UTF-8 in a string becomes the replacement character; the default handler would
    // throw.
    return eng::writeOutputFile(path, h.dump().dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
}

ScriptRunner::ScriptRunner(Harness& harness, ScriptParse script, double seconds, bool strictAssets)
    : h_(harness), script_(std::move(script)), strictAssets_(strictAssets) {
    end_ = seconds;
    if (end_ < 0) {
        end_ = 10;
        if (!script_.commands.empty()) {
            const ScriptCommand& last = script_.commands.back();
            end_ = last.time + (last.verb == ScriptCommand::Verb::Tap ? Harness::kFrame : 0);
        }
    }
}

bool ScriptRunner::missingFailure() const {
    if (!strictAssets_ || h_.platform().missingPictures().empty()) return false;
    const std::string& path = h_.platform().missingPictures().front();
    const std::string why = eng::assetFailure(h_.platform().textures().resolve(path));
    if (why.empty())
        std::fprintf(stderr, "mobbity: missing %s (--strict-assets)\n", path.c_str());
    else
        std::fprintf(stderr, "mobbity: unusable %s: %s (--strict-assets)\n", path.c_str(), why.c_str());
    return true;
}

void ScriptRunner::runDue() {
    using Verb = ScriptCommand::Verb;
    // The slack absorbs rounding in the clock, which is a step count times 1/60.
    while (next_ < script_.commands.size() && script_.commands[next_].time <= h_.time() + 1e-9) {
        const ScriptCommand& c = script_.commands[next_];
        // One finger: a touch waits for the release of the tap before it, at the next frame.
        const bool touch = c.verb == Verb::Tap || c.verb == Verb::Down || c.verb == Verb::Move || c.verb == Verb::Up;
        // Returning without moving next_ holds back the later commands too, so file order is kept.
        // With two taps at 1.0, the first presses at step 60 and is released after step 61, and
        // the runDue() that follows presses the second.
        if (touch && pendingUp_) return;
        // Moved before the command runs, because quit and the check after the switch return early.
        ++next_;
        switch (c.verb) {
        case Verb::Tap:
            h_.down(c.x, c.y);
            pendingUp_ = true;
            upX_ = c.x;
            upY_ = c.y;
            break;
        case Verb::Down: h_.down(c.x, c.y); break;
        case Verb::Move: h_.move(c.x, c.y); break;
        case Verb::Up: h_.up(c.x, c.y); break;
        case Verb::KeyBack: h_.keyBack(); break;
        case Verb::Background: h_.background(); break;
        case Verb::Foreground: h_.foreground(); break;
        case Verb::Quit: quit_ = true; return;
        case Verb::Shot:
            if (!h_.shot(c.file)) {
                std::fprintf(stderr, "mobbity: line %d: cannot write %s\n", c.line, c.file.c_str());
                outputFailed_ = true;
            }
            break;
        case Verb::Dump:
            if (std::string why = writeDump(h_, c.file); !why.empty()) {
                std::fprintf(stderr, "mobbity: line %d: cannot write %s: %s\n", c.line, c.file.c_str(),
                             why.c_str());
                outputFailed_ = true;
            }
            break;
        }
        if (h_.ended() || eng::interruptSignal()) return;
    }
}

bool ScriptRunner::advance() {
    if (over_) return false;
    if (!started_) {
        started_ = true;
        runDue();
    }
    if (quit_ || h_.ended() || h_.trace().failed() || eng::interruptSignal()) {
        over_ = true;
        return false;
    }
    if (missingFailure()) {
        code_ = 3;
        over_ = true;
        return false;
    }
    // A pending release buys one more frame, so a tap at the very end of the run is not left
    // pressed.
    if (h_.time() >= end_ - 1e-9 && !pendingUp_) {
        over_ = true;
        return false;
    }
    h_.step();
    // Released before runDue(), which would otherwise hold the next touch back for another frame.
    if (pendingUp_) {
        h_.up(upX_, upY_);
        pendingUp_ = false;
    }
    runDue();
    return true;
}

int ScriptRunner::finish() {
    over_ = true;
    // A run ended by quit skips the check in advance(), so it is made here. A code_ of 3 means the
    // message is already printed.
    if (code_ == 0 && missingFailure()) code_ = 3;
    if (!h_.endTrace()) {
        std::fprintf(stderr, "mobbity: %s\n", h_.trace().error().c_str());
        return code_ ? code_ : 4;
    }
    return code_ ? code_ : outputFailed_ ? 4 : 0;
}

}  // namespace qa
