// The scene graph: transforms, bounding boxes, z-order, visibility, point conversion, and the
// lifetime rules for nodes removed from inside their own call-backs.
#include <gtest/gtest.h>

#include "engine/actions/actions.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/scene_pictures.h"
#include "engine/core/sprite.h"
#include "engine/core/stage.h"

using namespace eng;

namespace {

// The anchor is a fraction of the size, and the position says where that anchor point lies in the
// parent. A box of size 0 serves as a plain parent that adds no offset.
NodePtr box(double w, double h, Vec2 anchor, Vec2 pos) {
    auto n = Node::create();
    n->setContentSize({w, h});
    n->setAnchorPoint(anchor);
    n->setPosition(pos);
    return n;
}

// Compared with a small tolerance because rotation goes through sines and cosines, which leave
// rounding errors.
void expectRect(const Rect& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.minX(), x, 1e-9);
    EXPECT_NEAR(r.minY(), y, 1e-9);
    EXPECT_NEAR(r.size.width, w, 1e-9);
    EXPECT_NEAR(r.size.height, h, 1e-9);
}

}  // namespace

TEST(Node, BoundingBoxFollowsAnchorScaleAndRotation) {
    auto n = box(100, 50, {0.5, 0.5}, {200, 300});
    // The anchor is the middle, so the left edge is 200 - 50 = 150 and the bottom edge 300 - 25 =
    // 275.
    expectRect(n->getBoundingBox(), 150, 275, 100, 50);
    n->setScale(2, 0.5);
    // Scaling works around the anchor: 200 wide and 25 high, still centred on (200, 300).
    expectRect(n->getBoundingBox(), 100, 287.5, 200, 25);
    n->setScale(1);
    n->setRotation(90);  // a quarter turn either way gives the same box
    // Width and height change places around the same centre, giving 200 - 25 = 175 and 300 - 50 =
    // 250.
    expectRect(n->getBoundingBox(), 175, 250, 50, 100);
    n->setRotation(0);
    n->setAnchorPoint({0, 0});
    // With the anchor in the lower left corner, the position is the corner itself.
    expectRect(n->getBoundingBox(), 200, 300, 100, 50);
    // Edges count as inside.
    EXPECT_TRUE(n->getBoundingBox().containsPoint({300, 350}));
    EXPECT_FALSE(n->getBoundingBox().containsPoint({300.01, 350}));
}

TEST(Node, PositiveRotationTurnsClockwiseOnScreen) {
    auto parent = box(0, 0, {0, 0}, {0, 0});
    auto n = box(10, 10, {0, 0}, {100, 100});
    parent->addChild(n);
    n->setRotation(90);
    // The node's local +x axis points down the screen (-y) after a clockwise quarter turn.
    Vec2 p = n->convertToWorldSpace({10, 0});
    EXPECT_NEAR(p.x, 100, 1e-9);
    // Ten units along the node's x axis end up ten units below its position, 100 - 10 = 90.
    EXPECT_NEAR(p.y, 90, 1e-9);
}

TEST(Node, PointConversionRoundTripsThroughNestedTransforms) {
    auto root = box(0, 0, {0, 0}, {0, 0});
    auto a = box(600, 500, {0.5, 0}, {1024, 656});
    auto b = box(80, 60, {1, 1}, {90, 258});
    // The uneven scale of the parent combined with the child's rotation skews the child's space.
    // The way back therefore needs a true inverse of the whole transform, not just the opposite
    // scale and angle.
    a->setScale(1.4, 0.7);
    b->setRotation(33);
    b->setScale(0.5);
    root->addChild(a);
    a->addChild(b);
    // The points need not lie inside the node; conversion works for the whole plane.
    for (Vec2 w : {Vec2{0, 0}, Vec2{1000, 700}, Vec2{2048, 1536}}) {
        Vec2 back = b->convertToWorldSpace(b->convertToNodeSpace(w));
        EXPECT_NEAR(back.x, w.x, 1e-9);
        EXPECT_NEAR(back.y, w.y, 1e-9);
    }
    // The anchor point of b lands on its position in a's space.
    Vec2 anchorInA = a->convertToNodeSpace(b->convertToWorldSpace({80, 60}));
    EXPECT_NEAR(anchorInA.x, 90, 1e-9);
    EXPECT_NEAR(anchorInA.y, 258, 1e-9);
}

TEST(Node, ChildrenDrawInZOrderThenOrderOfAddition) {
    auto parent = Node::create();
    std::vector<NodePtr> kids;
    int zs[] = {2, -1, 0, 2, 0, -1};
    for (int i = 0; i < 6; ++i) {
        kids.push_back(Node::create());
        // Each tag is the order of addition, so the lists below read as "which child was added
        // when".
        parent->addChild(kids.back(), zs[i], i);
    }
    std::vector<int> order;
    for (const auto& c : parent->getChildren()) order.push_back(c->getTag());
    // First z -1 with children 1 and 5, then z 0 with 2 and 4, then z 2 with 0 and 3. Equal z
    // keeps the order of addition.
    EXPECT_EQ(order, (std::vector<int>{1, 5, 2, 4, 0, 3}));
    // Changing the z-order of a child already added must sort the list again; child 2 moves from
    // the middle to the end.
    kids[2]->setLocalZOrder(3);
    order.clear();
    for (const auto& c : parent->getChildren()) order.push_back(c->getTag());
    EXPECT_EQ(order, (std::vector<int>{1, 5, 4, 0, 3, 2}));
}

TEST(Node, VisibilityOfAncestorsCounts) {
    auto a = Node::create(), b = Node::create(), c = Node::create();
    a->addChild(b);
    b->addChild(c);
    EXPECT_TRUE(c->isVisibleInTree());
    // Hiding the middle node affects what is below it and leaves its parent alone.
    b->setVisible(false);
    EXPECT_FALSE(c->isVisibleInTree());
    EXPECT_TRUE(a->isVisibleInTree());
}

TEST(Node, OpacityIsClampedAndDoesNotCascade) {
    auto a = Node::create(), b = Node::create();
    a->addChild(b);
    a->setOpacity(300);
    EXPECT_EQ(a->getOpacity(), 255);
    a->setOpacity(-4);
    EXPECT_EQ(a->getOpacity(), 0);
    // The child keeps its own full opacity although its parent is now transparent.
    EXPECT_EQ(b->getOpacity(), 255);
}

// What the next frames draw: not a hidden subtree, nor a transparent sprite that nothing is fading in
// (a rainbow waiting for its tap), though its children still count.
TEST(Node, PicturesOfATreeAreThoseItsNextFramesDraw) {
    // Marks an empty texture as valid, so a sprite counts as having a picture without any file
    // being read. The path is the name that picturesOf reports.
    auto sprite = [](const std::string& path) {
        SpriteFrame f;
        f.texture = std::make_shared<Texture>();
        f.texture->valid = true;
        f.path = path;
        return Sprite::createWithSpriteFrame(f);
    };
    auto root = Node::create();
    auto hidden = sprite("hidden.png"), waiting = sprite("waiting.png"), fading = sprite("fading.png");
    root->addChild(sprite("shown.png"));
    root->addChild(hidden);
    hidden->addChild(sprite("under-hidden.png"));
    hidden->setVisible(false);
    root->addChild(waiting);
    waiting->addChild(sprite("under-transparent.png"));
    waiting->setOpacity(0);
    root->addChild(fading);
    fading->setOpacity(0);
    // This sprite has opacity 0 just like the waiting one; the fade-in it carries is what makes it
    // count as drawn.
    fading->runAction(act::fadeIn(1));

    // The hidden sprite takes its child with it, while the transparent one drops out alone and its
    // child stays.
    const std::vector<std::string> drawn{"shown.png", "under-transparent.png", "fading.png"};
    EXPECT_EQ(picturesOf(*root), drawn);
    const std::vector<std::string> all{"shown.png",          "hidden.png",           "under-hidden.png",
                                       "waiting.png",        "under-transparent.png", "fading.png"};
    // With false nothing is filtered out, and each parent comes before its children.
    EXPECT_EQ(picturesOf(*root, false), all);
}

// A stage with one scene, stepped by hand.
class StageFixture : public ::testing::Test {
protected:
    Stage stage;
    // The fixture keeps its own reference to the scene, so a test that wants to see the scene
    // released has to reset this one first.
    ScenePtr scene = Scene::create();
    void SetUp() override { stage.runWithScene(scene); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) stage.tick(1.0 / 60);
    }
};

TEST_F(StageFixture, ActionsWaitUntilTheirNodeIsOnStage) {
    auto n = Node::create();
    n->runAction(act::moveBy(0.5, {60, 0}));
    frames(10);
    EXPECT_EQ(n->getPositionX(), 0);
    scene->addChild(n);
    // The move still needs its full 0.5 s, 30 frames, because the ten frames before the node was
    // added did not count.
    frames(30);
    EXPECT_NEAR(n->getPositionX(), 60, 1e-9);
}

TEST_F(StageFixture, StopByTagWorksBeforeAndAfterTheNodeEnters) {
    auto n = Node::create();
    auto a = act::repeatForever(act::rotateBy(1, 90));
    a->setTag(1);
    n->runAction(a);
    // The node is not on stage yet, so the action is stopped while still waiting to start.
    n->stopActionByTag(1);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    auto b = act::repeatForever(act::rotateBy(1, 90));
    b->setTag(1);
    n->runAction(b);
    scene->addChild(n);
    frames(30);
    n->stopActionByTag(1);
    double r = n->getRotation();
    frames(30);
    EXPECT_EQ(n->getRotation(), r);
    // Half a second at 90 degrees a second. The second batch of 30 frames must add nothing,
    // although the action repeats forever.
    EXPECT_NEAR(r, 45, 1e-9);
}

TEST_F(StageFixture, AnActionAddedDuringAFrameStartsInTheNextFrame) {
    auto n = Node::create();
    scene->addChild(n);
    auto m = Node::create();
    scene->addChild(m);
    int calls = 0;
    n->runAction(act::callFunc([&] {
        // Added while the frame's actions run: its first step is the next frame.
        m->runAction(act::moveBy(1.0 / 60 * 3, {3, 0}));
        ++calls;
    }));
    frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(m->getPositionX(), 0);
    frames(1);
    // The move covers 3 units in three frames, so one unit after its first step and all 3 after
    // two more frames.
    EXPECT_NEAR(m->getPositionX(), 1, 1e-9);
    frames(2);
    EXPECT_NEAR(m->getPositionX(), 3, 1e-9);
}

TEST_F(StageFixture, NodeRemovingItselfInsideItsCallbackStaysValid) {
    // Watches the node without owning it, to tell when it is really destroyed.
    std::weak_ptr<Node> watch;
    {
        auto n = Sprite::create();
        watch = n;
        auto child = Node::create();
        n->addChild(child);
        child->runAction(act::repeatForever(act::rotateBy(0.1, 10)));
        // The call-back holds a raw pointer on purpose: a shared one would let the node own an
        // action that owns the node, and it would never be released. The move that follows in the
        // sequence must not run once the node has removed itself.
        n->runAction(act::sequence({act::delay(0.1), act::callFunc([raw = n.get()] {
                                        raw->removeFromParent();
                                        // Still usable until the call-back returns.
                                        raw->setPosition(5, 5);
                                        raw->getChildren();
                                    }),
                                    act::moveBy(1, {100, 0})}));
        scene->addChild(n);
    }
    // The delay of 0.1 s ends after about six frames, so ten are enough for the call-back to run
    // and the node to go, along with its child and the child's endless action.
    frames(10);
    EXPECT_TRUE(watch.expired());
    // A further second of frames would show up an action that was still stepping the destroyed
    // nodes.
    frames(60);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(StageFixture, RemoveSelfAndCleanupStopActions) {
    auto n = Node::create();
    auto keep = n;  // someone else still holds it
    n->runAction(act::sequence({act::delay(0.05), act::removeSelf()}));
    n->runAction(act::repeatForever(act::moveBy(0.1, {1, 0})));
    scene->addChild(n);
    frames(10);
    EXPECT_EQ(n->getParent(), nullptr);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    double x = n->getPositionX();
    // Removal has cleared the actions for good, so adding the node again does not resume the
    // endless move.
    scene->addChild(n);
    frames(10);
    EXPECT_EQ(n->getPositionX(), x);
}

TEST_F(StageFixture, ReplacingTheSceneInsideACallbackReleasesTheOldSceneAfterTheFade) {
    std::weak_ptr<Scene> oldScene = scene;
    auto n = Node::create();
    auto next = Scene::create();
    next->setName("next");
    n->runAction(act::callFunc([&] { stage.replaceScene(next, 0.5); }));
    scene->addChild(n);
    // Gives up the fixture's reference; otherwise the old scene could never expire, whatever the
    // stage does.
    scene.reset();
    frames(1);
    EXPECT_TRUE(stage.isInTransition());
    // The new scene already counts as the running one during the fade, while the stage keeps the
    // old one alive.
    EXPECT_EQ(stage.getRunningScene(), next.get());
    EXPECT_FALSE(oldScene.expired());
    // With the first frame this makes 30, exactly the 0.5 s of the fade, after which the old scene
    // must be gone.
    frames(29);
    EXPECT_TRUE(oldScene.expired());
    EXPECT_FALSE(stage.isInTransition());
}

TEST_F(StageFixture, TheNewSceneRunsFromTheStartOfTheFade) {
    auto next = Scene::create();
    auto n = Node::create();
    next->addChild(n);
    n->runAction(act::moveBy(0.5, {30, 0}));
    stage.replaceScene(next, 0.5, Color3B::white());
    frames(15);
    // After 15 frames the fade is halfway, and so is the 0.5 s move: 15 of 30 units.
    EXPECT_NEAR(n->getPositionX(), 15, 1e-9);
}

TEST_F(StageFixture, StoppedStageDoesNotAdvance) {
    auto n = Node::create();
    scene->addChild(n);
    n->runAction(act::moveBy(1, {60, 0}));
    frames(30);
    stage.stopAnimation();
    frames(120);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-9);
    // The 120 ticks made while stopped are not counted as frames, and the move later goes on from
    // 30 without a jump.
    EXPECT_EQ(stage.getFrameCount(), 30u);
    stage.startAnimation();
    frames(30);
    EXPECT_NEAR(n->getPositionX(), 60, 1e-9);
}

TEST_F(StageFixture, PerFrameUpdatesRunAfterActionsAndCanUnscheduleThemselves) {
    auto n = Node::create();
    scene->addChild(n);
    n->runAction(act::moveBy(1, {60, 0}));
    std::vector<double> seen;
    n->scheduleUpdate([&](double dt) {
        seen.push_back(n->getPositionX());
        // Unscheduling from inside the update itself must take effect at once: five frames run,
        // but only three values are recorded.
        if (seen.size() == 3) n->unscheduleUpdate();
    });
    frames(5);
    ASSERT_EQ(seen.size(), 3u);
    // The node moves one unit a frame. Seeing 1 and not 0 in the first update shows that the
    // frame's actions had already run.
    EXPECT_NEAR(seen[0], 1, 1e-9);
    EXPECT_NEAR(seen[2], 3, 1e-9);
}
