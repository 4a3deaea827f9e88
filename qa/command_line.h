// The mobbity command line: with no flags it opens the game in a window; --headless runs it with the
// fixed clock for tests, screenshots and scripted play.
#pragma once

#include "qa/harness.h"

namespace qa {

// Returns the process exit code: 0 done, 1 could not start, 2 bad command line or script, 3 a
// missing picture under --strict-assets, 4 an output (the trace, a shot, a dump) could not be
// written. A trace that cannot be written ends the run at once; a failed shot or dump is named on
// stderr and the run goes on.
int runMobbity(int argc, char** argv, const GameHooks& hooks, const char* version);

}  // namespace qa
