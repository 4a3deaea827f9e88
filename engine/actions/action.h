// Action: a timed change of one node, stepped once a frame by the node that runs it.
// Steps hand back the time they did not use, so chained actions never drift; an action is restarted
// (startWithTarget again) by the repeats that loop it.
#pragma once

#include <memory>

namespace eng {

class Node;

class Action : public std::enable_shared_from_this<Action> {
public:
    static constexpr int kInvalidTag = -1;
    // Finishing tolerance: an action whose elapsed time is within this of its duration is done, so a
    // timeline built from 1/60 s steps fires on the frame its clock reaches the target.
    static constexpr double kTimeEpsilon = 1e-9;

    virtual ~Action() = default;

    // Binds the action to its target and resets its progress. Called on the action's first step and
    // again each time a repeat restarts it.
    virtual void startWithTarget(Node* target) { target_ = target; stopped_ = false; }
    // Advances by dt seconds. Returns the part of dt left over once the action has finished, 0 while
    // it is still running.
    virtual double step(double dt) = 0;
    virtual bool isDone() const = 0;
    // Ends the action early (by its node or by a stop call); a stopped action is never stepped again.
    virtual void stop() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    virtual double getDuration() const { return 0; }

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Book-keeping of the node that runs the action.
    unsigned long long addedTick = 0;
    bool started = false;

protected:
    Node* target_ = nullptr;
    bool stopped_ = false;

private:
    int tag_ = kInvalidTag;
};

using ActionPtr = std::shared_ptr<Action>;

// An action over a duration. Subclasses implement update(t) with t the progress from 0 to 1; eases
// feed update with a reshaped t (back eases reach slightly outside 0..1).
class IntervalAction : public Action {
public:
    explicit IntervalAction(double duration) : duration_(duration < 0 ? 0 : duration) {}
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return done_; }
    double getDuration() const override { return duration_; }
    double getElapsed() const { return elapsed_; }
    virtual void update(double t) = 0;

protected:
    double duration_;
    double elapsed_ = 0;
    bool done_ = false;
};

// An action that happens at once: it finishes on its first step and hands back the whole step.
class InstantAction : public IntervalAction {
public:
    InstantAction() : IntervalAction(0) {}
    void update(double t) override;
    // The one thing the action does.
    virtual void execute() = 0;

private:
    bool executed_ = false;
public:
    void startWithTarget(Node* target) override { IntervalAction::startWithTarget(target); executed_ = false; }
};

using IntervalPtr = std::shared_ptr<IntervalAction>;

}  // namespace eng
