// Stage: runs exactly one scene at a time, replaces it through fade transitions, ticks the frame
// (actions, then per-frame updates), dispatches touches and key releases to the running scene's
// listeners and draws the frame. Time comes in from the shell (real time in a window, exactly 1/60 s
// per frame headless); nothing here reads a clock.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/scene.h"
#include "engine/input/listeners.h"

namespace eng {

class Renderer;

// The surface the game is drawn on: a window, or an offscreen surface headless. Design space is
// stretched onto it exactly (both directions, no letterbox).
class View {
public:
    enum class Policy { ExactFit };
    explicit View(std::string name) : name_(std::move(name)) {}
    virtual ~View() = default;
    const std::string& getName() const { return name_; }
    void setDesignResolutionSize(double w, double h, Policy p) { design_ = {w, h}; policy_ = p; }
    Size getDesignResolutionSize() const { return design_; }
    Policy getPolicy() const { return policy_; }
    // The renderer to draw frames with; null when this view draws nothing (headless, no screenshot).
    virtual Renderer* renderer() { return nullptr; }
    // Size of the drawing surface in pixels.
    virtual Size getFrameSize() const { return design_; }

private:
    std::string name_;
    Size design_{kDesignWidth, kDesignHeight};
    Policy policy_ = Policy::ExactFit;
};

class Stage {
public:
    using ViewFactory = std::function<std::unique_ptr<View>(const std::string& name)>;

    Stage();
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    static Stage* getInstance();

    // View -------------------------------------------------------------------------------------------
    View* getView() const { return view_.get(); }
    void setView(std::unique_ptr<View> v) { view_ = std::move(v); }
    // Makes a view the way this platform makes them (a window, or an offscreen surface).
    std::unique_ptr<View> createView(const std::string& name) const;
    void setViewFactory(ViewFactory f) { viewFactory_ = std::move(f); }
    void setContentScaleFactor(double s) { contentScale_ = s; }
    double getContentScaleFactor() const { return contentScale_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }

    // Frame loop -------------------------------------------------------------------------------------
    void startAnimation() { animating_ = true; }
    // Stops the frame loop (the app went to the background); a touch in progress is cancelled, as the
    // platform does when the app leaves the screen under the finger.
    void stopAnimation();
    bool isAnimating() const { return animating_; }
    // Ends the main loop at the end of this frame.
    void end() { ending_ = true; }
    bool isEnding() const { return ending_; }
    // One frame: actions, per-frame updates, the transition. Nothing happens while stopped.
    void tick(double dt);
    // Draws the current frame with the given renderer (the view's when none is given).
    void drawFrame(Renderer& r);
    unsigned long long getFrameCount() const { return frames_; }
    double getStageTime() const { return time_; }

    // Scenes -----------------------------------------------------------------------------------------
    void runWithScene(ScenePtr scene);
    // Replaces the running scene through a fade of the given duration through black or white: the old
    // scene fades out over the first half, the new one in over the second. The new scene starts at
    // once; the old one is released when the fade ends. Input is off meanwhile.
    void replaceScene(ScenePtr scene, double duration, Color3B through = Color3B::black());
    Scene* getRunningScene() const;
    bool isInTransition() const { return static_cast<bool>(transition_.to); }
    // Called with each scene that starts (for the trace).
    void setSceneObserver(std::function<void(Scene&)> f) { onSceneStart_ = std::move(f); }
    void setTransitionObserver(std::function<void(Scene&, double, Color3B)> f) { onTransition_ = std::move(f); }
    // Called once a replaced scene is gone: at the end of the frame in which its fade ended (or in
    // which it was replaced without one), when nothing of the frame holds it any more. The texture
    // cache lets go of the pictures no node uses then.
    void setSceneReleaseObserver(std::function<void()> f) { onSceneReleased_ = std::move(f); }
    // Has the observer above called at the end of this frame although no scene went: for a scene
    // that drops a whole cast of nodes for another (a gallery turning its page).
    void requestRelease() { releasePending_ = true; }

    // Input (design coordinates) ----------------------------------------------------------------------
    void touchBegan(Vec2 p);
    void touchMoved(Vec2 p);
    void touchEnded(Vec2 p);
    void touchCancelled();
    bool isTouching() const { return touching_; }
    void keyReleased(KeyCode key);

private:
    struct Transition {
        ScenePtr from, to;
        double duration = 0, elapsed = 0;
        Color3B color;
    };
    struct Claim {
        std::shared_ptr<Node> node;
        std::shared_ptr<TouchListener> listener;
    };

    void startScene(const ScenePtr& scene);
    void finishTransition();
    void releaseScene(ScenePtr scene);
    void collectActive(Node& n, std::vector<std::shared_ptr<Node>>& out);

    std::unique_ptr<View> view_;
    ViewFactory viewFactory_;
    double contentScale_ = 1, interval_ = 1.0 / 60;
    bool displayStats_ = false, animating_ = true, ending_ = false;
    unsigned long long frames_ = 0;
    double time_ = 0;
    ScenePtr running_;
    Transition transition_;
    std::function<void(Scene&)> onSceneStart_;
    std::function<void(Scene&, double, Color3B)> onTransition_;
    std::function<void()> onSceneReleased_;
    bool releasePending_ = false;
    bool touching_ = false;
    Touch touch_;
    std::vector<Claim> claims_;
    int nextTouchId_ = 1;
};

}  // namespace eng
