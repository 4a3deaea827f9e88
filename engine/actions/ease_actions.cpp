// Eases: wrap an interval action and drive its update with a reshaped progress. Progress 0 and 1
// map exactly onto 0 and 1, so eased actions start and land where the plain ones do.
#include <cmath>
#include <utility>

#include "engine/actions/actions.h"

namespace eng::act {

namespace {

constexpr double kBackOvershoot = 1.70158;

enum class Shape { In, Out, BackIn, BackOut };

// t^p, odd around 0 so progress that an inner ease pushed below 0 keeps its sign.
double power(double t, double p) { return t < 0 ? -std::pow(-t, p) : std::pow(t, p); }

double reshape(Shape shape, double rate, double t) {
    if (t == 0.0 || t == 1.0) return t;
    const double s = kBackOvershoot;
    switch (shape) {
        case Shape::In: return power(t, rate);
        case Shape::Out: return power(t, 1.0 / rate);
        case Shape::BackIn: return t * t * ((s + 1) * t - s);
        case Shape::BackOut: {
            double u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
    }
    return t;
}

class Ease : public IntervalAction {
public:
    Ease(IntervalPtr inner, Shape shape, double rate)
        : IntervalAction(inner ? inner->getDuration() : 0), inner_(std::move(inner)), shape_(shape),
          rate_(rate > 0 && std::isfinite(rate) ? rate : 1.0) {}

    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        if (inner_) inner_->startWithTarget(target);
    }

    void update(double t) override {
        if (inner_) inner_->update(reshape(shape_, rate_, t));
    }

    void stop() override {
        IntervalAction::stop();
        if (inner_) inner_->stop();
    }

private:
    IntervalPtr inner_;
    Shape shape_;
    double rate_;
};

}  // namespace

IntervalPtr easeIn(IntervalPtr action, double rate) {
    return std::make_shared<Ease>(std::move(action), Shape::In, rate);
}
IntervalPtr easeOut(IntervalPtr action, double rate) {
    return std::make_shared<Ease>(std::move(action), Shape::Out, rate);
}
IntervalPtr easeBackIn(IntervalPtr action) { return std::make_shared<Ease>(std::move(action), Shape::BackIn, 1.0); }
IntervalPtr easeBackOut(IntervalPtr action) { return std::make_shared<Ease>(std::move(action), Shape::BackOut, 1.0); }

}  // namespace eng::act
