// The interval actions that change one property of a node over time: motion and jumps, turns, scale,
// opacity, tint, and the delay. Relative ones (move, jump, rotate-by) re-read the node before each
// update so that changes made by others in the meantime are kept, not undone.
#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/core/node.h"

namespace eng::act {

namespace {

// From a to b; exactly b at the end so absolute actions land on their target.
double lerp(double a, double b, double t) { return t == 1.0 ? b : a + (b - a) * t; }

// The bookkeeping of a relative action on one value: the base the action's own change is added to
// follows whatever others did to the value since the action last wrote it. When nobody else touches
// the value it ends exactly on start + change.
template <class T>
struct Stacked {
    T base{}, last{};
    void begin(T value) { base = last = value; }
    T next(T now, T change) {
        base += now - last;
        last = base + change;
        return last;
    }
};

class Move : public IntervalAction {
public:
    // to: value is a target and the change is fixed at the start as target − position.
    Move(double duration, Vec2 value, bool to) : IntervalAction(duration), value_(value), to_(to) {}

    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        origin_ = target->getPosition();
        pos_.begin(origin_);
        delta_ = to_ ? value_ - origin_ : value_;
    }

    void update(double t) override {
        if (!target_) return;
        Vec2 p = pos_.next(target_->getPosition(), delta_ * t);
        // Undisturbed, a move-to lands on its target bit for bit.
        if (to_ && t == 1.0 && pos_.base == origin_) p = pos_.last = value_;
        target_->setPosition(p);
    }

private:
    Vec2 value_, delta_, origin_;
    bool to_;
    Stacked<Vec2> pos_;
};

class Jump : public IntervalAction {
public:
    Jump(double duration, Vec2 value, double height, unsigned jumps, bool to)
        : IntervalAction(duration), value_(value), height_(height), jumps_(jumps), to_(to) {}

    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        origin_ = target->getPosition();
        pos_.begin(origin_);
        delta_ = to_ ? value_ - origin_ : value_;
    }

    void update(double t) override {
        if (!target_) return;
        double f = 0;  // the phase within the current hop; at the end the last hop has landed
        if (t < 1.0) {
            double phase = t * jumps_;
            f = phase - std::floor(phase);
        }
        Vec2 change{delta_.x * t, delta_.y * t + height_ * 4 * f * (1 - f)};
        Vec2 p = pos_.next(target_->getPosition(), change);
        if (to_ && t == 1.0 && pos_.base == origin_) p = pos_.last = value_;
        target_->setPosition(p);
    }

private:
    Vec2 value_, delta_, origin_;
    double height_;
    unsigned jumps_;
    bool to_;
    Stacked<Vec2> pos_;
};

class RotateBy : public IntervalAction {
public:
    RotateBy(double duration, double degrees) : IntervalAction(duration), degrees_(degrees) {}
    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        angle_.begin(target->getRotation());
    }
    void update(double t) override {
        if (target_) target_->setRotation(angle_.next(target_->getRotation(), degrees_ * t));
    }

private:
    double degrees_;
    Stacked<double> angle_;
};

class RotateTo : public IntervalAction {
public:
    RotateTo(double duration, double degrees) : IntervalAction(duration), to_(degrees) {}
    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        from_ = target->getRotation();
    }
    void update(double t) override {
        if (target_) target_->setRotation(lerp(from_, to_, t));
    }

private:
    double from_ = 0, to_;
};

class Scale : public IntervalAction {
public:
    // by: the end scale is the start scale times (sx, sy).
    Scale(double duration, double sx, double sy, bool by) : IntervalAction(duration), sx_(sx), sy_(sy), by_(by) {}
    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        x0_ = target->getScaleX();
        y0_ = target->getScaleY();
        x1_ = by_ ? x0_ * sx_ : sx_;
        y1_ = by_ ? y0_ * sy_ : sy_;
    }
    void update(double t) override {
        if (target_) target_->setScale(lerp(x0_, x1_, t), lerp(y0_, y1_, t));
    }

private:
    double sx_, sy_;
    bool by_;
    double x0_ = 1, y0_ = 1, x1_ = 1, y1_ = 1;
};

class FadeTo : public IntervalAction {
public:
    FadeTo(double duration, int opacity) : IntervalAction(duration), to_(std::clamp(opacity, 0, 255)) {}
    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        from_ = target->getOpacity();
    }
    void update(double t) override {
        // Eases may overshoot; the node clamps opacity to 0..255.
        if (target_) target_->setOpacity(static_cast<int>(std::lround(lerp(from_, to_, t))));
    }

private:
    int to_;
    int from_ = 255;
};

class TintTo : public IntervalAction {
public:
    TintTo(double duration, int r, int g, int b)
        : IntervalAction(duration), to_{std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255)} {}
    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        Color3B c = target->getColor();
        from_[0] = c.r;
        from_[1] = c.g;
        from_[2] = c.b;
    }
    void update(double t) override {
        if (!target_) return;
        uint8_t ch[3];
        for (int i = 0; i < 3; ++i)
            ch[i] = static_cast<uint8_t>(std::clamp<long>(std::lround(lerp(from_[i], to_[i], t)), 0, 255));
        target_->setColor({ch[0], ch[1], ch[2]});
    }

private:
    int to_[3];
    int from_[3] = {255, 255, 255};
};

class Delay : public IntervalAction {
public:
    explicit Delay(double duration) : IntervalAction(duration) {}
    void update(double) override {}
};

}  // namespace

IntervalPtr moveBy(double d, Vec2 delta) { return std::make_shared<Move>(d, delta, false); }
IntervalPtr moveTo(double d, Vec2 target) { return std::make_shared<Move>(d, target, true); }
IntervalPtr jumpBy(double d, Vec2 delta, double height, unsigned jumps) {
    return std::make_shared<Jump>(d, delta, height, jumps, false);
}
IntervalPtr jumpTo(double d, Vec2 target, double height, unsigned jumps) {
    return std::make_shared<Jump>(d, target, height, jumps, true);
}
IntervalPtr rotateBy(double d, double degrees) { return std::make_shared<RotateBy>(d, degrees); }
IntervalPtr rotateTo(double d, double degrees) { return std::make_shared<RotateTo>(d, degrees); }
IntervalPtr scaleTo(double d, double s) { return std::make_shared<Scale>(d, s, s, false); }
IntervalPtr scaleTo(double d, double sx, double sy) { return std::make_shared<Scale>(d, sx, sy, false); }
IntervalPtr scaleBy(double d, double s) { return std::make_shared<Scale>(d, s, s, true); }
IntervalPtr scaleBy(double d, double sx, double sy) { return std::make_shared<Scale>(d, sx, sy, true); }
IntervalPtr fadeIn(double d) { return std::make_shared<FadeTo>(d, 255); }
IntervalPtr fadeOut(double d) { return std::make_shared<FadeTo>(d, 0); }
IntervalPtr fadeTo(double d, int opacity) { return std::make_shared<FadeTo>(d, opacity); }
IntervalPtr tintTo(double d, int r, int g, int b) { return std::make_shared<TintTo>(d, r, g, b); }
IntervalPtr delay(double d) { return std::make_shared<Delay>(d); }

}  // namespace eng::act
