// Timed actions on a stage ticked at exactly 1/60 s: each family's values at its start, middle and
// end, relative motion stacking, the ease curves, jumps, frame animation, leftover time through
// sequences and spawns, repeats, and call-backs that stop or remove what is running them.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/actions/actions.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/core/stage.h"

using namespace eng;

namespace {

constexpr double kFrame = 1.0 / 60;

// One running scene; nodes added to it are stepped by the stage, the way the game steps them.
class Actions : public ::testing::Test {
protected:
    Stage stage;
    ScenePtr scene = Scene::create();
    int frame = 0;

    void SetUp() override { stage.runWithScene(scene); }

    template <class T = Node>
    std::shared_ptr<T> add(Vec2 pos = {}) {
        auto n = std::make_shared<T>();
        n->setPosition(pos);
        scene->addChild(n);
        return n;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            stage.tick(kFrame);
            ++frame;
        }
    }
    void runTo(int f) { frames(f - frame); }
};

using Values = std::vector<double>;
Values posOf(const Node& n) { return {n.getPositionX(), n.getPositionY()}; }

void expectValues(const Values& got, const Values& want, const std::string& where) {
    ASSERT_EQ(got.size(), want.size()) << where;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << where << " [" << i << "]";
}

}  // namespace

// Every one-second action: its value before the first step, at frame 30 and at frame 60, where it
// ends (still running on frame 59).
TEST_F(Actions, EachFamilyAtStartMiddleAndEnd) {
    struct Case {
        const char* name;
        std::function<void(Node&)> setup;
        std::function<IntervalPtr()> make;
        std::function<Values(const Node&)> probe;
        Values start, middle, end;
    };
    auto rot = [](const Node& n) { return Values{n.getRotation()}; };
    auto scale = [](const Node& n) { return Values{n.getScaleX(), n.getScaleY()}; };
    auto opacity = [](const Node& n) { return Values{double(n.getOpacity())}; };
    auto color = [](const Node& n) {
        Color3B c = n.getColor();
        return Values{double(c.r), double(c.g), double(c.b)};
    };
    auto at = [](Vec2 p) { return [p](Node& n) { n.setPosition(p); }; };
    const Case cases[] = {
        {"moveBy", at({10, 20}), [] { return act::moveBy(1, {60, -30}); }, posOf, {10, 20}, {40, 5}, {70, -10}},
        {"moveTo", at({10, 20}), [] { return act::moveTo(1, {70, -10}); }, posOf, {10, 20}, {40, 5}, {70, -10}},
        {"rotateBy", [](Node& n) { n.setRotation(30); }, [] { return act::rotateBy(1, 90); }, rot, {30}, {75}, {120}},
        {"rotateTo", [](Node& n) { n.setRotation(30); }, [] { return act::rotateTo(1, -90); }, rot, {30}, {-30}, {-90}},
        {"scaleTo", [](Node&) {}, [] { return act::scaleTo(1, 3); }, scale, {1, 1}, {2, 2}, {3, 3}},
        {"scaleTo xy", [](Node&) {}, [] { return act::scaleTo(1, 2, 0.5); }, scale, {1, 1}, {1.5, 0.75}, {2, 0.5}},
        {"scaleBy", [](Node& n) { n.setScale(2); }, [] { return act::scaleBy(1, 3); }, scale, {2, 2}, {4, 4}, {6, 6}},
        {"scaleBy xy", [](Node& n) { n.setScale(2); }, [] { return act::scaleBy(1, 2, 0.5); }, scale,
         {2, 2}, {3, 1.5}, {4, 1}},
        {"fadeIn", [](Node& n) { n.setOpacity(55); }, [] { return act::fadeIn(1); }, opacity, {55}, {155}, {255}},
        {"fadeOut", [](Node& n) { n.setOpacity(200); }, [] { return act::fadeOut(1); }, opacity, {200}, {100}, {0}},
        {"fadeTo", [](Node&) {}, [] { return act::fadeTo(1, 55); }, opacity, {255}, {155}, {55}},
        {"tintTo", [](Node&) {}, [] { return act::tintTo(1, 55, 155, 255); }, color,
         {255, 255, 255}, {155, 205, 255}, {55, 155, 255}},
        {"delay", at({10, 20}), [] { return act::delay(1); }, posOf, {10, 20}, {10, 20}, {10, 20}},
    };
    for (const auto& c : cases) {
        auto n = add();
        c.setup(*n);
        const int begin = frame;
        n->runAction(c.make());
        expectValues(c.probe(*n), c.start, std::string(c.name) + " start");
        runTo(begin + 30);
        expectValues(c.probe(*n), c.middle, std::string(c.name) + " middle");
        runTo(begin + 59);
        EXPECT_EQ(n->getNumberOfRunningActions(), 1u) << c.name;
        runTo(begin + 60);
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u) << c.name;
        expectValues(c.probe(*n), c.end, std::string(c.name) + " end");
        n->removeFromParent();
    }
}

TEST_F(Actions, RelativeMotionStacksAndKeepsChangesMadeByOthers) {
    // Two moves on one node add up.
    auto a = add({10, 10});
    a->runAction(act::moveBy(1, {100, 0}));
    a->runAction(act::moveBy(0.5, {0, 50}));
    a->runAction(act::moveBy(1, {20, 0}));
    // Rotate-by plus rotate-by.
    auto r = add();
    r->runAction(act::rotateBy(1, 90));
    r->runAction(act::rotateBy(0.5, -30));
    // A move-to whose node is set somewhere else half way keeps that jump and adds the rest of its
    // change; so does a move-by against a place() from another action.
    auto t = add();
    t->runAction(act::moveTo(1, {100, 40}));
    auto p = add();
    p->runAction(act::moveBy(1, {60, 0}));
    p->runAction(act::sequence({act::delay(0.5), act::place({500, 7})}));
    // Absolute actions are not stacked: rotate-to lands on its target whatever happened meanwhile.
    auto abs = add();
    abs->runAction(act::rotateTo(1, 45));

    frames(30);
    expectValues(posOf(*a), {70, 60}, "two moves half way");
    EXPECT_NEAR(r->getRotation(), 15, 1e-9);
    expectValues(posOf(*t), {50, 20}, "move-to half way");
    t->setPosition(1050, 20);
    abs->setRotation(1000);
    frames(1);
    // The next step adds one frame of motion to the new position, no snap back.
    expectValues(posOf(*t), {1050 + 100.0 / 60, 20 + 40.0 / 60}, "move-to after a set");
    expectValues(posOf(*p), {500 + 1, 7}, "move-by after a place");
    frames(29);
    expectValues(posOf(*a), {130, 60}, "two moves at the end");
    EXPECT_NEAR(r->getRotation(), 60, 1e-9);
    expectValues(posOf(*t), {1100, 40}, "move-to at the end");
    expectValues(posOf(*p), {530, 7}, "move-by at the end");
    EXPECT_EQ(abs->getRotation(), 45);
}

// Undisturbed, relative actions land bit for bit: a fallen apple's 1 degree survives six small turns
// and the -to forms hit their target exactly.
TEST_F(Actions, UndisturbedActionsLandExactly) {
    auto apple = add();
    apple->setRotation(1);
    std::vector<ActionPtr> turns;
    for (int i = 0; i < 6; ++i) turns.push_back(act::rotateBy(0.1, i % 2 ? -5 : 5));
    apple->runAction(act::sequence(turns));
    // 0.7 + (0.1 − 0.7) is not 0.1 in doubles.
    auto m = add({0.7, 0.7});
    m->runAction(act::moveTo(0.7, {0.1, 0.1}));
    auto j = add({0.7, 0.7});
    j->runAction(act::jumpTo(0.7, {0.1, 0.1}, 33, 3));
    frames(42);
    EXPECT_EQ(apple->getRotation(), 1);
    EXPECT_EQ(m->getPosition(), Vec2(0.1, 0.1));
    EXPECT_EQ(j->getPosition(), Vec2(0.1, 0.1));
}

TEST_F(Actions, JumpFollowsItsArcFormula) {
    struct Case {
        const char* name;
        std::function<IntervalPtr()> make;
        Vec2 start;
        std::vector<std::pair<int, Vec2>> at;  // frame, position
    };
    const Case cases[] = {
        // jumpBy(1, (120, 60), 50, 3): t = 1/4 is 3/4 into the first hop, t = 1/6 half way through it.
        {"three hops", [] { return act::jumpBy(1, {120, 60}, 50, 3); }, {10, 20},
         {{10, {30, 80}}, {15, {40, 72.5}}, {20, {50, 40}}, {60, {130, 80}}}},
        {"jump to", [] { return act::jumpTo(1, {200, 20}, 40, 2); }, {0, 20},
         {{15, {50, 60}}, {30, {100, 20}}, {45, {150, 60}}, {60, {200, 20}}}},
        // One hop in place, as an apple does after its fall.
        {"in place", [] { return act::jumpBy(0.4, {0, 0}, 30, 1); }, {5, 5},
         {{6, {5, 27.5}}, {12, {5, 35}}, {24, {5, 5}}}},
    };
    for (const auto& c : cases) {
        auto n = add(c.start);
        const int begin = frame;
        n->runAction(c.make());
        for (const auto& [f, want] : c.at) {
            runTo(begin + f);
            expectValues(posOf(*n), {want.x, want.y}, std::string(c.name) + " frame " + std::to_string(f));
        }
        n->removeFromParent();
    }
}

// Each ease reshapes a one-second move of 1000 points; the node's x shows the eased progress at
// t = 0.25, 0.5, 0.75 and 1.
TEST_F(Actions, EasesReshapeProgress) {
    struct Case {
        const char* name;
        std::function<IntervalPtr(IntervalPtr)> ease;
        double at[4];
    };
    const Case cases[] = {
        {"in 2", [](IntervalPtr a) { return act::easeIn(a, 2); }, {0.0625, 0.25, 0.5625, 1}},
        {"in 0.5", [](IntervalPtr a) { return act::easeIn(a, 0.5); }, {0.5, 0.7071067811865475, 0.8660254037844386, 1}},
        {"out 2", [](IntervalPtr a) { return act::easeOut(a, 2); }, {0.5, 0.7071067811865475, 0.8660254037844386, 1}},
        {"out 0.5", [](IntervalPtr a) { return act::easeOut(a, 0.5); }, {0.0625, 0.25, 0.5625, 1}},
        {"back in", [](IntervalPtr a) { return act::easeBackIn(a); }, {-0.0641365625, -0.0876975, 0.1825903125, 1}},
        {"back out", [](IntervalPtr a) { return act::easeBackOut(a); }, {0.8174096875, 1.0876975, 1.0641365625, 1}},
    };
    for (const auto& c : cases) {
        auto n = add({7, 0});
        const int begin = frame;
        n->runAction(c.ease(act::moveBy(1, {1000, 0})));
        for (int q = 0; q < 4; ++q) {
            runTo(begin + 15 * (q + 1));
            EXPECT_NEAR(n->getPositionX(), 7 + 1000 * c.at[q], 1e-6) << c.name << " at t=" << 0.25 * (q + 1);
        }
        // Relative motion under an overshooting ease comes back exactly.
        EXPECT_EQ(n->getPositionX(), 1007) << c.name;
        n->removeFromParent();
    }
}

// Sequence and spawn under an ease seek through their children by the eased time.
TEST_F(Actions, EasedCompositesSeekThroughTheirChildren) {
    auto s = add();
    std::vector<int> calls;
    s->runAction(act::easeIn(act::sequence({act::callFunc([&] { calls.push_back(frame + 1); }),
                                            act::moveBy(0.5, {100, 0}), act::moveBy(0.5, {0, 100}),
                                            act::callFunc([&] { calls.push_back(frame + 1); })}),
                             2));
    auto p = add();
    p->runAction(act::easeOut(act::spawn({act::moveBy(1, {100, 0}), act::rotateBy(0.5, 90)}), 0.5));
    // A back-out over a sequence overshoots in its last child and lands exactly.
    auto b = add({3, 3});
    b->runAction(act::easeBackOut(act::sequence({act::moveBy(0.5, {0, 40}), act::moveBy(0.5, {100, 0})})));
    // A child boundary inside an eased sequence is reached on its frame, as in a stepped one.
    auto linear = add();
    int boundary = 0;
    linear->runAction(act::easeIn(act::sequence({act::delay(0.1), act::callFunc([&] { boundary = frame + 1; }),
                                                 act::delay(0.1)}),
                                  1));
    double furthest = 0;

    runTo(30);  // eased time 0.25: half through the first move
    expectValues(posOf(*s), {50, 0}, "sequence at 0.5");
    expectValues(posOf(*p), {25, 0}, "spawn at 0.5");
    EXPECT_NEAR(p->getRotation(), 45, 1e-9);
    runTo(45);  // eased time 0.5625: the second move is 1/8 done; the short spawn child has ended
    expectValues(posOf(*s), {100, 12.5}, "sequence at 0.75");
    expectValues(posOf(*p), {56.25, 0}, "spawn at 0.75");
    EXPECT_NEAR(p->getRotation(), 90, 1e-9);
    while (frame < 60) {
        frames(1);
        furthest = std::max(furthest, b->getPositionX());
    }
    expectValues(posOf(*s), {100, 100}, "sequence at the end");
    EXPECT_EQ(calls, (std::vector<int>{1, 60}));
    EXPECT_EQ(boundary, 6);
    EXPECT_EQ(p->getPosition(), Vec2(100, 0));
    EXPECT_GT(furthest, 103 + 5);
    EXPECT_EQ(b->getPosition(), Vec2(103, 43));
}

TEST_F(Actions, AnimateShowsFrameIFromIOverNAndHoldsTheLast) {
    std::vector<SpriteFrame> list;
    for (int i = 0; i < 4; ++i) list.push_back({nullptr, Rect(0, 0, 10 + i, 10), "f" + std::to_string(i)});
    auto s = add<Sprite>();
    s->runAction(act::sequence({act::animate(list, 0.1), act::delay(0.5), act::animate(list, 0.1)}));
    // 0.1 s a frame: frame i from frame 6i of the clock.
    const std::pair<int, const char*> shown[] = {{1, "f0"},  {5, "f0"},  {6, "f1"},  {11, "f1"}, {12, "f2"},
                                                 {17, "f2"}, {18, "f3"}, {24, "f3"}, {53, "f3"}, {54, "f0"},
                                                 {60, "f1"}, {78, "f3"}, {200, "f3"}};
    for (auto [f, path] : shown) {
        runTo(f);
        EXPECT_EQ(s->getSpriteFrame().path, path) << "frame " << f;
    }
    EXPECT_EQ(s->getContentSize().width, 13);
    // On a node that is not a sprite it does nothing and still takes its time.
    auto plain = add();
    plain->runAction(act::sequence({act::animate(list, 0.1), act::moveBy(0, {1, 0})}));
    frames(23);
    EXPECT_EQ(plain->getPositionX(), 0);
    frames(1);
    EXPECT_EQ(plain->getPositionX(), 1);
}

TEST_F(Actions, InstantActionsApplyOnTheirFirstStep) {
    auto s = add<Sprite>();
    auto plain = add();
    s->runAction(act::sequence({act::hide(), act::place({12, 34}), act::flipX(true)}));
    plain->runAction(act::sequence({act::hide(), act::show(), act::flipX(true), act::place({5, 6})}));
    EXPECT_TRUE(s->isVisible());
    frames(1);
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(s->getPosition(), Vec2(12, 34));
    EXPECT_TRUE(s->isFlippedX());
    EXPECT_TRUE(plain->isVisible());
    EXPECT_EQ(plain->getPosition(), Vec2(5, 6));
    EXPECT_EQ(s->getNumberOfRunningActions() + plain->getNumberOfRunningActions(), 0u);
    s->runAction(act::sequence({act::delay(0.1), act::flipX(false), act::show()}));
    frames(5);
    EXPECT_TRUE(s->isFlippedX());
    frames(1);
    EXPECT_FALSE(s->isFlippedX());
    EXPECT_TRUE(s->isVisible());
}

// Leftover time goes straight to the next action: long timelines land on the frame their clock
// reaches, and instant actions in between take no time.
TEST_F(Actions, SequencesHandOnLeftoverTime) {
    // A 64.5 s timeline of pieces that do not fall on frame boundaries.
    auto song = add();
    std::vector<ActionPtr> timeline;
    for (int i = 0; i < 16; ++i)
        for (double d : {2.3, 0.45, 1.25}) timeline.push_back(act::delay(d));
    timeline.push_back(act::delay(0.5));
    int fired = 0;
    timeline.push_back(act::callFunc([&] { fired = frame + 1; }));
    song->runAction(act::sequence(timeline));

    // Seventy pieces of 1/7 s: piece k ends on the first frame at or after k/7 s, none drifts.
    auto sevenths = add();
    std::vector<ActionPtr> pieces;
    std::vector<int> ends;
    for (int k = 1; k <= 70; ++k) {
        pieces.push_back(act::delay(1.0 / 7));
        pieces.push_back(act::callFunc([&] { ends.push_back(frame + 1); }));
    }
    sevenths->runAction(act::sequence(pieces));

    // Two call-backs and a move after half a second: the calls share frame 30, the move ends on 60.
    auto m = add();
    std::vector<int> calls;
    m->runAction(act::sequence({act::delay(0.5), act::callFunc([&] { calls.push_back(frame + 1); }),
                                act::callFunc([&] { calls.push_back(frame + 1); }), act::moveBy(0.5, {60, 0})}));
    runTo(59);
    EXPECT_LT(m->getPositionX(), 60);
    runTo(60);
    EXPECT_EQ(m->getPositionX(), 60);
    EXPECT_EQ(calls, (std::vector<int>{30, 30}));

    runTo(4000);
    EXPECT_NEAR(fired, 3870, 1);
    ASSERT_EQ(ends.size(), 70u);
    for (int k = 1; k <= 70; ++k) EXPECT_EQ(ends[k - 1], (60 * k + 6) / 7) << "piece " << k;
}

TEST_F(Actions, SpawnEndsWithItsLongestChildAndHandsOnWhatItLeft) {
    auto n = add();
    // The longest child ends half way through frame 32; the move after it gets the other half.
    n->runAction(act::sequence({act::spawn({act::delay(0.3), act::rotateBy(0.525, 90), act::moveBy(0.1, {0, 10})}),
                                act::moveBy(0.475, {45, 0})}));
    runTo(6);
    EXPECT_EQ(n->getPositionY(), 10);
    runTo(31);
    EXPECT_LT(n->getRotation(), 90);
    runTo(32);
    EXPECT_EQ(n->getRotation(), 90);
    EXPECT_NEAR(n->getPositionX(), 45 * (0.5 / 60) / 0.475, 1e-9);
    runTo(59);
    EXPECT_LT(n->getPositionX(), 45);
    runTo(60);
    EXPECT_EQ(n->getPositionX(), 45);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, RepeatRunsItsCountAndAnInstantOneOncePerFrame) {
    auto n = add();
    int ticks = 0, instant = 0, forever = 0;
    n->runAction(act::repeat(act::sequence({act::callFunc([&] { ++ticks; }), act::delay(0.1)}), 5));
    n->runAction(act::sequence({act::repeat(act::moveBy(0.2, {10, 0}), 3), act::moveBy(0.1, {0, 10})}));
    n->runAction(act::repeat(act::callFunc([&] { ++instant; }), 4));
    n->runAction(act::repeatForever(act::callFunc([&] { ++forever; })));
    n->runAction(act::repeat(act::moveBy(1, {0, 1000}), 0));
    frames(1);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(instant, 1);
    EXPECT_EQ(forever, 1);
    runTo(29);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(instant, 4);
    EXPECT_EQ(forever, 29);
    EXPECT_NEAR(n->getPositionX(), 29 * 10.0 / 12, 1e-9);
    runTo(36);
    EXPECT_EQ(n->getPositionX(), 30);
    runTo(42);
    EXPECT_EQ(n->getPosition(), Vec2(30, 10));
    runTo(120);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);  // only the endless one
}

// A puppet's nod repeated forever is back at its start angle every 2 s.
TEST_F(Actions, RepeatForeverNodReturnsToItsStartEveryCycle) {
    auto head = add();
    head->setRotation(5);
    head->runAction(
        act::repeatForever(act::sequence({act::rotateBy(0.5, 10), act::rotateBy(1, -20), act::rotateBy(0.5, 10)})));
    for (int cycle = 1; cycle <= 10; ++cycle) {
        runTo(120 * (cycle - 1) + 30);
        EXPECT_NEAR(head->getRotation(), 15, 1e-9) << "cycle " << cycle;
        runTo(120 * (cycle - 1) + 90);
        EXPECT_NEAR(head->getRotation(), -5, 1e-9) << "cycle " << cycle;
        runTo(120 * cycle);
        EXPECT_NEAR(head->getRotation(), 5, 1e-9) << "cycle " << cycle;
    }
}

// A call-back deep inside a running composite stops it, stops all its node's actions or removes its
// node; nothing after it in the composite runs, and a removed node is released once the frame is
// over. Checked with the composite stepped and with it seeked under an ease.
TEST_F(Actions, CallbacksThatStopOrRemoveTheirOwnComposite) {
    enum class Ends { Own, All, Node };
    struct Case {
        const char* name;
        std::function<ActionPtr(Node* self, const ActionPtr* outer)> trigger;
        Ends ends;
    };
    const Case cases[] = {
        {"stop own sequence",
         [](Node* n, const ActionPtr* outer) { return act::callFunc([=] { n->stopAction(*outer); }); }, Ends::Own},
        {"stop all actions", [](Node* n, const ActionPtr*) { return act::callFunc([=] { n->stopAllActions(); }); },
         Ends::All},
        {"remove self", [](Node*, const ActionPtr*) { return act::removeSelf(); }, Ends::Node},
        {"remove by hand", [](Node* n, const ActionPtr*) {
             return act::callFunc([=] {
                 n->removeFromParent();
                 n->setPosition(-1, -1);  // still valid until the call-back returns
                 n->setPosition(0, 0);
             });
         },
         Ends::Node},
    };
    for (bool eased : {false, true}) {
        for (const auto& c : cases) {
            const std::string name = std::string(c.name) + (eased ? " (eased)" : "");
            std::weak_ptr<Node> watch;
            bool tripped = false;
            auto n = add();
            watch = n;
            ActionPtr outer;
            // The trigger sits before a move inside a spawn inside a sequence inside the outer action.
            // The delay ends half way through frame 6, so the move would get half a frame there.
            IntervalPtr body = act::sequence(
                {act::delay(5.5 * kFrame), act::spawn({c.trigger(n.get(), &outer), act::moveBy(0.1, {100, 0})}),
                 act::callFunc([&] { tripped = true; })});
            outer = eased ? ActionPtr(act::easeIn(body, 1)) : act::repeatForever(body);
            n->runAction(outer);
            n->runAction(act::rotateBy(1, 60));
            n.reset();  // the scene holds it now
            const int begin = frame;
            runTo(begin + 6);
            {
                auto alive = watch.lock();
                if (c.ends == Ends::Node) {
                    EXPECT_FALSE(alive) << name;
                } else {
                    ASSERT_TRUE(alive) << name;
                    EXPECT_EQ(alive->getPositionX(), 0) << name;
                    // Stopping all actions also ends the turn before it steps in this frame.
                    EXPECT_NEAR(alive->getRotation(), c.ends == Ends::Own ? 6 : 5, 1e-9) << name;
                }
            }
            runTo(begin + 60);
            EXPECT_FALSE(tripped) << name;
            if (auto alive = watch.lock()) {
                EXPECT_EQ(alive->getPositionX(), 0) << name;
                EXPECT_NEAR(alive->getRotation(), c.ends == Ends::Own ? 60 : 5, 1e-9) << name;
                EXPECT_EQ(alive->getNumberOfRunningActions(), 0u) << name;
                alive->removeFromParent();
            }
        }
    }
}

// Actions added by a call-back while the node steps its actions start in the next frame, even on
// the node that is stepping.
TEST_F(Actions, AnActionAddedDuringAStepWaitsForTheNextFrame) {
    auto n = add();
    n->runAction(act::callFunc([raw = n.get()] {
        raw->runAction(act::moveBy(3 * kFrame, {3, 0}));
        raw->runAction(act::callFunc([raw] { raw->setPositionY(raw->getPositionY() + 1); }));
    }));
    frames(1);
    EXPECT_EQ(n->getPosition(), Vec2(0, 0));
    EXPECT_EQ(n->getNumberOfRunningActions(), 2u);
    frames(1);
    expectValues(posOf(*n), {1, 1}, "next frame");
    frames(2);
    expectValues(posOf(*n), {3, 1}, "move done");
}
