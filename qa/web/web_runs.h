// The command line's runs in a web page: play (the game in the page's canvas, on real time) and a
// scripted run (a QA script played on the harness, drawn on the canvas frame by frame, on the fixed
// clock of one 1/60 s step per animation frame or, with realClock, as many steps as the page's time
// allows). Both return at once: the page's animation frames run them, and the page hears the exit
// code (as for the native runner) when they end. Browser only.
#pragma once

#include <string>

#include "qa/harness.h"
#include "qa/script.h"

namespace qa {

struct WebRun {
    std::string assets, dataDir, scene, trace;
    ScriptParse script;
    double seconds = -1;
    bool strictAssets = false;
    bool realClock = false;
};

// 0 when the run started (its end comes later), else the exit code of a run that could not start.
int runWebPlay(const WebRun& run, const GameHooks& hooks);
int runWebScripted(WebRun run, const GameHooks& hooks);

}  // namespace qa
