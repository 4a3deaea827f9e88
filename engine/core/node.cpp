/*
 * Keeps a tree of nodes, steps each node's actions and update, and composes transforms for drawing
 * and coordinate conversion. List changes are settled late: adding or re-ordering a child marks
 * the list for sortChildren, and stopping an action empties its slot until compactActions runs.
 * Entering and leaving the running scene pass down the subtree, setting running_ and calling the
 * hooks. New actions carry the current tick, so the tick has to advance between frames or they
 * would not start.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/actions/action.h"
#include "engine/input/listeners.h"

namespace eng {

namespace {
unsigned long long g_tick = 0;
// One counter serves all parents, so a later addChild gets a higher number and equal z-orders can
// be settled by it.
unsigned long long g_arrival = 0;
constexpr double kPi = 3.14159265358979323846;

// Runs a call-back once after a delay: the action behind scheduleOnce.
class DelayedCall : public IntervalAction {
public:
    DelayedCall(double d, std::function<void()> fn) : IntervalAction(d), fn_(std::move(fn)) {}
    void update(double t) override {
        if (t >= 1.0 && fn_) {
            // The function is moved out and the member emptied before the call, so a further
            // update at t >= 1 does not call it again, and the running function does not depend on
            // this action's member.
            auto fn = std::move(fn_);
            fn_ = nullptr;
            fn();
        }
    }

private:
    std::function<void()> fn_;
};
}  // namespace

unsigned long long currentTick() { return g_tick; }
void advanceTick() { ++g_tick; }

Node::Node() : arrival_(++g_arrival) {}

Node::~Node() {
    // Children may outlive this node through other owners, and parent_ is a plain pointer, so it
    // must be cleared here.
    for (auto& c : children_) c->parent_ = nullptr;
    for (auto& a : actions_)
        if (a) a->stop();
}

std::shared_ptr<Node> Node::create() { return std::make_shared<Node>(); }

void Node::setOpacity(int o) { opacity_ = std::clamp(o, 0, 255); }

// The arrival number stays as it was, so a child that returns to its old z-order also returns to
// its old place among equals.
void Node::setLocalZOrder(int z) {
    if (z_ == z) return;
    z_ = z;
    if (parent_) parent_->childrenDirty_ = true;
}

void Node::addChild(std::shared_ptr<Node> child) {
    if (!child) return;
    // Read before the call: child may be moved from before another argument of the same call is
    // evaluated.
    int z = child->z_;
    addChild(std::move(child), z);
}

void Node::addChild(std::shared_ptr<Node> child, int z) {
    if (!child) return;
    int tag = child->tag_;
    addChild(std::move(child), z, tag);
}

void Node::addChild(std::shared_ptr<Node> child, int z, int tag) {
    if (!child || child.get() == this) return;
    // Moving a child keeps its actions and update, as no cleanup is asked. Re-adding to the same
    // parent also comes through here and puts the child last among its equals.
    if (child->parent_) child->removeFromParent(false);
    child->parent_ = this;
    child->z_ = z;
    child->tag_ = tag;
    child->arrival_ = ++g_arrival;
    children_.push_back(child);
    childrenDirty_ = true;
    // Comes last, so onEnter finds the parent, z-order and tag already set.
    if (running_) child->enterTree();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const NodePtr& c) { return c.get() == child; });
    if (it == children_.end()) return;
    NodePtr keep = *it;  // alive until this call returns
    // Leaves the scene while parent_ is still set, so onExit can reach the parent.
    if (keep->running_) keep->exitTree();
    if (cleanup) keep->cleanupTree();
    keep->parent_ = nullptr;
    children_.erase(it);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // The list is emptied before any hook runs, so children that an onExit adds to this node go
    // into the new list and are not removed by this loop.
    auto old = std::move(children_);
    children_.clear();
    for (auto& c : old) {
        if (c->running_) c->exitTree();
        if (cleanup) c->cleanupTree();
        c->parent_ = nullptr;
    }
}

// The first in drawing order, so "the earliest added" among equal z-orders.
Node* Node::getChildByTag(int tag) const {
    sortChildren();
    for (const auto& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    sortChildren();
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

void Node::sortChildren() const {
    if (!childrenDirty_) return;
    // Orders by z, then by arrival: z-orders 0, 2, 0 added in that order are drawn first, third,
    // second.
    std::stable_sort(children_.begin(), children_.end(), [](const NodePtr& a, const NodePtr& b) {
        return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

// Returns the live list, not a copy. Copy it before a loop that adds or removes children.
const std::vector<std::shared_ptr<Node>>& Node::getChildren() const {
    sortChildren();
    return children_;
}

// Actions ------------------------------------------------------------------------------------------

ActionPtr Node::runAction(ActionPtr action) {
    if (!action) return action;
    // Clearing started makes an action that is run again call startWithTarget again.
    action->addedTick = g_tick;
    action->started = false;
    actions_.push_back(action);
    return action;
}

// Stops the running actions that match, the first one only unless all is set. Slots are cleared,
// not erased, because this may run while the actions are being stepped.
template <class Match>
static bool stopMatching(std::vector<ActionPtr>& actions, bool all, Match match) {
    bool any = false;
    for (auto& a : actions) {
        if (!a || !match(*a)) continue;
        // Stopped before the slot is emptied, because stepActions may hold its own pointer to the
        // action and checks isStopped after the step.
        a->stop();
        a.reset();
        any = true;
        if (!all) break;
    }
    return any;
}

void Node::stopAction(const ActionPtr& action) {
    if (stopMatching(actions_, false, [&](const Action& a) { return &a == action.get(); })) actionsHaveHoles_ = true;
}

void Node::stopActionByTag(int tag) {
    if (stopMatching(actions_, false, [&](const Action& a) { return a.getTag() == tag; })) actionsHaveHoles_ = true;
}

void Node::stopAllActionsByTag(int tag) {
    if (stopMatching(actions_, true, [&](const Action& a) { return a.getTag() == tag; })) actionsHaveHoles_ = true;
}

void Node::stopAllActions() {
    if (stopMatching(actions_, true, [](const Action&) { return true; })) actionsHaveHoles_ = true;
}

Action* Node::getActionByTag(int tag) const {
    for (const auto& a : actions_)
        if (a && a->getTag() == tag) return a.get();
    return nullptr;
}

// Empty slots are left out, so this can be 0 while hasActions() is still true, until the list is
// compacted.
size_t Node::getNumberOfRunningActions() const {
    size_t n = 0;
    for (const auto& a : actions_)
        if (a) ++n;
    return n;
}

std::vector<int> Node::runningActionTags() const {
    std::vector<int> tags;
    for (const auto& a : actions_)
        if (a) tags.push_back(a->getTag());
    return tags;
}

void Node::compactActions() {
    if (!actionsHaveHoles_) return;
    actions_.erase(std::remove(actions_.begin(), actions_.end(), nullptr), actions_.end());
    actionsHaveHoles_ = false;
}

void Node::stepActions(double dt, unsigned long long tick) {
    // Index loop: call-backs may add actions (stamped with this tick, so skipped) or stop some.
    const bool wasRunning = running_;
    for (size_t i = 0; i < actions_.size(); ++i) {
        // Holds its own pointer, since a call-back may grow the vector or empty this slot during
        // the step.
        ActionPtr a = actions_[i];
        // An action added in tick 7 is skipped while tick is 7 and takes its first step in tick 8.
        if (!a || a->addedTick >= tick) continue;
        if (!a->started) {
            a->started = true;
            a->startWithTarget(this);
        }
        a->step(dt);
        if (a->isDone() || a->isStopped()) {
            // The slot may have moved or been cleared by a call-back; find the action again.
            for (auto& s : actions_)
                if (s == a) {
                    s.reset();
                    actionsHaveHoles_ = true;
                    break;
                }
        }
        if (wasRunning && !running_) break;  // removed from the stage by its own action
    }
    compactActions();
}

void Node::scheduleUpdate(std::function<void(double)> update) { update_ = std::move(update); }
void Node::unscheduleUpdate() { update_ = nullptr; }

void Node::stepUpdate(double dt) {
    if (!update_) return;
    // Each call runs a fresh copy, so values a mutable lambda captured by copy do not carry over
    // to the next frame; keep lasting state behind a reference or pointer.
    auto fn = update_;  // the update may unschedule itself
    fn(dt);
}

// Being an action, the call is dropped by stopAllActions or a cleanup before the delay ends.
void Node::scheduleOnce(std::function<void()> fn, double delay) {
    runAction(std::make_shared<DelayedCall>(delay, std::move(fn)));
}

// Input ---------------------------------------------------------------------------------------------

void Node::addTouchListener(std::shared_ptr<TouchListener> listener) {
    if (listener) touchListeners_.push_back(std::move(listener));
}

void Node::addKeyListener(std::shared_ptr<KeyListener> listener) {
    if (listener) keyListeners_.push_back(std::move(listener));
}

// Transforms ----------------------------------------------------------------------------------------

Affine Node::nodeToParentTransform() const {
    // translate(position) * rotate(-rotation) * scale * translate(-anchor in points)
    double rad = -rotation_ * kPi / 180.0;
    // The angle is negated because y points up: at rotation 90, cs is about 0 and sn is -1, so (1,
    // 0) turns to (0, -1), clockwise.
    double cs = std::cos(rad), sn = std::sin(rad);
    if (rotation_ == 0) { cs = 1; sn = 0; }
    double ax = anchor_.x * contentSize_.width, ay = anchor_.y * contentSize_.height;
    Affine t;
    t.a = cs * scaleX_;
    t.b = sn * scaleX_;
    t.c = -sn * scaleY_;
    t.d = cs * scaleY_;
    // Places the anchor on the position. With position (100, 50), size 40 x 20, anchor (0.5, 0.5)
    // and scale 2, tx is 100 - 40 = 60 and ty is 50 - 20 = 30, so the centre (20, 10) lands on
    // (100, 50).
    t.tx = position_.x - (t.a * ax + t.c * ay);
    t.ty = position_.y - (t.b * ax + t.d * ay);
    return t;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // Each ancestor multiplies from the left, so the nearest parent applies first and the root
    // last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Affine Node::worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
Vec2 Node::convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }

Rect Node::getBoundingBox() const {
    return transformRect(Rect(0, 0, contentSize_.width, contentSize_.height), nodeToParentTransform());
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// Lifecycle -------------------------------------------------------------------------------------------

void Node::onEnter() {}
void Node::onExit() {}

void Node::enterTree() {
    // Set before onEnter, so a child added in that hook enters at once through addChild; the loop
    // below then skips it, as well as children removed meanwhile.
    running_ = true;
    onEnter();
    auto kids = children_;  // onEnter may change the list
    for (auto& c : kids)
        if (c->parent_ == this && !c->running_) c->enterTree();
}

// Children leave before their parent, the reverse of entering, so the parent still counts as
// running in their onExit.
void Node::exitTree() {
    auto kids = children_;
    for (auto& c : kids)
        if (c->running_) c->exitTree();
    running_ = false;
    onExit();
}

// Children stay attached and input listeners are kept; only actions and updates go.
void Node::cleanupTree() {
    stopAllActions();
    compactActions();
    update_ = nullptr;
    auto kids = children_;
    for (auto& c : kids) c->cleanupTree();
}

// Drawing ---------------------------------------------------------------------------------------------

void Node::visit(Renderer& r, const Affine& parentToWorld) {
    if (!visible_) return;
    Affine world = parentToWorld * nodeToParentTransform();
    sortChildren();
    const auto& kids = children_;  // drawing runs no game code, so the list cannot change here
    size_t i = 0;
    // Children with negative z-order are drawn first, behind this node's own picture; those at 0
    // and above follow on top. The split relies on the sorted list.
    for (; i < kids.size() && kids[i]->z_ < 0; ++i) kids[i]->visit(r, world);
    draw(r, world);
    for (; i < kids.size(); ++i) kids[i]->visit(r, world);
}

void Node::describe(nlohmann::json&) const {}

}  // namespace eng
