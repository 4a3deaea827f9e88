// The engine's widgets: toggle buttons (state first, then the call-back), the horizontal table view
// (offsets and ends, the animated scroll on the stage clock, taps, claiming and swallowing, drags,
// flings, bounces, lifetime during its delegate's calls), rect clipping as the renderer receives it,
// and a real offscreen frame of a clipped table.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/core/stage.h"
#include "engine/input/listeners.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/clipping_rect.h"
#include "engine/ui/table_view.h"
#include "engine/ui/toggle_button.h"
#include "qa/dump.h"
#include "temp_dir.h"

using namespace eng;

namespace {

constexpr double kFrame = 1.0 / 60;

// A sprite of one solid colour and a given size, its picture made in memory.
SpritePtr solid(Size size, Color3B c) {
    Image img;
    img.width = img.height = 1;
    img.rgba = {c.r, c.g, c.b, 255};
    SpriteFrame f;
    f.texture = Texture::fromImage(std::move(img), "solid");
    f.rect = Rect(0, 0, 1, 1);
    auto s = Sprite::createWithSpriteFrame(f);
    s->setContentSize(size);
    return s;
}

// Records what reaches the renderer: clips as design-space rectangles and quads.
class RecordingRenderer : public Renderer {
public:
    struct Event {
        enum Kind { Push, Pop, Quad } kind;
        Rect rect;
        DrawQuad quad;
    };
    std::vector<Event> events;
    void beginFrame() override { events.clear(); }
    void drawQuad(const DrawQuad& q) override { events.push_back({Event::Quad, {}, q}); }
    void pushClip(const Rect& r) override { events.push_back({Event::Push, r, {}}); }
    void popClip() override { events.push_back({Event::Pop, {}, {}}); }
    void endFrame() override {}
    bool saveScreenshot(const std::string&) override { return false; }
    size_t quadsThisFrame() const override {
        size_t n = 0;
        for (const auto& e : events) n += e.kind == Event::Quad;
        return n;
    }
    // "push x y w h", "pop", "quad x" (the quad's left edge), in order.
    std::vector<std::string> script() const {
        std::vector<std::string> out;
        for (const auto& e : events) {
            char line[128];
            if (e.kind == Event::Push)
                std::snprintf(line, sizeof line, "push %g %g %g %g", e.rect.origin.x, e.rect.origin.y,
                              e.rect.size.width, e.rect.size.height);
            else if (e.kind == Event::Pop)
                std::snprintf(line, sizeof line, "pop");
            else
                std::snprintf(line, sizeof line, "quad %g", e.quad.corners[0].x);
            out.push_back(line);
        }
        return out;
    }
};

class StageTest : public ::testing::Test {
protected:
    Stage stage;
    ScenePtr scene = Scene::create();
    std::vector<std::string> below;  // what the scene's own listener heard
    void SetUp() override { start(); }
    // Runs the scene (replacing the one before) with a listener of its own that claims every touch.
    void start() {
        stage.runWithScene(scene);
        auto l = TouchListener::create();
        l->swallowTouches = true;
        l->onTouchBegan = [this](const Touch&) {
            below.push_back("began");
            return true;
        };
        l->onTouchEnded = [this](const Touch&) { below.push_back("ended"); };
        scene->addTouchListener(l);
    }
    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) stage.tick(kFrame);
    }
    void tap(Vec2 p) {
        stage.touchBegan(p);
        stage.touchEnded(p);
    }
};

// Toggle buttons --------------------------------------------------------------------------------------

class ToggleTest : public StageTest {
protected:
    std::vector<size_t> seen;  // the state each call-back saw
    ButtonGroupPtr group = ButtonGroup::create();
    ToggleButtonPtr toggle;
    void SetUp() override {
        StageTest::SetUp();
        std::vector<ImageButtonPtr> states;
        for (const char* name : {"on", "off", "auto"}) {
            auto normal = Sprite::create(std::string("img/") + name + ".png");
            auto pressed = Sprite::create(std::string("img/") + name + "_down.png");
            normal->setContentSize({100, 80});
            pressed->setContentSize({100, 80});
            states.push_back(ImageButton::create(normal, pressed, [](Button*) { FAIL() << "a state's own call-back ran"; }));
        }
        toggle = ToggleButton::create([this](Button* b) { seen.push_back(static_cast<ToggleButton*>(b)->getSelectedIndex()); },
                                      states);
        toggle->setPosition(500, 400);  // covers 450..550 x 360..440
        toggle->setName("sound");
        group->addButton(toggle, 0, 7);
        scene->addChild(group, 10);
    }
    std::string shownPicture() const { return qa::dumpNode(*toggle).value("picture", ""); }
};

TEST_F(ToggleTest, StateChangesBeforeTheCallbackRunsAndWrapsAround) {
    for (int i = 0; i < 4; ++i) tap({520, 400});
    EXPECT_EQ(seen, (std::vector<size_t>{1, 2, 0, 1}));
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);
    EXPECT_TRUE(below.empty());  // the group swallowed the taps
    const auto dump = qa::dumpNode(*toggle);
    EXPECT_EQ(dump["class"], "ToggleButton");
    EXPECT_EQ(dump["state"], 1);
    EXPECT_EQ(dump["picture"], "img/off.png");
}

TEST_F(ToggleTest, WhilePressedTheCurrentStateShowsItsPressedPictureOnly) {
    toggle->setSelectedIndex(2);
    stage.touchBegan({450, 360});  // an edge is on the button
    EXPECT_EQ(shownPicture(), "img/auto_down.png");
    for (size_t i = 0; i < toggle->getStateCount(); ++i) EXPECT_EQ(toggle->getState(i)->isVisible(), i == 2) << i;
    EXPECT_TRUE(toggle->getState(2)->pressedImage()->isVisible());
    EXPECT_FALSE(toggle->getState(2)->normalImage()->isVisible());
    stage.touchMoved({700, 400});  // off the button: the normal picture again, and no activation
    EXPECT_EQ(shownPicture(), "img/auto.png");
    stage.touchEnded({700, 400});
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(toggle->getSelectedIndex(), 2u);
    tap({500, 400});
    EXPECT_EQ(seen, std::vector<size_t>{0});
    EXPECT_EQ(shownPicture(), "img/on.png");
    EXPECT_TRUE(toggle->getState(0)->isVisible());
    EXPECT_FALSE(toggle->getState(2)->isVisible());
}

TEST_F(ToggleTest, SetSelectedIndexRunsNoCallbackAndIgnoresUnknownStatesAndDisabledTogglesStay) {
    toggle->setSelectedIndex(1);
    toggle->setSelectedIndex(3);
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);
    EXPECT_TRUE(seen.empty());
    toggle->setEnabled(false);
    tap({500, 400});
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(below, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(ToggleTest, ButtonsAreFoundByNameAndTagAndACallbackMayRemoveThem) {
    EXPECT_EQ(group->getChildByName("sound"), toggle.get());
    EXPECT_EQ(group->getChildByTag<ToggleButton>(7), toggle.get());
    EXPECT_EQ(group->getChildByTag<ToggleButton>(8), nullptr);
    toggle->setCallback([this](Button* b) {
        seen.push_back(static_cast<ToggleButton*>(b)->getSelectedIndex());
        b->getParent()->removeFromParent();
    });
    group.reset();
    toggle.reset();
    tap({500, 400});
    tap({500, 400});
    EXPECT_EQ(seen, std::vector<size_t>{1});
}

// Table view ------------------------------------------------------------------------------------------

// The strip of the menu: nine cells of 550 x 560 in a view of 1650 x 560 at (196, 240).
struct Strip : TableViewDataSource, TableViewDelegate {
    size_t count = 9;
    Size cellSize{550, 560};
    std::vector<size_t> taps;
    int scrolls = 0;
    std::function<void(TableView*, TableViewCell*)> onTap;
    std::function<void(TableView*)> onScroll;

    size_t numberOfCellsInTableView(TableView*) override { return count; }
    Size tableCellSizeForIndex(TableView*, size_t) override { return cellSize; }
    std::shared_ptr<TableViewCell> tableCellAtIndex(TableView*, size_t) override { return TableViewCell::create(); }
    void tableCellTouched(TableView* t, TableViewCell* cell) override {
        taps.push_back(cell->getIdx());
        if (onTap) onTap(t, cell);
    }
    void scrollViewDidScroll(TableView* t) override {
        ++scrolls;
        if (onScroll) onScroll(t);
    }
};

class TableTest : public StageTest {
protected:
    static constexpr double kLeft = 196, kBottom = 240;
    Strip strip;
    TableViewPtr table = TableView::create(&strip, {1650, 560});
    void SetUp() override {
        StageTest::SetUp();
        addTable();
    }
    void addTable() {
        table->setDelegate(&strip);
        table->setPosition(kLeft, kBottom);
        scene->addChild(table, 3);
        table->reloadData();
        strip.scrolls = 0;
    }
    double offset() const { return table->getContentOffset().x; }
    // A point of the view given in the view's own space.
    static Vec2 at(double x, double y = 280) { return {kLeft + x, kBottom + y}; }
    // Touch down at `from`, move evenly to `to` over some frames (one move a frame), lift there.
    void drag(Vec2 from, Vec2 to, int frames, int restFrames = 0) {
        stage.touchBegan(from);
        for (int i = 1; i <= frames; ++i) {
            tick();
            stage.touchMoved(from + (to - from) * (double(i) / frames));
        }
        tick(restFrames);
        stage.touchEnded(to);
    }
    // Frames until the content rests (at most `limit`); the offsets on the way go to `path`.
    int settle(std::vector<double>* path = nullptr, int limit = 600) {
        int n = 0;
        while (table->isMoving() && n < limit) {
            tick();
            ++n;
            if (path) path->push_back(offset());
        }
        return n;
    }
};

TEST_F(TableTest, CellsLieLeftToRightAndTheOffsetRunsFromZeroToMinusTheOverhang) {
    ASSERT_EQ(table->numberOfCells(), 9u);
    EXPECT_EQ(table->getContainer()->getContentSize(), Size(4950, 560));
    for (size_t i = 0; i < 9; ++i) {
        TableViewCell* c = table->cellAtIndex(i);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->getIdx(), i);
        EXPECT_EQ(c->getParent(), table->getContainer());
        const Rect box = c->getBoundingBox();
        EXPECT_DOUBLE_EQ(box.minX(), 550.0 * i);
        EXPECT_DOUBLE_EQ(box.minY(), 0);
        EXPECT_EQ(box.size, Size(550, 560));
    }
    EXPECT_EQ(offset(), 0);
    EXPECT_EQ(table->minContainerOffset().x, -3300);
    EXPECT_EQ(table->maxContainerOffset().x, 0);

    table->setContentOffset({-800, 0});
    EXPECT_EQ(offset(), -800);
    EXPECT_EQ(table->getContainer()->getPosition(), Vec2(-800, 0));
    EXPECT_EQ(strip.scrolls, 1);
    const auto dump = qa::dumpNode(*table);
    EXPECT_EQ(dump["class"], "TableView");
    EXPECT_EQ(dump["offset"], nlohmann::json::array({-800.0, 0.0}));

    // A reload keeps the offset within the new ends; content narrower than the view cannot scroll.
    table->setContentOffset({-3300, 0});
    strip.count = 4;
    table->reloadData();
    EXPECT_EQ(table->numberOfCells(), 4u);
    EXPECT_EQ(offset(), -550);
    strip.count = 2;
    table->reloadData();
    EXPECT_EQ(table->minContainerOffset().x, 0);
    EXPECT_EQ(offset(), 0);
}

TEST_F(TableTest, AnAnimatedOffsetFollowsTheStageClockAndLandsOnItsTargetOnFrame30) {
    table->setContentOffsetInDuration({-550, 0}, 0.5);
    std::vector<double> path;
    for (int f = 1; f <= 40; ++f) {
        tick();
        path.push_back(offset());
    }
    int landed = 0;
    for (size_t i = 0; i < path.size() && !landed; ++i)
        if (path[i] == -550) landed = int(i) + 1;
    EXPECT_NEAR(landed, 30, 1);
    EXPECT_NEAR(path[14], -275, 550.0 / 30);  // half-way at half the time: linear
    for (size_t i = 1; i < path.size(); ++i) EXPECT_LE(path[i], path[i - 1]) << "frame " << i + 1;
    EXPECT_EQ(path.back(), -550);
    EXPECT_FALSE(table->isMoving());
    EXPECT_GE(strip.scrolls, 29);

    // Nothing happens while the stage is stopped; a new scroll starts from where the content is.
    table->setContentOffsetInDuration({0, 0}, 0.25);
    stage.stopAnimation();
    tick(30);
    EXPECT_EQ(offset(), -550);
    stage.startAnimation();
    tick(15);
    EXPECT_EQ(offset(), 0);
}

TEST_F(TableTest, ATapOnAVisibleCellGivesItsIndexAtAnyOffset) {
    struct Case {
        double offset, x;  // x in the view's space
        size_t cell;
    };
    const Case cases[] = {
        {0, 5, 0},         {0, 545, 0},      {0, 560, 1},       {0, 1645, 2},    {-550, 5, 1},
        {-550, 1110, 3},   {-800, 100, 1},   {-800, 400, 2},    {-800, 1640, 4}, {-3300, 2, 6},
        {-3300, 1000, 7},  {-3300, 1650, 8}, {-2000, 825, 5},   {-2000, 1600, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("offset " + std::to_string(c.offset) + ", x " + std::to_string(c.x));
        table->setContentOffset({c.offset, 0});
        strip.taps.clear();
        tap(at(c.x, 100));
        EXPECT_EQ(strip.taps, std::vector<size_t>{c.cell});
        EXPECT_EQ(offset(), c.offset);
    }
    // A finger that wanders less than the slop still taps; one that ends outside the view does not.
    strip.taps.clear();
    table->setContentOffset({0, 0});
    stage.touchBegan(at(300));
    stage.touchMoved(at(310, 290));
    stage.touchEnded(at(310, 290));
    stage.touchBegan(at(1645));
    stage.touchEnded(at(1655));
    EXPECT_EQ(strip.taps, std::vector<size_t>{0});
    EXPECT_EQ(offset(), 0);
    EXPECT_TRUE(below.empty());
}

TEST_F(TableTest, ItClaimsAndSwallowsExactlyTheTouchesThatBeginInsideItsRectangle) {
    struct Case {
        Vec2 p;
        bool inside;
    };
    const Case cases[] = {
        {{196, 240}, true},  {{1846, 800}, true}, {{1000, 500}, true},  {{195.5, 500}, false},
        {{1846.5, 500}, false}, {{1000, 239}, false}, {{1000, 801}, false}, {{10, 10}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.p.x) + ", " + std::to_string(c.p.y));
        below.clear();
        strip.taps.clear();
        tap(c.p);
        EXPECT_EQ(below.empty(), c.inside);
        EXPECT_EQ(strip.taps.size(), c.inside ? 1u : 0u);
    }
    // A hidden table, or one with touch turned off, claims nothing.
    for (bool hidden : {true, false}) {
        table->setVisible(!hidden);
        table->setTouchEnabled(hidden);
        below.clear();
        tap({1000, 500});
        EXPECT_EQ(below, (std::vector<std::string>{"began", "ended"}));
    }
}

TEST_F(TableTest, ADragMovesTheContentWithTheFingerAndTheReleaseDeceleratesToARestWithinTheEnds) {
    table->setContentOffset({-1100, 0});
    // 300 points to the left over 10 frames: 1800 points a second.
    stage.touchBegan(at(1000));
    for (int i = 1; i <= 10; ++i) {
        tick();
        stage.touchMoved(at(1000 - 30 * i));
        EXPECT_EQ(offset(), -1100 - 30 * i) << "frame " << i;
        EXPECT_TRUE(table->isDragging());
    }
    stage.touchEnded(at(700));
    EXPECT_TRUE(strip.taps.empty());
    EXPECT_TRUE(table->isMoving());
    std::vector<double> path;
    const int frames = settle(&path);
    ASSERT_FALSE(table->isMoving());
    EXPECT_GT(frames, 30);
    EXPECT_LT(frames, 240);
    for (size_t i = 1; i < path.size(); ++i) EXPECT_LE(path[i], path[i - 1]);
    // It kept going the finger's way, slowing smoothly: each frame's step no longer than the one before.
    for (size_t i = 2; i < path.size(); ++i)
        EXPECT_LE(path[i - 1] - path[i], path[i - 2] - path[i - 1] + 1e-9);
    EXPECT_LT(offset(), -1400 - 200);
    EXPECT_GE(offset(), -3300);
    const double rest = offset();
    tick(30);
    EXPECT_EQ(offset(), rest);
    EXPECT_TRUE(below.empty());
}

TEST_F(TableTest, AFingerThatRestsBeforeLiftingLeavesTheContentWhereItIs) {
    table->setContentOffset({-1100, 0});
    drag(at(700), at(1000), 10, 20);
    EXPECT_EQ(offset(), -800);
    EXPECT_FALSE(table->isMoving());
    tick(60);
    EXPECT_EQ(offset(), -800);
    EXPECT_TRUE(strip.taps.empty());
}

TEST_F(TableTest, ContentDraggedOrFlungPastAnEndBouncesBackExactlyToThatEnd) {
    struct Case {
        const char* what;
        double start, dx;
        int frames;
        double end;
        double farthest;  // how far the drag itself takes it (with half the motion beyond the end)
    };
    const Case cases[] = {
        {"first end, slowly", 0, 200, 20, 0, 100},
        {"last end, slowly", -3300, -240, 20, -3300, -3420},
        {"first end, fast", -100, 300, 5, 0, 100},
        {"flung at the last end", -2900, -300, 4, -3300, -3200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        table->setContentOffset({c.start, 0});
        drag(at(800), at(800 + c.dx), c.frames);
        EXPECT_DOUBLE_EQ(offset(), c.farthest);
        std::vector<double> path;
        const int frames = settle(&path);
        EXPECT_EQ(offset(), c.end);
        EXPECT_LE(frames, 90);
        double beyond = 0;
        for (double x : path) beyond = std::max(beyond, c.end == 0 ? x : c.end - x);
        EXPECT_GT(beyond, 0) << "it went past the end";
        // Back within about a quarter of a second once it turns.
        EXPECT_EQ(offset(), c.end);
        tick(10);
        EXPECT_EQ(offset(), c.end);
    }
    EXPECT_TRUE(strip.taps.empty());
}

TEST_F(TableTest, ATapWhileTheContentMovesStopsItAndIsNoCellTap) {
    table->setContentOffset({-1100, 0});
    drag(at(1000), at(700), 6);
    tick(5);
    ASSERT_TRUE(table->isMoving());
    tap(at(800));
    const double stopped = offset();
    EXPECT_FALSE(table->isMoving());
    tick(30);
    EXPECT_EQ(offset(), stopped);
    EXPECT_TRUE(strip.taps.empty());
    // The next tap is a tap; one during an animated scroll only stops it.
    tap(at(800));
    EXPECT_EQ(strip.taps.size(), 1u);
    table->setContentOffsetInDuration({0, 0}, 0.5);
    tick(10);
    tap(at(800));
    EXPECT_EQ(strip.taps.size(), 1u);
    EXPECT_FALSE(table->isMoving());
    // Stopped while bouncing back beyond an end, it still goes back to the end.
    table->setContentOffset({0, 0});
    drag(at(400), at(700), 10);
    tick(3);
    tap(at(800));
    settle();
    EXPECT_EQ(offset(), 0);
    EXPECT_EQ(strip.taps.size(), 1u);
}

TEST_F(TableTest, ADelegateThatRemovesTheTableOrReplacesTheSceneIsSafe) {
    struct Case {
        const char* what;
        bool replaces;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"removed by a tap", false,
         [this] {
             strip.onTap = [](TableView* t, TableViewCell*) { t->removeFromParent(); };
             tap(at(300));
         }},
        {"scene replaced by a tap", true,
         [this] {
             strip.onTap = [this](TableView*, TableViewCell*) { stage.replaceScene(Scene::create(), 0); };
             tap(at(300));
         }},
        {"removed while dragged", false,
         [this] {
             strip.onScroll = [](TableView* t) { t->removeFromParent(); };
             drag(at(800), at(500), 5);
         }},
        {"scene replaced while decelerating", true,
         [this] {
             drag(at(800), at(500), 5);
             strip.onScroll = [this](TableView*) { stage.replaceScene(Scene::create(), 0); };
             tick(3);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene = Scene::create();
        start();
        table = TableView::create(&strip, {1650, 560});
        addTable();
        std::weak_ptr<TableView> gone = table;
        // Only the stage holds them now.
        table.reset();
        scene.reset();
        strip.taps.clear();
        c.run();
        tick(30);
        EXPECT_TRUE(gone.expired());
        strip.onTap = nullptr;
        strip.onScroll = nullptr;
        below.clear();
        strip.taps.clear();
        tap(at(300));
        EXPECT_TRUE(strip.taps.empty());
        // Where the table was, the scene's own listener hears (a replaced scene took it along).
        EXPECT_EQ(below.size(), c.replaces ? 0u : 2u);
    }
}

// Clipping --------------------------------------------------------------------------------------------

TEST(Clipping, ReachesTheRendererAsNestedDesignSpaceRects) {
    auto root = Node::create();
    // The card window: 1548 x 1536 centred on the screen shows x from 250 to 1798.
    auto window = ClippingRect::create(Size(1548, 1536));
    window->setAnchorPoint({0.5, 0.5});
    window->setPosition(1024, 768);
    root->addChild(window);
    window->addChild(solid({10, 10}, {255, 0, 0}));
    // Inside it, a node scaled by 2 at (100, 50) holding a clip of (10, 20, 100, 50) placed at (5, 5).
    auto scaled = Node::create();
    scaled->setScale(2);
    scaled->setPosition(100, 50);
    window->addChild(scaled);
    auto inner = ClippingRect::create(Rect(10, 20, 100, 50));
    inner->setPosition(5, 5);
    scaled->addChild(inner);
    auto inInner = solid({10, 10}, {0, 255, 0});
    inInner->setPosition(40, 40);
    inner->addChild(inInner);
    // A hidden clip pushes nothing; a disabled one draws its children unclipped.
    auto hidden = ClippingRect::create(Size(50, 50));
    hidden->setVisible(false);
    hidden->addChild(solid({10, 10}, {0, 0, 255}));
    window->addChild(hidden);
    auto off = ClippingRect::create(Size(50, 50));
    off->setClippingEnabled(false);
    auto inOff = solid({10, 10}, {0, 0, 255});
    inOff->setPosition(1000, 0);
    off->addChild(inOff);
    root->addChild(off);

    RecordingRenderer r;
    r.beginFrame();
    root->visit(r, Affine::identity());
    // The window's square is at its origin (250, 0), anchored at its centre: left edge 245.
    EXPECT_EQ(r.script(), (std::vector<std::string>{"push 250 0 1548 1536", "quad 245", "push 380 100 200 100",
                                                    "quad 430", "pop", "pop", "quad 995"}));
    EXPECT_EQ(qa::dumpNode(*inner)["clip"], nlohmann::json::array({10.0, 20.0, 100.0, 50.0}));
    EXPECT_EQ(qa::dumpNode(*window)["class"], "ClippingRect");
}

TEST(Clipping, ATableClipsToItsViewRectangleInDesignSpace) {
    Strip strip;
    strip.count = 3;
    auto parent = Node::create();
    parent->setScale(0.5);
    parent->setPosition(100, 100);
    auto table = TableView::create(&strip, {1650, 560});
    table->setPosition(196, 240);
    parent->addChild(table);
    table->reloadData();
    table->cellAtIndex(1)->addChild(solid({10, 10}, {255, 0, 0}));
    RecordingRenderer r;
    r.beginFrame();
    parent->visit(r, Affine::identity());
    // (196, 240) and 1650 x 560 at half scale from (100, 100); the square, centred on cell 1's origin
    // (550 in the content), lands at 100 + (196 + 545) / 2.
    EXPECT_EQ(r.script(), (std::vector<std::string>{"push 198 220 825 280", "quad 470.5", "pop"}));
}

// A real frame ---------------------------------------------------------------------------------------

// A screenshot, also copied to $MOBBITY_SHOTS_DIR when that is set, for a person to look at.
Image screenshot(SdlRenderer& r, const TempDir& tmp, const std::string& name) {
    const std::string file = tmp / name;
    if (!r.saveScreenshot(file)) return {};
    if (const char* dir = std::getenv("MOBBITY_SHOTS_DIR")) {
        std::error_code ec;
        std::filesystem::copy_file(file, std::string(dir) + "/" + name,
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
    return decodePicture(file);
}

struct Rgb {
    int r, g, b;
};

::testing::AssertionResult pixelIs(const Image& img, Vec2 design, Rgb want) {
    // Design space onto the picture: stretched, y down.
    const int x = int(design.x * img.width / 2048), y = int(img.height - design.y * img.height / 1536);
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return ::testing::AssertionFailure() << "outside";
    const uint8_t* p = &img.rgba[(size_t(y) * img.width + x) * 4];
    if (std::abs(p[0] - want.r) <= 8 && std::abs(p[1] - want.g) <= 8 && std::abs(p[2] - want.b) <= 8)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at (" << design.x << ", " << design.y << ") " << int(p[0]) << ","
                                         << int(p[1]) << "," << int(p[2]) << ", wanted " << want.r << ","
                                         << want.g << "," << want.b;
}

TEST(TableFrame, AClippedTableDrawsOnlyInsideItsView) {
    TempDir tmp{"ui"};
    SdlVideo video;
    if (!video.ok()) GTEST_SKIP() << "no video: " << SDL_GetError();
    TextureCache cache(tmp.path);
    auto renderer = SdlRenderer::createOffscreen(512, 384, cache);
    if (!renderer) GTEST_SKIP() << "no offscreen GL renderer";

    // Cells of red, green and blue, each picture taller than its cell (700 of 560) so that the top
    // of the view clips too.
    struct Cells : Strip {
        std::shared_ptr<TableViewCell> tableCellAtIndex(TableView*, size_t idx) override {
            static const Color3B colours[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
            auto cell = TableViewCell::create();
            auto picture = solid({540, 700}, colours[idx % 3]);
            picture->setAnchorPoint({0, 0});
            picture->setPosition(5, 0);
            cell->addChild(picture);
            return cell;
        }
    } strip;
    auto scene = Scene::create();
    auto backdrop = solid({2048, 1536}, {40, 40, 40});
    backdrop->setAnchorPoint({0, 0});
    scene->addChild(backdrop);
    auto table = TableView::create(&strip, {1650, 560});
    table->setPosition(196, 240);
    scene->addChild(table, 3);
    table->reloadData();
    table->setContentOffset({-275, 0});

    renderer->beginFrame();
    scene->visit(*renderer, Affine::identity());
    renderer->endFrame();
    const Image img = screenshot(*renderer, tmp, "clipped_table.png");
    ASSERT_TRUE(img.valid());
    const Rgb grey{40, 40, 40}, red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};
    struct Probe {
        Vec2 at;
        Rgb want;
        const char* what;
    };
    const Probe probes[] = {
        {{300, 500}, red, "cell 0, its right part"},
        {{100, 500}, grey, "cell 0 left of the view"},
        {{1000, 500}, green, "cell 1"},
        {{1500, 300}, blue, "cell 2"},
        {{1800, 700}, red, "cell 3 inside the view"},
        {{1950, 500}, grey, "cell 3 right of the view"},
        {{1000, 860}, grey, "above the view, where the pictures reach"},
        {{1000, 200}, grey, "below the view"},
        {{900, 780}, green, "cell 1 just under the top"},
    };
    for (const Probe& p : probes) EXPECT_TRUE(pixelIs(img, p.at, p.want)) << p.what;
}

}  // namespace
