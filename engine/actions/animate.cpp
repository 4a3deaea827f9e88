// Frame animation: shows a list of sprite frames on a Sprite, each for the same time. Frame i shows
// from progress i/n; at the end the last frame stays. A node that is not a Sprite is left alone.
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/actions/actions.h"
#include "engine/core/sprite.h"

namespace eng::act {

namespace {

class Animate : public IntervalAction {
public:
    Animate(std::vector<SpriteFrame> frames, double delayPerFrame)
        : IntervalAction(static_cast<double>(frames.size()) * std::max(0.0, delayPerFrame)),
          frames_(std::move(frames)) {}

    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        sprite_ = dynamic_cast<Sprite*>(target);
        shown_ = -1;
    }

    void update(double t) override {
        if (!sprite_ || frames_.empty()) return;
        const double n = static_cast<double>(frames_.size());
        // The small bias puts a frame boundary reached by summed 1/60 s steps on the new frame.
        double pos = t * n + 1e-9;
        long i = std::isfinite(pos) ? static_cast<long>(std::floor(pos)) : 0;
        i = std::clamp<long>(i, 0, static_cast<long>(frames_.size()) - 1);
        if (i == shown_) return;
        shown_ = i;
        sprite_->setSpriteFrame(frames_[static_cast<size_t>(i)]);
    }

private:
    std::vector<SpriteFrame> frames_;
    Sprite* sprite_ = nullptr;
    long shown_ = -1;
};

}  // namespace

IntervalPtr animate(std::vector<SpriteFrame> frames, double delayPerFrame) {
    return std::make_shared<Animate>(std::move(frames), delayPerFrame);
}

}  // namespace eng::act
