/*
 * Moves one content node under a fixed view and turns touches into taps, drags and flings.
 * touchBegan() stops any motion and starts tracking, follow() gathers the finger's path for
 * touchMoved() and touchEnded(), and a release ends in a tap, a fling, a bounce or rest. step(),
 * run by the per-frame update set up in onEnter(), carries on the fling or the bounce, while a
 * timed scroll runs as an action; stopMoving() ends all three. Offsets are set through
 * applyOffset(), whose delegate call may take the table off the stage, so code that goes on
 * afterwards must allow for that.
 */
#include "engine/ui/table_view.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/actions/action.h"
#include "engine/input/listeners.h"
#include "engine/render/renderer.h"

namespace eng {

// The animated scroll: the offset from where it is at the start to the target, linearly.
class TableScrollAction : public IntervalAction {
public:
    TableScrollAction(double duration, Vec2 target) : IntervalAction(duration), to_(target) {}
    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        if (auto* table = dynamic_cast<TableView*>(target)) from_ = table->getContentOffset();
    }
    void update(double t) override {
        auto* table = dynamic_cast<TableView*>(target_);
        if (!table) return;
        // The last update sets to_ itself, so rounding in the interpolation cannot leave the
        // content slightly off the target.
        table->applyOffset(t >= 1 ? to_ : from_ + (to_ - from_) * t);
    }

private:
    Vec2 from_, to_;
};

void TableViewCell::describe(nlohmann::json& out) const {
    // kNoIndex is the largest size_t, so it is written as -1 instead of a huge number.
    out["idx"] = idx_ == kNoIndex ? -1 : static_cast<long long>(idx_);
}

std::shared_ptr<TableView> TableView::create(TableViewDataSource* source, Size viewSize) {
    auto t = std::make_shared<TableView>();
    t->setDataSource(source);
    t->setViewSize(viewSize);
    return t;
}

TableView::TableView() : container_(Node::create()) {
    addChild(container_);
    auto l = TouchListener::create();
    l->swallowTouches = true;
    l->onTouchBegan = [this](const Touch& t) { return touchBegan(t); };
    l->onTouchMoved = [this](const Touch& t) { touchMoved(t); };
    l->onTouchEnded = [this](const Touch& t) { touchEnded(t); };
    l->onTouchCancelled = [this](const Touch&) { touchCancelled(); };
    addTouchListener(l);
}

// Cells -----------------------------------------------------------------------------------------------

void TableView::reloadData() {
    // Holds the table while the data source runs its own code; lock() gives null, and does not
    // throw, when no shared_ptr owns the table.
    auto keep = weak_from_this().lock();
    container_->removeAllChildren();
    cells_.clear();
    const size_t n = source_ ? source_->numberOfCellsInTableView(this) : 0;
    double x = 0, height = 0;
    // source_ is tested again each turn because a data source call may clear it through
    // setDataSource().
    for (size_t i = 0; i < n && source_; ++i) {
        const Size size = source_->tableCellSizeForIndex(this, i);
        std::shared_ptr<TableViewCell> cell = source_->tableCellAtIndex(this, i);
        if (!cell) cell = TableViewCell::create();
        cell->setIdx(i);
        cell->setContentSize(size);
        const Vec2 a = cell->getAnchorPoint();
        // A position places the anchor point, so the anchor's share of the size is added to the
        // cell's left edge: a cell 100 wide with anchor x 0.5 that starts at x = 100 gets position
        // 150.
        cell->setPosition(x + a.x * size.width, a.y * size.height);
        container_->addChild(cell);
        cells_.push_back(std::move(cell));
        x += size.width;
        height = std::max(height, size.height);
    }
    container_->setContentSize({x, height});
    // Only a table at rest is pulled back here. With a 300 wide view and content shrunk from 1000
    // to 500, an offset of -700 becomes -200.
    if (!tracking_ && !isMoving()) {
        const Vec2 o = getContentOffset();
        if (beyondEnds(o.x)) applyOffset({clampX(o.x), o.y});
    }
}

TableViewCell* TableView::cellAtWorldPoint(Vec2 world) const {
    const Vec2 inView = convertToNodeSpace(world);
    // Cells scrolled out of the view keep their place in the container, so the view is tested
    // first, or a point outside it could hit one.
    if (!Rect(0, 0, contentSize_.width, contentSize_.height).containsPoint(inView)) return nullptr;
    const Vec2 p = container_->convertToNodeSpace(world);
    for (const auto& c : cells_)
        if (c->getParent() == container_.get() && c->isVisible() && c->getBoundingBox().containsPoint(p))
            return c.get();
    return nullptr;
}

// Offsets ---------------------------------------------------------------------------------------------

Vec2 TableView::getContentOffset() const { return container_->getPosition(); }

Vec2 TableView::minContainerOffset() const {
    // A 300 wide view over 1000 of content gives -700; over 200 of content the difference is +100,
    // which min() turns into 0, so narrow content stays at the left.
    return {std::min(0.0, contentSize_.width - container_->getContentSize().width), 0};
}

Vec2 TableView::maxContainerOffset() const { return {0, 0}; }

bool TableView::beyondEnds(double x) const { return x > maxContainerOffset().x || x < minContainerOffset().x; }

double TableView::clampX(double x) const { return std::clamp(x, minContainerOffset().x, maxContainerOffset().x); }

bool TableView::applyOffset(Vec2 offset) {
    // An unchanged offset is not reported to the delegate, but the result still tells whether the
    // table is on the stage.
    if (container_->getPosition() == offset) return isRunning();
    container_->setPosition(offset);
    if (delegate_) {
        auto keep = weak_from_this().lock();  // the delegate may remove the table
        delegate_->scrollViewDidScroll(this);
    }
    return isRunning();
}

void TableView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kAnimatedScrollSeconds);
        return;
    }
    stopMoving();
    applyOffset(offset);
}

void TableView::setContentOffsetInDuration(Vec2 offset, double seconds) {
    // Stopping first also removes an earlier timed scroll, which would otherwise go on setting the
    // offset against the new one.
    stopMoving();
    if (seconds <= 0) {
        applyOffset(offset);
        return;
    }
    auto a = std::make_shared<TableScrollAction>(seconds, offset);
    a->setTag(kScrollActionTag);
    runAction(a);
}

bool TableView::isMoving() const { return decelerating_ || bouncing_ || getActionByTag(kScrollActionTag); }

void TableView::stopMoving() {
    decelerating_ = bouncing_ = false;
    velocity_ = 0;
    stopAllActionsByTag(kScrollActionTag);
}

// Touch -----------------------------------------------------------------------------------------------

double TableView::localX(Vec2 world) const { return convertToNodeSpace(world).x; }

double TableView::resisted(double raw) const {
    const double lo = minContainerOffset().x, hi = maxContainerOffset().x;
    // With ends at -700 and 0, a raw offset of 40 shows as 20 and one of -760 shows as -730.
    if (raw > hi) return hi + (raw - hi) * kEdgeResistance;
    if (raw < lo) return lo + (raw - lo) * kEdgeResistance;
    return raw;
}

// The inverse of resisted(): content caught at 20 beyond the right-hand limit of 0 gives a raw
// offset of 40, so the drag continues from what is shown without a jump.
double TableView::unresisted(double offset) const {
    const double lo = minContainerOffset().x, hi = maxContainerOffset().x;
    if (offset > hi) return hi + (offset - hi) / kEdgeResistance;
    if (offset < lo) return lo + (offset - lo) / kEdgeResistance;
    return offset;
}

bool TableView::touchBegan(const Touch& t) {
    // While one finger is tracked a second one is refused, since the drag state holds a single
    // touch.
    if (!touchEnabled_ || tracking_) return false;
    const Vec2 p = convertToNodeSpace(t.location);
    if (!Rect(0, 0, contentSize_.width, contentSize_.height).containsPoint(p)) return false;
    // Must be read before stopMoving(), which clears what isMoving() looks at; touchEnded() uses
    // it to tell a stopping touch from a tap.
    stoppedMotion_ = isMoving();
    stopMoving();
    tracking_ = true;
    dragging_ = false;
    touchStart_ = t.location;
    rawX_ = unresisted(getContentOffset().x);
    samples_.clear();
    samples_.push_back({clock_, p.x});
    return true;
}

void TableView::follow(const Touch& t) {
    const double x = localX(t.location);
    // Motion is added even before the slop is passed, so when dragging starts the content catches
    // up with the finger: after a first move of 16 points it shifts by all 16, if no end is
    // passed.
    rawX_ += x - localX(t.previous);
    // The trimming below drops the front sample only when the second is also older than the
    // window, so the samples still span the whole window, and two are kept at least.
    samples_.push_back({clock_, x});
    while (samples_.size() > 2 && samples_[1].t < clock_ - kVelocityWindow) samples_.pop_front();
    // The distance counts both axes, so a vertical move also rules out a tap. Once set, the flag
    // stays set even if the finger returns to its start.
    if (!dragging_ && t.location.distance(touchStart_) > kTapSlop) dragging_ = true;
}

void TableView::touchMoved(const Touch& t) {
    if (!tracking_) return;
    auto keep = weak_from_this().lock();
    follow(t);
    if (dragging_) applyOffset({resisted(rawX_), getContentOffset().y});
}

void TableView::touchEnded(const Touch& t) {
    if (!tracking_) return;
    auto keep = weak_from_this().lock();
    follow(t);
    tracking_ = false;
    if (!dragging_) {
        if (stoppedMotion_) {
            // The touch only stopped the motion; what was left beyond an end goes back.
            if (beyondEnds(getContentOffset().x)) startBounce();
            return;
        }
        TableViewCell* hit = cellAtWorldPoint(t.location);
        if (hit && delegate_) {
            auto cell = std::static_pointer_cast<TableViewCell>(hit->shared());
            delegate_->tableCellTouched(this, cell.get());
        }
        return;
    }
    dragging_ = false;
    // If the delegate took the table off the stage, onExit() has emptied samples_, so back() below
    // must not be reached.
    if (!applyOffset({resisted(rawX_), getContentOffset().y})) return;
    // The finger's velocity over the last stretch of the drag: from the oldest sample inside the
    // window to the release. A finger that rested before lifting has none.
    const Sample& last = samples_.back();
    double velocity = 0;
    for (const Sample& s : samples_)
        if (s.t >= last.t - kVelocityWindow - 1e-9) {
            // From x = 200 at 0.90 s to x = 140 at 1.00 s the velocity is -600 points per second.
            // If the release is the only sample in the window, the time difference is 0 and the
            // velocity stays 0.
            if (last.t - s.t > 1e-9) velocity = (last.x - s.x) / (last.t - s.t);
            break;
        }
    samples_.clear();
    release(std::clamp(velocity, -kMaxFlingSpeed, kMaxFlingSpeed));
}

void TableView::touchCancelled() {
    if (!tracking_) return;
    tracking_ = dragging_ = false;
    samples_.clear();
    // A cancelled touch makes neither a tap nor a fling; only content beyond an end still moves,
    // back to it.
    if (beyondEnds(getContentOffset().x)) startBounce();
}

// Motion after a release ------------------------------------------------------------------------------

void TableView::release(double velocity) {
    // Beyond an end the velocity is ignored and the content goes straight back.
    if (beyondEnds(getContentOffset().x)) {
        startBounce();
    } else if (std::abs(velocity) >= kStopSpeed) {
        decelerating_ = true;
        velocity_ = velocity;
    }
}

void TableView::startBounce() {
    decelerating_ = false;
    velocity_ = 0;
    bouncing_ = true;
    bounceFrom_ = getContentOffset().x;
    bounceTo_ = clampX(bounceFrom_);
    bounceElapsed_ = 0;
}

void TableView::step(double dt) {
    // The clock runs without any motion too, because the touch samples are stamped with it.
    clock_ += dt;
    if (decelerating_) {
        const double x = getContentOffset().x + velocity_ * dt;
        const double keepPerFrame = beyondEnds(x) ? kOvershootDecelerationPerFrame : kDecelerationPerFrame;
        // The power scales the decay to the step's length: 1/60 s keeps 0.95 of the velocity, 1/30
        // s keeps 0.9025. At 600 points per second a 1/60 s step moves 10 points and leaves 570.
        velocity_ *= std::pow(keepPerFrame, dt * 60);
        if (!applyOffset({x, getContentOffset().y})) return;
        if (std::abs(velocity_) < kStopSpeed) {
            decelerating_ = false;
            velocity_ = 0;
            if (beyondEnds(x)) startBounce();
        }
    } else if (bouncing_) {
        bounceElapsed_ += dt;
        const double u = std::min(1.0, bounceElapsed_ / kBounceSeconds);
        // The bounce lasts 15 steps of 1/60 s, whose sum can fall just short of 0.25; the
        // tolerance ends it on the fifteenth.
        const bool done = bounceElapsed_ >= kBounceSeconds - Action::kTimeEpsilon;
        // Cubic ease-out: at half the time 0.875 of the way is done, so a bounce from 40 to 0 is
        // already at 5.
        const double eased = 1 - std::pow(1 - u, 3);
        const double x = done ? bounceTo_ : bounceFrom_ + (bounceTo_ - bounceFrom_) * eased;
        // Cleared before applyOffset(), so the delegate hears of the last change with the bounce
        // already over and may start a new motion.
        if (done) bouncing_ = false;
        applyOffset({x, getContentOffset().y});
    }
}

// Stage -----------------------------------------------------------------------------------------------

void TableView::onEnter() {
    Node::onEnter();
    scheduleUpdate([this](double dt) {
        auto keep = weak_from_this().lock();
        step(dt);
    });
}

void TableView::onExit() {
    // A touch in progress ends with the stage; the motion waits for the table's return.
    tracking_ = dragging_ = false;
    samples_.clear();
    Node::onExit();
}

void TableView::visit(Renderer& r, const Affine& parentToWorld) {
    if (!visible_) return;
    r.pushClip(transformRect(Rect(0, 0, contentSize_.width, contentSize_.height),
                             parentToWorld * nodeToParentTransform()));
    Node::visit(r, parentToWorld);
    r.popClip();
}

void TableView::describe(nlohmann::json& out) const {
    const Vec2 o = getContentOffset();
    out["offset"] = {o.x, o.y};
    out["cells"] = cells_.size();
}

}  // namespace eng
