// The web shell: runs an application in the page's canvas, one frame per animation frame of the page
// (the display's refresh), on real time. The canvas fills the page at the device's pixel ratio and
// follows its size; touches, the mouse and the back key come as in the desktop window; the page going
// out of sight sends the app to the background. The first frame waits for the player's touch on the
// page's play button (browsers start sound only after one), and any frame waits while files the game
// asked for are on their way (the page shows that it is loading), so the game never runs ahead of its
// pictures and sounds. Browser only.
#pragma once

#include <functional>
#include <memory>

namespace eng {

class Application;
class Platform;
class SdlRenderer;
class TextureCache;

// The canvas's renderer (video must be running); null, with a line on stderr, when there is none.
std::unique_ptr<SdlRenderer> createCanvasRenderer(TextureCache& cache);

// Starts the game and returns at once; the page's animation frames run it from then on. `ended` runs
// once, with the exit code, after the game ended its main loop and everything it built is gone.
void runWebShell(std::unique_ptr<Application> app, std::unique_ptr<Platform> platform,
                 std::function<void(int code)> ended);

// Calls `frame` on every animation frame while the files the platform's pack asked for are all here
// (or always, with no source), until it returns false; then `done`. The QA runner's frame loop.
void runOnAnimationFrames(Platform& platform, std::function<bool()> frame, std::function<void()> done);

}  // namespace eng
