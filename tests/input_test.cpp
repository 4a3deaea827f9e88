// Touch and key dispatch: the listener of the node drawn on top first, claiming and swallowing,
// invisible nodes getting nothing, input off during a fade; image buttons in button groups.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/core/stage.h"
#include "engine/input/listeners.h"
#include "engine/platform/application.h"
#include "engine/platform/sdl_events.h"
#include "engine/ui/button.h"

using namespace eng;

namespace {

// Builds listeners that write "name:event" into one shared log, so a test can compare the order
// across nodes. The handlers hold a pointer to this object, so it has to stay in place for as long
// as a listener may be called.
struct Recorder {
    std::vector<std::string> log;
    std::shared_ptr<TouchListener> make(const std::string& name, bool claim, bool swallow) {
        auto l = TouchListener::create();
        l->swallowTouches = swallow;
        // The returned claim decides what follows: a listener that returns false hears no move or
        // end of that touch. No cancel handler is set, so a cancelled touch adds nothing to the
        // log.
        l->onTouchBegan = [this, name, claim](const Touch&) {
            log.push_back(name + ":began");
            return claim;
        };
        l->onTouchMoved = [this, name](const Touch&) { log.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](const Touch&) { log.push_back(name + ":ended"); };
        return l;
    }
};

class InputFixture : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the stage exists before the
    // scene is created and outlives it.
    Stage stage;
    ScenePtr scene = Scene::create();
    Recorder rec;
    void SetUp() override { stage.runWithScene(scene); }
    // Without a parent the node goes straight under the scene. The tree keeps the node and its
    // listener alive, so callers may drop the result.
    NodePtr add(const std::string& name, int z, bool claim, bool swallow, NodePtr parent = nullptr) {
        auto n = Node::create();
        n->addTouchListener(rec.make(name, claim, swallow));
        (parent ? parent : scene)->addChild(n, z);
        return n;
    }
    // A whole gesture at one point. The move is reported although the position does not change,
    // which is why the expected logs hold ":moved" entries.
    void touch(Vec2 p) {
        stage.touchBegan(p);
        stage.touchMoved(p);
        stage.touchEnded(p);
    }
};

// Draw order: bottom, then middle (z 1), with top (z 2) drawn last, so top hears first.
TEST_F(InputFixture, TopmostFirstSwallowingStopsTheTouch) {
    struct Case {
        bool topClaims, topSwallows;
        std::vector<std::string> expected;
    };
    // Swallowing counts only together with a claim. In the second row top claims without
    // swallowing, so middle joins in and, swallowing itself, keeps the touch from bottom. In the
    // third row top swallows but does not claim, so the touch goes on to middle.
    const Case cases[] = {
        {true, true, {"top:began", "top:moved", "top:ended"}},
        {true, false, {"top:began", "middle:began", "top:moved", "middle:moved", "top:ended", "middle:ended"}},
        {false, true, {"top:began", "middle:began", "middle:moved", "middle:ended"}},
    };
    for (const auto& c : cases) {
        scene->removeAllChildren();
        rec.log.clear();
        add("bottom", 0, true, true);
        add("middle", 1, true, true);
        add("top", 2, c.topClaims, c.topSwallows);
        touch({10, 10});
        EXPECT_EQ(rec.log, c.expected);
    }
}

TEST_F(InputFixture, ChildDrawnAfterItsParentHearsFirstAndNegativeZBefore) {
    auto parent = add("parent", 0, false, false);
    add("behind", -1, false, false, parent);
    add("front", 0, false, false, parent);
    touch({1, 1});
    // Nobody claims, so each listener hears the beginning and nothing more. The order is the
    // reverse of drawing: behind (z -1), parent, front (z 0).
    EXPECT_EQ(rec.log, (std::vector<std::string>{"front:began", "parent:began", "behind:began"}));
}

TEST_F(InputFixture, InvisibleSubtreesAndFadesGetNoTouches) {
    auto hidden = add("hidden", 1, true, true);
    // The child is itself visible and would claim and swallow; only its hidden parent keeps it
    // from hearing.
    add("child", 0, true, true, hidden);
    hidden->setVisible(false);
    add("shown", 0, true, true);
    touch({1, 1});
    EXPECT_EQ(rec.log, (std::vector<std::string>{"shown:began", "shown:moved", "shown:ended"}));
    rec.log.clear();
    // No time passes on the stage after this call, so the half-second fade is still under way when
    // the input arrives.
    stage.replaceScene(Scene::create(), 0.5);
    touch({1, 1});
    stage.keyReleased(KeyCode::Back);
    EXPECT_TRUE(rec.log.empty());
}

TEST_F(InputFixture, KeyReleaseReachesTheRunningScenesListeners) {
    auto n = Node::create();
    scene->addChild(n);
    int backs = 0;
    auto k = KeyListener::create();
    k->onKeyReleased = [&](KeyCode c) { backs += c == KeyCode::Back; };
    n->addKeyListener(k);
    stage.keyReleased(KeyCode::Back);
    stage.keyReleased(KeyCode::Back);
    EXPECT_EQ(backs, 2);
}

TEST_F(InputFixture, GoingToTheBackgroundCancelsATouchInProgress) {
    auto n = Node::create();
    auto l = rec.make("drag", true, true);
    std::vector<std::string> cancelled;
    // The cancel reports the last place the finger was moved to, x 30, and not x 10 where it
    // began.
    l->onTouchCancelled = [&](const Touch& t) { cancelled.push_back("at " + std::to_string(int(t.getLocation().x))); };
    n->addTouchListener(l);
    scene->addChild(n);
    stage.touchBegan({10, 10});
    stage.touchMoved({30, 10});
    stage.stopAnimation();
    EXPECT_EQ(cancelled, (std::vector<std::string>{"at 30"}));
    EXPECT_FALSE(stage.isTouching());
    stage.touchEnded({30, 10});  // the lift after coming back reaches nobody
    EXPECT_EQ(rec.log, (std::vector<std::string>{"drag:began", "drag:moved"}));
}

TEST_F(InputFixture, AHandlerThatRemovesItsNodeLeavesNothingDangling) {
    auto n = Node::create();
    auto l = TouchListener::create();
    // A raw pointer, because a shared one held by the node's own listener would be a cycle that
    // keeps the node alive.
    l->onTouchBegan = [raw = n.get()](const Touch&) {
        raw->removeFromParent();
        return true;
    };
    bool ended = false;
    l->onTouchEnded = [&](const Touch&) { ended = true; };
    n->addTouchListener(l);
    scene->addChild(n);
    // With the test's own reference gone, the removal inside the handler takes the node from the
    // tree that was holding it, in the middle of the dispatch.
    n.reset();
    touch({1, 1});
    EXPECT_FALSE(ended);  // its node left the stage
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

class ButtonFixture : public InputFixture {
protected:
    int presses = 0;
    ButtonGroupPtr group = ButtonGroup::create();
    ImageButtonPtr button;
    void SetUp() override {
        // An override replaces the base SetUp, so it must be called by hand or the scene would
        // never run.
        InputFixture::SetUp();
        auto normal = Sprite::create();
        // The sprites are created without a picture, so their size, and with it the button's area,
        // is set by hand.
        normal->setContentSize({100, 80});
        auto pressed = Sprite::create();
        pressed->setContentSize({100, 80});
        button = ImageButton::create(normal, pressed, [this](Button*) { ++presses; });
        button->setPosition(500, 400);  // covers 450..550 x 360..440
        group->addButton(button);
        scene->addChild(group, 10);
        add("layer", 0, true, true);  // the scene's own listener, under the buttons
    }
};

TEST_F(ButtonFixture, PressedCopyShowsWhileTheFingerIsOnAndReleaseActivates) {
    stage.touchBegan({450, 360});  // an edge counts as on the button
    EXPECT_TRUE(button->pressedImage()->isVisible());
    EXPECT_FALSE(button->normalImage()->isVisible());
    // x 700 is beyond the right edge at 550, but the touch is still held by the group: coming back
    // to 520 presses the button again.
    stage.touchMoved({700, 400});
    EXPECT_FALSE(button->pressedImage()->isVisible());
    stage.touchMoved({520, 400});
    EXPECT_TRUE(button->pressedImage()->isVisible());
    stage.touchEnded({520, 400});
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(button->pressedImage()->isVisible());
    EXPECT_TRUE(rec.log.empty());  // the group swallowed it
}

TEST_F(ButtonFixture, ReleaseOffTheButtonDoesNothing) {
    stage.touchBegan({500, 400});
    stage.touchMoved({900, 400});
    stage.touchEnded({900, 400});
    EXPECT_EQ(presses, 0);
}

TEST_F(ButtonFixture, TouchesOffButtonsOrOnDisabledOrHiddenButtonsPassThrough) {
    struct Case {
        bool visible, enabled;
        Vec2 at;
    };
    // Both flags are set in each round, so no state carries over. The first case misses an active
    // button; the other two hit the middle of one that is hidden or disabled.
    for (const Case& c : {Case{true, true, {10, 10}}, Case{false, true, {500, 400}}, Case{true, false, {500, 400}}}) {
        button->setVisible(c.visible);
        button->setEnabled(c.enabled);
        rec.log.clear();
        touch(c.at);
        EXPECT_EQ(presses, 0);
        EXPECT_EQ(rec.log.front(), "layer:began");
    }
}

TEST_F(ButtonFixture, ACallbackThatRemovesTheGroupIsSafe) {
    button->setCallback([this](Button* b) {
        ++presses;
        // The button's parent is the group. Its removal happens while the group is still
        // delivering the release, after the press was counted.
        if (Node* g = b->getParent()) g->removeFromParent();
    });
    // The fixture lets go of both, so the scene's reference is what keeps them until the callback
    // removes the group.
    group.reset();
    button.reset();
    touch({500, 400});
    EXPECT_EQ(presses, 1);
    // The group has left the scene, so a second touch at the same place must not raise the count.
    touch({500, 400});
    EXPECT_EQ(presses, 1);
}

}  // namespace

// The window's and the page's events: one finger's touch at a time, the others unseen.
namespace {
// Does nothing of its own; it is there because SdlEvents takes an application beside the stage.
class NoApp : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};
// SDL gives finger positions as fractions of the window, 0 to 1, with y growing downwards.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
}  // namespace

TEST_F(InputFixture, ASecondFingerNeitherMovesNorEndsTheFirstOnesTouch) {
    std::vector<Vec2> seen;
    auto l = TouchListener::create();
    l->onTouchBegan = [&](const Touch& t) {
        seen.push_back(t.location);
        return true;
    };
    l->onTouchMoved = [&](const Touch& t) { seen.push_back(t.location); };
    l->onTouchEnded = [&](const Touch& t) { seen.push_back(t.location); };
    scene->addTouchListener(l);
    NoApp app;
    SdlEvents events(stage, app);
    // Finger 2 goes down, moves and lifts while finger 1 is held; finger 1 then moves and lifts as
    // if alone.
    for (const SDL_Event& e : {finger(SDL_FINGERDOWN, 1, 0.25f, 0.5f), finger(SDL_FINGERDOWN, 2, 0.75f, 0.5f),
                               finger(SDL_FINGERMOTION, 2, 0.8f, 0.5f), finger(SDL_FINGERUP, 2, 0.8f, 0.5f),
                               finger(SDL_FINGERMOTION, 1, 0.5f, 0.25f), finger(SDL_FINGERUP, 1, 0.5f, 0.25f)})
        events.handle(e, nullptr);
    ASSERT_EQ(seen.size(), 3u);
    // The stage is 2048 x 1536 with y growing upwards: x 0.25 gives 512, and y 0.25 from the top
    // gives 1536 - 384 = 1152 in the next two entries.
    EXPECT_EQ(seen[0], (Vec2{512, 768}));
    EXPECT_EQ(seen[1], (Vec2{1024, 1152}));
    EXPECT_EQ(seen[2], (Vec2{1024, 1152}));
    EXPECT_FALSE(stage.isTouching());
}
