/*
 * Owns the running scene and, during a fade, the outgoing and incoming ones, and passes frame
 * time, drawing and input on to their node trees. A fade is a state held in transition_:
 * replaceScene() fills it, tick() advances it, drawFrame() draws from it and finishTransition()
 * empties it. While it is set, running_ is empty, which is why input and drawing test for a fade
 * first. Callbacks may change scenes or remove nodes at almost any point, so loops that call out
 * work on lists holding shared pointers.
 */
#include "engine/core/stage.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/core/services.h"
#include "engine/render/renderer.h"

namespace eng {

Stage::Stage() = default;

Stage::~Stage() {
    // Scenes leave the stage before the view goes.
    if (transition_.from) releaseScene(std::move(transition_.from));
    if (transition_.to) releaseScene(std::move(transition_.to));
    if (running_) releaseScene(std::move(running_));
}

Stage* Stage::getInstance() { return services().stage; }

// Without a factory this gives a plain View, whose renderer() is null, so it draws nothing.
std::unique_ptr<View> Stage::createView(const std::string& name) const {
    if (viewFactory_) return viewFactory_(name);
    return std::make_unique<View>(name);
}

// During a fade the incoming scene counts as the running one, since running_ is empty until the
// fade ends.
Scene* Stage::getRunningScene() const {
    if (transition_.to) return transition_.to.get();
    return running_.get();
}

void Stage::startScene(const ScenePtr& scene) {
    scene->enterTree();
    if (onSceneStart_) onSceneStart_(*scene);
}

// Takes the scene out of the tree before cleaning it up. The release observer is not called here
// but by the next tick() to reach its end, so while the animation is stopped the call waits.
void Stage::releaseScene(ScenePtr scene) {
    if (!scene) return;
    releasePending_ = true;
    if (scene->isRunning()) scene->exitTree();
    scene->cleanupTree();
    // The scene's nodes go away with the last reference, which may be the caller's.
}

void Stage::runWithScene(ScenePtr scene) {
    if (!scene) return;
    // With a scene already in place this becomes a replacement without a fade, which also notifies
    // the transition observer; a first scene does not.
    if (running_ || transition_.to) {
        replaceScene(std::move(scene), 0);
        return;
    }
    running_ = std::move(scene);
    startScene(running_);
}

void Stage::replaceScene(ScenePtr scene, double duration, Color3B through) {
    if (!scene) return;
    if (onTransition_) onTransition_(*scene, duration, through);
    // With nothing to fade from, the scene starts at once whatever the duration, although the
    // observer has already been told of it.
    if (!running_ && !transition_.to) {
        running_ = std::move(scene);
        startScene(running_);
        return;
    }
    // A replacement asked during a fade ends that fade first.
    if (transition_.to) finishTransition();
    // Must come while the old scene still runs: touchCancelled() skips nodes that are not running,
    // so after the release its listeners would never hear of the cancel.
    touchCancelled();
    if (duration <= 0) {
        ScenePtr old = std::move(running_);
        running_ = std::move(scene);
        // The new scene is already in running_ here, so code run by its start sees it through
        // getRunningScene().
        startScene(running_);
        releaseScene(std::move(old));
        return;
    }
    transition_.from = std::move(running_);
    transition_.to = std::move(scene);
    transition_.duration = duration;
    transition_.elapsed = 0;
    transition_.color = through;
    startScene(transition_.to);
}

void Stage::finishTransition() {
    ScenePtr old = std::move(transition_.from);
    running_ = std::move(transition_.to);
    // Reset before the old scene is released, so that its exit code finds no fade in progress and
    // running_ already set.
    transition_ = Transition{};
    releaseScene(std::move(old));
}

// Lists a parent before its children, and only nodes with something to step; the flags are tested
// again before each step.
void Stage::collectActive(Node& n, std::vector<std::shared_ptr<Node>>& out) {
    if (n.hasActions() || n.hasUpdate()) out.push_back(n.shared());
    for (const auto& c : n.getChildren()) collectActive(*c, out);
}

void Stage::tick(double dt) {
    // While stopped, neither the frame count nor the stage time moves.
    if (!animating_) return;
    advanceTick();
    ++frames_;
    time_ += dt;
    const unsigned long long tick = currentTick();

    {
        // The nodes to step this frame, held so that call-backs removing nodes leave nothing dangling.
        std::vector<std::shared_ptr<Node>> active;
        std::vector<ScenePtr> scenes;
        if (transition_.to) {
            scenes = {transition_.from, transition_.to};
        } else if (running_) {
            scenes = {running_};
        }
        for (auto& s : scenes)
            if (s) collectActive(*s, active);

        // All actions run before any update, so an update sees the positions its frame's actions
        // produced. isRunning() is asked again because an earlier callback may have removed the
        // node.
        for (auto& n : active)
            if (n->isRunning() && n->hasActions()) n->stepActions(dt, tick);
        for (auto& n : active)
            if (n->isRunning() && n->hasUpdate()) n->stepUpdate(dt);

        // Tested afresh: a fade started by a callback above already takes this frame's dt, though
        // its new scene is first stepped next frame.
        if (transition_.to) {
            transition_.elapsed += dt;
            // The tolerance lets a fade end on the expected frame when the summed dt falls just
            // short of the duration through rounding.
            if (transition_.elapsed >= transition_.duration - Action::kTimeEpsilon) finishTransition();
        }
    }
    // The frame's hold on the scenes is gone: a released one is gone with it.
    if (releasePending_) {
        releasePending_ = false;
        if (onSceneReleased_) onSceneReleased_();
    }
}

void Stage::drawFrame(Renderer& r) {
    r.beginFrame();
    Affine id = Affine::identity();
    if (transition_.to) {
        double p = transition_.duration > 0 ? transition_.elapsed / transition_.duration : 1;
        p = std::clamp(p, 0.0, 1.0);
        double alpha;
        // The cover grows opaque over the old scene, then clears over the new. With duration 1,
        // elapsed 0.25 gives alpha 0.5, stored as 128; 0.5 gives 255, hiding the switch; 0.75
        // gives 128 again.
        if (p < 0.5) {
            if (transition_.from) transition_.from->visit(r, id);
            alpha = p / 0.5;
        } else {
            transition_.to->visit(r, id);
            alpha = 1 - (p - 0.5) / 0.5;
        }
        DrawQuad q;
        q.corners[0] = {0, 0};
        q.corners[1] = {kDesignWidth, 0};
        q.corners[2] = {kDesignWidth, kDesignHeight};
        q.corners[3] = {0, kDesignHeight};
        const Color3B c = transition_.color;
        q.color = Color4B(c.r, c.g, c.b, static_cast<uint8_t>(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5));
        r.drawQuad(q);
    } else if (running_) {
        running_->visit(r, id);
    }
    r.endFrame();
}

// Input -----------------------------------------------------------------------------------------------

namespace {
struct ListenerAt {
    std::shared_ptr<Node> node;
    std::shared_ptr<TouchListener> listener;
};

// Listeners in drawing order, skipping invisible subtrees.
void collectTouchListeners(Node& n, std::vector<ListenerAt>& out) {
    if (!n.isVisible()) return;
    const auto& kids = n.getChildren();
    size_t i = 0;
    // Relies on children with negative z-order coming first in the list: those go before the
    // node's own listeners, the rest after.
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) collectTouchListeners(*kids[i], out);
    for (const auto& l : n.touchListeners()) out.push_back({n.shared(), l});
    for (; i < kids.size(); ++i) collectTouchListeners(*kids[i], out);
}

void collectKeyListeners(Node& n, std::vector<std::pair<std::shared_ptr<Node>, std::shared_ptr<KeyListener>>>& out) {
    for (const auto& l : n.keyListeners()) out.push_back({n.shared(), l});
    for (const auto& c : n.getChildren()) collectKeyListeners(*c, out);
}

// Asked just before delivery, because an earlier handler may have disabled the listener or hidden
// or removed the node since the list was built.
bool deliverable(const Node& n, const TouchListener& l) {
    return l.enabled && n.isRunning() && n.isVisibleInTree();
}
}  // namespace

void Stage::touchBegan(Vec2 p) {
    // One touch at a time: a second one is ignored until the first ends or is cancelled.
    if (touching_ || isInTransition() || !running_) return;
    touching_ = true;
    touch_ = Touch{};
    touch_.id = nextTouchId_++;
    touch_.location = touch_.previous = touch_.start = p;
    claims_.clear();

    std::vector<ListenerAt> all;
    collectTouchListeners(*running_, all);
    // Backwards through drawing order, so what is drawn on top is asked first. Only listeners that
    // return true get the later moves and the end.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (!deliverable(*it->node, *it->listener) || !it->listener->onTouchBegan) continue;
        auto listener = it->listener;
        bool claimed = listener->onTouchBegan(touch_);
        if (!claimed) continue;
        claims_.push_back({it->node, listener});
        if (listener->swallowTouches) break;
        if (isInTransition()) break;  // the handler replaced the scene
    }
}

void Stage::touchMoved(Vec2 p) {
    if (!touching_) return;
    touch_.previous = touch_.location;
    touch_.location = p;
    // A copy, since a handler that replaces the scene empties claims_ through touchCancelled() in
    // the middle of the loop.
    auto claims = claims_;
    for (auto& c : claims)
        if (c.listener->enabled && c.node->isRunning() && c.listener->onTouchMoved) c.listener->onTouchMoved(touch_);
}

void Stage::touchEnded(Vec2 p) {
    if (!touching_) return;
    touch_.previous = touch_.location;
    touch_.location = p;
    auto claims = std::move(claims_);
    claims_.clear();
    // Cleared before the handlers run: if one replaces the scene, touchCancelled() finds no touch,
    // and no listener gets both an end and a cancel.
    touching_ = false;
    for (auto& c : claims)
        if (c.listener->enabled && c.node->isRunning() && c.listener->onTouchEnded) c.listener->onTouchEnded(touch_);
}

void Stage::stopAnimation() {
    touchCancelled();
    animating_ = false;
}

void Stage::touchCancelled() {
    if (!touching_) return;
    auto claims = std::move(claims_);
    claims_.clear();
    touching_ = false;
    // Unlike moves and ends, a cancel also reaches a listener disabled during the touch, so it can
    // undo its pressed state.
    for (auto& c : claims)
        if (c.node->isRunning() && c.listener->onTouchCancelled) c.listener->onTouchCancelled(touch_);
}

void Stage::keyReleased(KeyCode key) {
    if (isInTransition() || !running_) return;
    std::vector<std::pair<std::shared_ptr<Node>, std::shared_ptr<KeyListener>>> all;
    collectKeyListeners(*running_, all);
    // Parents come before children and no listener can swallow the key; only a fade started by a
    // handler stops the round.
    for (auto& [node, l] : all) {
        if (!l->enabled || !node->isRunning() || !l->onKeyReleased) continue;
        l->onKeyReleased(key);
        if (isInTransition()) break;
    }
}

}  // namespace eng
