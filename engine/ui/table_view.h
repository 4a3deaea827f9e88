// TableView: a strip of cells that scrolls horizontally inside a view rectangle, the cells coming
// from a data source and taps on them going to a delegate.
//
// Layout: the table's content size is its view size, with the anchor at its bottom-left corner; the
// cells sit left to right from x = 0 in a content node (the table's only child), each at its own
// size, bottoms on y = 0. The content offset is that node's position: 0 shows the first cells, and
// scrolling right goes negative, down to -(content width - view width) (0 when the content is
// narrower than the view). Only the horizontal offset scrolls; the vertical one stays as set.
// reloadData() asks the data source for every cell at once and keeps them until the next reload.
//
// Touch: the table claims (and swallows) exactly the touches that begin inside its view rectangle
// (edges inside). A touch that ends without having moved more than kTapSlop points is a tap, and the
// delegate hears tableCellTouched for the cell under the finger (nothing when there is none, or
// when the finger ends outside the view). A touch that moves further drags the content: it follows
// the finger horizontally, by half the finger's motion beyond either end. Released, the content
// keeps the finger's recent velocity and slows down frame by frame; ending up beyond an end, it
// bounces back to exactly that end (ease-out, kBounceSeconds). A touch that begins while the content
// is moving (decelerating, bouncing or in an animated scroll) stops it there and is no tap, as on
// phones. Every change of the offset is reported to the delegate's scrollViewDidScroll.
//
// Time: the motion after a release steps with the table's per-frame update and the animated scroll
// (setContentOffsetInDuration) is an action on the table, so both follow the stage's clock and are
// exact at 1/60 s steps. Drawing is clipped to the view rectangle.
//
// Lifetime: the table holds itself and the touched cell alive while it calls its delegate, so a
// delegate that removes the table or replaces the scene is safe. The data source and the delegate
// are not owned; they are normally the node that owns the table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/node.h"

namespace eng {

class TableView;
struct Touch;

class TableViewCell : public Node {
public:
    static constexpr size_t kNoIndex = SIZE_MAX;
    static std::shared_ptr<TableViewCell> create() { return std::make_shared<TableViewCell>(); }
    const char* className() const override { return "TableViewCell"; }
    // The cell's index in its table (kNoIndex until the table lays it out).
    size_t getIdx() const { return idx_; }
    void setIdx(size_t i) { idx_ = i; }
    void describe(nlohmann::json& out) const override;

private:
    size_t idx_ = kNoIndex;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual size_t numberOfCellsInTableView(TableView* table) = 0;
    virtual Size tableCellSizeForIndex(TableView* table, size_t idx) = 0;
    // A new cell for the index (a null one is replaced by an empty cell).
    virtual std::shared_ptr<TableViewCell> tableCellAtIndex(TableView* table, size_t idx) = 0;
};

class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;
    // A tap on a cell.
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    // The content offset changed (a drag, the motion after it, an animated or a direct change).
    virtual void scrollViewDidScroll(TableView* table) {}
};

class TableView : public Node {
public:
    // How far a touch may move and still be a tap, in points.
    static constexpr double kTapSlop = 15;
    // Beyond either end the content moves by this part of the finger's motion.
    static constexpr double kEdgeResistance = 0.5;
    // The finger's velocity at release is measured over this last stretch of the drag.
    static constexpr double kVelocityWindow = 0.1;
    // Fastest fling, in points per second.
    static constexpr double kMaxFlingSpeed = 6000;
    // Part of the velocity kept per 1/60 s after a release, inside and beyond the ends.
    static constexpr double kDecelerationPerFrame = 0.95;
    static constexpr double kOvershootDecelerationPerFrame = 0.6;
    // Slower than this (points per second) the motion ends.
    static constexpr double kStopSpeed = 10;
    static constexpr double kBounceSeconds = 0.25;
    // Duration of setContentOffset(offset, true).
    static constexpr double kAnimatedScrollSeconds = 0.25;
    // Tag of the animated scroll's action on the table.
    static constexpr int kScrollActionTag = 0x7ab1e;

    static std::shared_ptr<TableView> create(TableViewDataSource* source, Size viewSize);
    TableView();
    const char* className() const override { return "TableView"; }

    void setDataSource(TableViewDataSource* source) { source_ = source; }
    TableViewDataSource* getDataSource() const { return source_; }
    void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }
    TableViewDelegate* getDelegate() const { return delegate_; }
    void setViewSize(Size s) { setContentSize(s); }
    Size getViewSize() const { return contentSize_; }
    void setTouchEnabled(bool on) { touchEnabled_ = on; }
    bool isTouchEnabled() const { return touchEnabled_; }

    // Builds every cell anew from the data source, keeping the offset (brought within the new ends).
    void reloadData();
    size_t numberOfCells() const { return cells_.size(); }
    TableViewCell* cellAtIndex(size_t idx) const { return idx < cells_.size() ? cells_[idx].get() : nullptr; }
    // The cell under a design-space point inside the view rectangle, or null.
    TableViewCell* cellAtWorldPoint(Vec2 world) const;
    Node* getContainer() const { return container_.get(); }

    Vec2 getContentOffset() const;
    // Moves the content (stopping any motion), at once or over kAnimatedScrollSeconds. Not limited to
    // the ends: the caller's offset is shown as given.
    void setContentOffset(Vec2 offset, bool animated = false);
    // Moves the content to the offset linearly over the given time, on the stage's clock (from the
    // next frame on, like every action; at once for no time).
    void setContentOffsetInDuration(Vec2 offset, double seconds);
    // The ends: offsets from minContainerOffset() to maxContainerOffset() (x only).
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    // A finger is on the table / moving its content.
    bool isTracking() const { return tracking_; }
    bool isDragging() const { return dragging_; }
    // The content moves on its own: decelerating, bouncing back or in an animated scroll.
    bool isMoving() const;
    // Stops that motion where it is.
    void stopMoving();

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& r, const Affine& parentToWorld) override;
    void describe(nlohmann::json& out) const override;

private:
    friend class TableScrollAction;
    struct Sample {
        double t, x;
    };

    bool touchBegan(const Touch& t);
    void touchMoved(const Touch& t);
    void touchEnded(const Touch& t);
    void touchCancelled();
    void follow(const Touch& t);
    void step(double dt);
    void release(double velocity);
    void startBounce();
    // Sets the offset and tells the delegate. False when the table left the stage meanwhile.
    bool applyOffset(Vec2 offset);
    double localX(Vec2 world) const;
    double resisted(double raw) const;
    double unresisted(double offset) const;
    bool beyondEnds(double x) const;
    double clampX(double x) const;

    TableViewDataSource* source_ = nullptr;
    TableViewDelegate* delegate_ = nullptr;
    NodePtr container_;
    std::vector<std::shared_ptr<TableViewCell>> cells_;
    bool touchEnabled_ = true;

    // The touch
    bool tracking_ = false, dragging_ = false, stoppedMotion_ = false;
    Vec2 touchStart_;
    double rawX_ = 0;  // the finger-driven offset before edge resistance
    std::deque<Sample> samples_;
    double clock_ = 0;  // the table's running time, for the finger's velocity

    // The motion after a release
    bool decelerating_ = false;
    double velocity_ = 0;
    bool bouncing_ = false;
    double bounceFrom_ = 0, bounceTo_ = 0, bounceElapsed_ = 0;
};

using TableViewPtr = std::shared_ptr<TableView>;

}  // namespace eng
