// ScriptRunner: plays a QA script on a harness, one frame at a time. The native runner calls
// advance() in a loop as fast as the machine allows; the browser's page calls it once per animation
// frame. Either way the same script gives the same run: commands take effect at their times on the
// run's clock and in their order, a tap's release comes one frame after its press (a touch due
// before then waits for it: two taps at one time are two taps, a frame apart), and the run ends at
// the script's last command (or at --seconds), at "quit", when the game ends its main loop, when the
// trace cannot be written, at Ctrl-C or SIGTERM (engine/platform/interrupt.h), or (under
// --strict-assets) at the first missing or unusable picture.
#pragma once

#include <string>

#include "qa/harness.h"
#include "qa/script.h"

namespace qa {

// Writes the running scene's dump as JSON; returns why it failed, or nothing.
std::string writeDump(const Harness& h, const std::string& path);

class ScriptRunner {
public:
    // seconds < 0: until the script's last command (and a tap's release), or 10 s without a script.
    ScriptRunner(Harness& harness, ScriptParse script, double seconds, bool strictAssets);

    // Plays one frame (the commands due at the start are run on the first call, before any frame).
    // False once the run is over: then finish() gives its exit code.
    bool advance();
    bool over() const { return over_; }
    // Ends the trace and returns the exit code: 0 done, 3 a missing or unusable picture under
    // strict assets, 4 the trace, a shot or a dump could not be written.
    int finish();
    // When the run ends by itself (seconds of the run's clock).
    double endTime() const { return end_; }

private:
    void runDue();
    bool missingFailure() const;

    Harness& h_;
    ScriptParse script_;
    double end_ = 10;
    bool strictAssets_ = false;
    size_t next_ = 0;
    bool started_ = false, over_ = false;
    bool pendingUp_ = false;
    double upX_ = 0, upY_ = 0;
    bool quit_ = false;
    bool outputFailed_ = false;  // a shot or a dump could not be written; the run goes on
    int code_ = 0;
};

}  // namespace qa
