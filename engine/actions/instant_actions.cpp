// The instant actions: visibility, placement, flip, call-backs and removing the node. Each does its
// one thing on its first step and hands the whole step back, so in a sequence it takes no time.
#include <utility>

#include "engine/actions/actions.h"
#include "engine/core/node.h"
#include "engine/core/sprite.h"

namespace eng::act {

namespace {

class SetVisible : public InstantAction {
public:
    explicit SetVisible(bool visible) : visible_(visible) {}
    void execute() override {
        if (target_) target_->setVisible(visible_);
    }

private:
    bool visible_;
};

class Place : public InstantAction {
public:
    explicit Place(Vec2 p) : position_(p) {}
    void execute() override {
        if (target_) target_->setPosition(position_);
    }

private:
    Vec2 position_;
};

class FlipX : public InstantAction {
public:
    explicit FlipX(bool flipped) : flipped_(flipped) {}
    void execute() override {
        if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setFlippedX(flipped_);
    }

private:
    bool flipped_;
};

class CallFunc : public InstantAction {
public:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    void execute() override {
        if (!fn_) return;
        // A copy runs, so whatever the call-back captured lives until it returns even if the call-back
        // ends the action that holds it.
        auto fn = fn_;
        fn();
    }

private:
    std::function<void()> fn_;
};

class RemoveSelf : public InstantAction {
public:
    void execute() override {
        // Clean-up stops this node's actions, this one included; the caller checks that and stops.
        if (target_) target_->removeFromParent(true);
    }
};

}  // namespace

IntervalPtr show() { return std::make_shared<SetVisible>(true); }
IntervalPtr hide() { return std::make_shared<SetVisible>(false); }
IntervalPtr place(Vec2 position) { return std::make_shared<Place>(position); }
IntervalPtr flipX(bool flipped) { return std::make_shared<FlipX>(flipped); }
IntervalPtr callFunc(std::function<void()> fn) { return std::make_shared<CallFunc>(std::move(fn)); }
IntervalPtr removeSelf() { return std::make_shared<RemoveSelf>(); }

}  // namespace eng::act
