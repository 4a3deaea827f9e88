// The composites: sequence, spawn, repeat and repeat-forever.
//
// Stepping hands time on: a child that finishes inside a step passes what it did not use to the next
// child (or the next cycle) at once, so chains never drift and instant children take no time. After
// each child a composite checks whether it was stopped meanwhile — a call-back may stop it, stop all
// actions of its node or remove the node with clean-up — and if so returns at once, touching nothing.
// Stopping a composite stops its children, so nested composites see it too.
//
// Sequence, spawn and repeat(n) are interval actions; under an ease they are driven by update(t)
// instead of step, and seek through their children by time.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/actions/actions.h"

namespace eng::act {

namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();
constexpr double kNotSeen = std::numeric_limits<double>::quiet_NaN();

std::vector<ActionPtr> withoutNulls(std::vector<ActionPtr> v) {
    v.erase(std::remove(v.begin(), v.end(), nullptr), v.end());
    return v;
}

double sumOfDurations(const std::vector<ActionPtr>& v) {
    double d = 0;
    for (const auto& a : v) d += a->getDuration();
    return d;
}

double longestDuration(const std::vector<ActionPtr>& v) {
    double d = 0;
    for (const auto& a : v) d = std::max(d, a->getDuration());
    return d;
}

// A child that has ended, by finishing or by being stopped on its own.
bool ended(const Action& a) { return a.isDone() || a.isStopped(); }

// Steps a restartable action through as many cycles as dt covers and returns the unused time, or 0
// while a cycle is running. A cycle that used no time (an action of zero duration) ends the step, so
// such an action repeats once a frame instead of spinning. `more` says whether another cycle may
// start and counts the finished one.
template <class MoreCycles>
double cycle(Action& self, Action& inner, Node* target, double dt, MoreCycles more) {
    double left = dt;
    for (;;) {
        double before = left;
        left = inner.step(left);
        if (self.isStopped()) return 0;
        if (!ended(inner)) return 0;
        if (!more()) return left;
        inner.startWithTarget(target);
        if (before - left <= Action::kTimeEpsilon) return 0;
    }
}

class Sequence : public IntervalAction {
public:
    explicit Sequence(std::vector<ActionPtr> children)
        : IntervalAction(0), children_(withoutNulls(std::move(children))) {
        duration_ = sumOfDurations(children_);
        double at = 0;
        for (const auto& c : children_) {
            starts_.push_back(at);
            durations_.push_back(c->getDuration());
            intervals_.push_back(dynamic_cast<IntervalAction*>(c.get()));
            at += c->getDuration();
        }
        seen_.assign(children_.size(), kNotSeen);
    }

    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        current_ = 0;
        currentStarted_ = false;
        std::fill(seen_.begin(), seen_.end(), kNotSeen);
    }

    double step(double dt) override {
        if (done_ || stopped_) return dt;
        elapsed_ += dt;
        double left = dt;
        while (current_ < children_.size()) {
            Action& c = *children_[current_];
            if (!currentStarted_) {
                currentStarted_ = true;
                c.startWithTarget(target_);
            }
            left = c.step(left);
            if (stopped_) return 0;
            if (!ended(c)) return 0;
            ++current_;
            currentStarted_ = false;
        }
        done_ = true;
        return left;
    }

    // Seeking: the children before the one that holds time T are finished, those after it are not
    // begun (or are wound back to their start when the eased time went back past them). The first
    // child takes progress below 0 and the last above 1, where back eases overshoot. A child is
    // reached within the same tolerance that ends a stepped one.
    void update(double t) override {
        const size_t n = children_.size();
        if (!target_ || n == 0 || !std::isfinite(duration_)) return;
        const double T = t * duration_;
        size_t k = 0;
        if (t >= 1.0)
            k = n - 1;
        else
            while (k + 1 < n && starts_[k + 1] <= T + kTimeEpsilon) ++k;

        for (size_t i = n; i-- > k + 1;) {
            if (std::isnan(seen_[i]) || seen_[i] == 0.0) continue;
            if (!seek(i, 0.0)) return;
        }
        for (size_t i = 0; i < k; ++i) {
            if (seen_[i] == 1.0) continue;
            if (!seek(i, 1.0)) return;
        }
        double local = 1.0;
        if (durations_[k] > 0 && t != 1.0) {
            local = (T - starts_[k]) / durations_[k];
            if (k > 0) local = std::max(local, 0.0);
            if (k + 1 < n) local = std::min(local, 1.0);
        }
        if (seen_[k] != local) seek(k, local);
    }

    void stop() override {
        IntervalAction::stop();
        for (auto& c : children_) c->stop();
    }

private:
    // Starts child i if this seek reaches it first and shows it at progress p. False when that
    // stopped the sequence.
    bool seek(size_t i, double p) {
        if (std::isnan(seen_[i])) children_[i]->startWithTarget(target_);
        seen_[i] = p;
        if (intervals_[i]) intervals_[i]->update(p);
        return !stopped_;
    }

    std::vector<ActionPtr> children_;
    std::vector<double> starts_, durations_;
    std::vector<IntervalAction*> intervals_;  // null for children without progress (endless ones)
    size_t current_ = 0;
    bool currentStarted_ = false;
    std::vector<double> seen_;  // progress each child was last shown at by a seek, NaN before
};

class Spawn : public IntervalAction {
public:
    explicit Spawn(std::vector<ActionPtr> children)
        : IntervalAction(0), children_(withoutNulls(std::move(children))) {
        duration_ = longestDuration(children_);
        for (const auto& c : children_) intervals_.push_back(dynamic_cast<IntervalAction*>(c.get()));
        finished_.assign(children_.size(), false);
        seen_.assign(children_.size(), kNotSeen);
    }

    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        std::fill(finished_.begin(), finished_.end(), false);
        std::fill(seen_.begin(), seen_.end(), kNotSeen);
        for (auto& c : children_) c->startWithTarget(target);
    }

    // Every child gets the whole step; the spawn ends with its longest child and hands back what
    // that child left.
    double step(double dt) override {
        if (done_ || stopped_) return dt;
        elapsed_ += dt;
        bool all = true;
        double left = dt;
        for (size_t i = 0; i < children_.size(); ++i) {
            if (finished_[i]) continue;
            double l = children_[i]->step(dt);
            if (stopped_) return 0;
            if (ended(*children_[i])) {
                finished_[i] = true;
                left = std::min(left, l);
            } else {
                all = false;
            }
        }
        if (!all) return 0;
        done_ = true;
        return left;
    }

    // Seeking: each child at the same time T, the shorter ones held at their end; the longest take
    // progress above 1 where an ease overshoots.
    void update(double t) override {
        if (!target_ || !std::isfinite(duration_)) return;
        const double T = t * duration_;
        for (size_t i = 0; i < children_.size(); ++i) {
            IntervalAction* c = intervals_[i];
            if (!c) continue;
            double d = c->getDuration();
            double local = 1.0;
            if (d > 0 && t != 1.0) {
                local = T / d;
                if (d < duration_) local = std::min(local, 1.0);
            }
            if (seen_[i] == local) continue;
            seen_[i] = local;
            c->update(local);
            if (stopped_) return;
        }
    }

    void stop() override {
        IntervalAction::stop();
        for (auto& c : children_) c->stop();
    }

private:
    std::vector<ActionPtr> children_;
    std::vector<IntervalAction*> intervals_;
    std::vector<bool> finished_;
    std::vector<double> seen_;
};

class Repeat : public IntervalAction {
public:
    Repeat(ActionPtr inner, unsigned times)
        : IntervalAction(0), inner_(std::move(inner)), interval_(dynamic_cast<IntervalAction*>(inner_.get())),
          times_(inner_ ? times : 0) {
        if (times_ > 0) duration_ = inner_->getDuration() * times_;
    }

    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        count_ = 0;
        if (times_ > 0) inner_->startWithTarget(target);
    }

    double step(double dt) override {
        if (done_ || stopped_) return dt;
        elapsed_ += dt;
        if (times_ == 0) {
            done_ = true;
            return dt;
        }
        double left = cycle(*this, *inner_, target_, dt, [this] { return ++count_ < times_; });
        if (!stopped_ && count_ >= times_) done_ = true;
        return left;
    }

    // Seeking: cycle c holds time T; the cycles passed are finished one by one (relative actions add
    // up). Time that goes back never re-enters an earlier cycle: the inner action cannot be unwound
    // past its restart, so it waits at the start of the current one.
    void update(double t) override {
        if (!target_ || !interval_ || times_ == 0 || !std::isfinite(duration_)) return;
        const double d = inner_->getDuration();
        unsigned c;
        double local;
        if (t == 1.0) {
            c = times_ - 1;
            local = 1.0;
        } else if (d <= kTimeEpsilon) {
            // No time to seek through: each cycle is passed once the progress reaches it.
            double passed = std::floor(std::max(0.0, t) * times_);
            c = static_cast<unsigned>(std::min<double>(passed, times_ - 1));
            local = 1.0;
        } else {
            const double T = t * duration_;
            double whole = std::floor((T + kTimeEpsilon) / d);
            c = static_cast<unsigned>(std::clamp<double>(whole, 0, times_ - 1));
            local = T / d - c;
            if (c > 0) local = std::max(local, 0.0);
        }
        if (c < count_) {
            c = count_;
            local = 0.0;
        }
        while (count_ < c) {
            interval_->update(1.0);
            if (stopped_) return;
            ++count_;
            inner_->startWithTarget(target_);
        }
        interval_->update(local);
    }

    void stop() override {
        IntervalAction::stop();
        if (inner_) inner_->stop();
    }

private:
    ActionPtr inner_;
    IntervalAction* interval_;
    unsigned times_;
    unsigned count_ = 0;  // cycles finished
};

class RepeatForever : public Action {
public:
    explicit RepeatForever(ActionPtr inner) : inner_(std::move(inner)) {}

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        if (inner_) inner_->startWithTarget(target);
    }

    double step(double dt) override {
        if (stopped_) return dt;
        if (!inner_) return 0;
        return cycle(*this, *inner_, target_, dt, [] { return true; });
    }

    bool isDone() const override { return false; }
    double getDuration() const override { return kForever; }

    void stop() override {
        Action::stop();
        if (inner_) inner_->stop();
    }

private:
    ActionPtr inner_;
};

}  // namespace

IntervalPtr sequence(std::vector<ActionPtr> actions) { return std::make_shared<Sequence>(std::move(actions)); }
IntervalPtr spawn(std::vector<ActionPtr> actions) { return std::make_shared<Spawn>(std::move(actions)); }
IntervalPtr repeat(ActionPtr action, unsigned times) { return std::make_shared<Repeat>(std::move(action), times); }
ActionPtr repeatForever(ActionPtr action) { return std::make_shared<RepeatForever>(std::move(action)); }

}  // namespace eng::act
