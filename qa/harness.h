// Harness: one headless run of the game, as a library. It builds the platform services with a fixed
// 1/60 s clock, launches the application, steps frames, sends touches and keys, moves the app to the
// background and back, and reads the scene graph, the trace and the settings. The QA runner's
// command line drives one; the tests drive many.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/application.h"
#include "engine/platform/platform.h"

namespace eng {
class SdlRenderer;
class Node;
}

namespace qa {

// What the runner needs to know of the game.
struct GameHooks {
    // The application object; firstScene is empty for a normal start.
    std::function<std::unique_ptr<eng::Application>(const std::string& firstScene)> makeApp;
    // Whether a scene name can be started with --scene.
    std::function<bool(const std::string&)> knowsScene;
    // The process-wide game state shown in dumps under "globals".
    std::function<nlohmann::json()> globals;
};

struct HeadlessOptions {
    std::string assets;          // empty: found next to the executable
    std::string dataDir;         // empty: a fresh temporary folder, removed with the harness
    std::string scene;           // start on this scene instead of the splash
    std::string tracePath;       // also write the trace here
    int width = 1024, height = 768;  // screenshot size
    bool strictAssets = false;
    bool deviceAudio = true;     // SDL_mixer on SDL's dummy driver (finds missing sounds); else silent
};

class Harness {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    Harness(GameHooks hooks, HeadlessOptions options);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Builds the services and launches the app. False when the app's launch failed or the trace file
    // could not be opened.
    bool launch();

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
};

}  // namespace qa
