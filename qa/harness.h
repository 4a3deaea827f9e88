// Harness: one headless run of the game, as a library. It builds the platform services with a fixed
// 1/60 s clock, launches the application, steps frames, sends touches and keys, moves the app to the
// background and back, and reads the scene graph, the trace and the settings. The QA runner's
// command line drives one; the tests and benchmarks drive many.
// Every frame the stage ticks is timed on the wall clock into frameStats(). With `draw` on, each such
// frame is also drawn offscreen at the options' size, exactly as the window shell draws it (tick,
// then the stage's drawFrame on an SdlRenderer), and the GPU is made to finish it, so a sample is the
// tick plus the whole draw. The time the touches and keys sent since the last frame took to handle
// (a tap that builds the next scene, say) is counted into the next frame, as the window handles its
// events in the same pass of its loop. Frames in the background are neither ticked, drawn nor
// counted.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/frame_stats.h"
#include "engine/platform/application.h"
#include "engine/platform/platform.h"

namespace eng {
class SdlRenderer;
class Node;
class TextureCache;
}

namespace qa {

// What the runner needs to know of the game.
struct GameHooks {
    // The application object; firstScene is empty for a normal start.
    std::function<std::unique_ptr<eng::Application>(const std::string& firstScene)> makeApp;
    // Whether a scene name can be started with --scene, and the names --help lists.
    std::function<bool(const std::string&)> knowsScene;
    std::function<std::vector<std::string>()> sceneNames;
    // The process-wide game state shown in dumps under "globals".
    std::function<nlohmann::json()> globals;
};

struct HeadlessOptions {
    std::string assets;          // empty: found next to the executable
    std::string dataDir;         // empty: a fresh temporary folder, removed with the harness
    std::string scene;           // start on this scene instead of the splash
    std::string tracePath;       // also write the trace here
    int width = 1024, height = 768;  // size of screenshots and of the drawn frames
    bool strictAssets = false;
    bool draw = false;           // draw every frame offscreen, as the window does
    bool keepTrace = true;       // keep the trace's events in memory (a runner that streams them need not)
    bool deviceAudio = true;     // SDL_mixer on SDL's dummy driver (finds missing sounds); else silent
    // Set: the renderer frames and shots are drawn with (a web page's canvas), made by the caller once
    // its video system runs, with SDL's own audio driver rather than the dummy one; the pack may come
    // from a source (see eng::PlatformConfig).
    std::function<std::unique_ptr<eng::SdlRenderer>(eng::TextureCache&)> makeRenderer;
    std::shared_ptr<eng::AssetSource> assetSource;
    std::shared_ptr<const eng::AsyncDecoder> pictureDecoder;
};

class Harness {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    Harness(GameHooks hooks, HeadlessOptions options);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Builds the services and launches the app. False, with launchError() saying why, when the trace
    // file could not be opened, frames are to be drawn and no offscreen renderer can be made, or the
    // app's launch failed.
    bool launch();
    const std::string& launchError() const { return launchError_; }

    // One frame of the run's clock. The stage ticks unless the app is in the background.
    void step();
    // Steps until the run's clock reaches t (within a rounding error).
    void runUntil(double t);
    void runFor(double seconds) { runUntil(time() + seconds); }
    double time() const { return steps_ * kFrame; }
    unsigned long long frame() const;

    // Input at the current moment, in design points.
    void down(double x, double y);
    void move(double x, double y);
    void up(double x, double y);
    // Down now, one frame, up.
    void tap(double x, double y);
    void keyBack();
    void background();
    void foreground();
    bool inBackground() const { return background_; }

    // The running scene's node tree with the clock and the globals.
    nlohmann::json dump() const;
    // Draws the current frame offscreen and writes it as PNG. False on failure.
    bool shot(const std::string& path);

    // The wall time of every frame ticked so far (with the draw when drawing), by scene and frame.
    const eng::FrameStats& frameStats() const { return frameStats_; }
    bool drawsFrames() const { return options_.draw; }
    // frameStats' summary with "drawn": whether the times include drawing or are the ticks alone.
    nlohmann::json framesSummary() const;
    // Ends the trace: the "exit" event, then "frames" (framesSummary), and closes the trace file.
    // False when the file could not be written completely (trace().error() says why).
    bool endTrace();

    eng::Platform& platform() { return *platform_; }
    eng::Trace& trace() { return platform_->trace(); }
    eng::Stage& stage() { return platform_->stage(); }
    eng::Scene* scene() const;
    // The running scene's layer (its first child), or null.
    eng::Node* layer() const;
    // The node reached by following tags from the layer: nodeByTags({3, 1}) is the child tagged 1 of
    // the layer's child tagged 3.
    eng::Node* nodeByTags(std::initializer_list<int> tags) const;
    bool ended() const;
    const std::string& dataDir() const { return dataDir_; }

private:
    // The offscreen renderer of shots and drawn frames, made on first use.
    bool ensureRenderer();
    // Draws the stage's current frame and waits for the GPU to finish it.
    bool drawFrame();
    // Handles one touch or key, its wall time kept for the next frame.
    template <class F>
    void input(F&& handle);

    GameHooks hooks_;
    HeadlessOptions options_;
    std::string dataDir_;
    bool ownsDataDir_ = false;
    long long steps_ = 0;
    bool background_ = false;
    std::unique_ptr<eng::Platform> platform_;
    std::unique_ptr<eng::Application> app_;
    std::unique_ptr<eng::SdlRenderer> renderer_;
    bool videoStarted_ = false;
    eng::FrameStats frameStats_;
    double inputMs_ = 0;  // input handled since the last frame
    std::string launchError_;
};

}  // namespace qa
