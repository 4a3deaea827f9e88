/*
 * Advances timed actions: step adds dt to a clock, feeds update the progress and returns unused
 * time.
 */
#include "engine/actions/action.h"

#include <algorithm>

namespace eng {

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

double IntervalAction::step(double dt) {
    if (done_ || stopped_) return dt;
    elapsed_ += dt;
    if (duration_ <= 0 || elapsed_ >= duration_ - kTimeEpsilon) {
        update(1.0);
        done_ = true;
        // Finishing within the tolerance can leave elapsed_ just under duration_; max stops a
        // negative leftover.
        return duration_ <= 0 ? dt : std::max(0.0, elapsed_ - duration_);
    }
    update(elapsed_ / duration_);
    return 0;
}

void InstantAction::update(double) {
    if (executed_) return;
    executed_ = true;
    execute();
}

}  // namespace eng
