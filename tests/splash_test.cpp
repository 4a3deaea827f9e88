// The studio splash on the headless runner: its effects at their times, the landing, the fade to
// the menu, input changing nothing, and the background freezing it.
#include <gtest/gtest.h>

#include "scenes/layouts/SplashLayout.h"
#include "test_support.h"

namespace {

double only(const std::vector<double>& v) {
    EXPECT_EQ(v.size(), 1u);
    return v.empty() ? -1 : v.front();
}

// A stage that starts with its sound plays it on the first step of its new actions, the frame after
// the previous stage ended; with the rounding of each stage's end to a frame, that sound may come up
// to two frames after the ideal time. The fade itself is asked within one frame of 8.23 s.
TEST(Splash, EffectsPlayAtTheirStages) {
    auto h = startGame();
    h->runUntil(9);
    struct Case {
        const char* path;
        std::vector<double> times;
    };
    const Case cases[] = {
        {splash::kFallSound, {1.1}},
        {splash::kMouthSound, {1.45, 1.9, 2.35}},
        {splash::kNameSound, {2.5}},
        {splash::kTailSound, {4.28, 4.58}},
        {splash::kMooSound, {4.58}},
    };
    for (const auto& c : cases) {
        auto t = eventTimes(*h, "effect", "path", c.path);
        ASSERT_EQ(t.size(), c.times.size()) << c.path;
        for (size_t i = 0; i < t.size(); ++i) {
            EXPECT_GE(t[i], c.times[i] - 1e-9) << c.path << " #" << i;
            EXPECT_LE(t[i], c.times[i] + 2 * kOneFrame) << c.path << " #" << i;
        }
    }
    EXPECT_TRUE(h->platform().missingPictures().empty());
    EXPECT_TRUE(eventTimes(*h, "missing").empty());
}

TEST(Splash, TheMascotLandsWithItsBaseAt656AndSquashes) {
    auto h = startGame();
    eng::Node* layer = h->layer();
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->getChildrenCount(), 4u);
    eng::Node* mascot = layer->getChildren()[1].get();
    EXPECT_EQ(mascot->getPositionY(), 1856);
    h->runUntil(1.1);
    EXPECT_NEAR(mascot->getPositionY(), 656, 1e-6);
    EXPECT_NEAR(mascot->getPositionX(), 1024, 1e-9);
    h->runUntil(1.2);
    EXPECT_NEAR(mascot->getScaleX(), 1.4, 1e-6);
    EXPECT_NEAR(mascot->getScaleY(), 0.7, 1e-6);
    h->runUntil(1.3);
    EXPECT_NEAR(mascot->getScaleX(), 1, 1e-6);
    // The words wait hidden until the mouth is done.
    EXPECT_EQ(layer->getChildren()[2]->getScale(), 0);
    EXPECT_EQ(layer->getChildren()[3]->getOpacity(), 0);
    h->runUntil(4.3);
    EXPECT_EQ(layer->getChildren()[2]->getOpacity(), 255);
    EXPECT_NEAR(layer->getChildren()[3]->getScale(), 1, 1e-9);
    EXPECT_NEAR(layer->getChildren()[3]->getRotation(), 0, 1e-9);
}

TEST(Splash, FadesToTheMenuAfterAbout8Point23Seconds) {
    auto h = startGame();
    h->runUntil(10);
    auto tr = h->trace().eventsNamed("transition");
    ASSERT_EQ(tr.size(), 1u);
    EXPECT_EQ(tr[0]["to"], "SceneMenu");
    EXPECT_EQ(tr[0]["duration"], 0.5);
    EXPECT_EQ(tr[0]["color"], "black");
    EXPECT_NEAR(tr[0]["t"].get<double>(), 8.23, kOneFrame);
    EXPECT_NEAR(only(eventTimes(*h, "scene", "name", "SceneMenu")), 8.23, kOneFrame);
    EXPECT_EQ(h->scene()->getName(), "SceneMenu");
    EXPECT_FALSE(h->stage().isInTransition());
}

TEST(Splash, TouchesAndTheBackKeyChangeNothing) {
    auto quiet = startGame();
    auto busy = startGame();
    for (double t = 0.25; t < 8.2; t += 0.25) {  // the splash only, not the menu after it
        quiet->runUntil(t);
        busy->runUntil(t);
        busy->tap(1024, 800);
        busy->keyBack();
        quiet->step();
    }
    quiet->runUntil(9.5);
    busy->runUntil(9.5);
    auto strip = [](const eng::Trace& tr) {
        std::vector<nlohmann::json> out;
        for (auto e : tr.events()) out.push_back(e);
        return out;
    };
    EXPECT_EQ(strip(quiet->trace()), strip(busy->trace()));
}

TEST(Splash, TwoSecondsInTheBackgroundMoveTheFadeTwoSecondsLater) {
    auto h = startGame();
    h->runUntil(3);
    eng::Node* head = h->layer()->getChildren()[1]->getChildren()[3].get();
    double frameAt3 = h->frame();
    h->background();
    h->runUntil(5);
    EXPECT_EQ(h->frame(), frameAt3);  // the stage did not run
    h->foreground();
    h->runUntil(12);
    auto tr = h->trace().eventsNamed("transition");
    ASSERT_EQ(tr.size(), 1u);
    EXPECT_NEAR(tr[0]["t"].get<double>(), 10.23, kOneFrame);
    EXPECT_NEAR(tr[0]["frame"].get<double>(), 494, 1);
    (void)head;
}

TEST(Splash, DumpShowsTheSceneGraphWithPicturesAndGlobals) {
    auto h = startGame();
    h->runUntil(2);
    auto d = h->dump();
    EXPECT_NEAR(d["t"].get<double>(), 2, 1e-9);
    EXPECT_EQ(d["frame"], 120);
    EXPECT_EQ(d["globals"]["IDX_FINGER"], nlohmann::json::array({0, 0, 0, 0, 0}));
    EXPECT_EQ(d["globals"]["MAIN_SONG"], 0);
    const auto& layer = d["scene"]["children"][0];
    EXPECT_EQ(layer["class"], "SceneSplash");
    EXPECT_EQ(layer["children"][0]["picture"], splash::kBackground.picture);
    const auto& mascot = layer["children"][1];
    EXPECT_EQ(mascot["size"], nlohmann::json::array({600, 500}));
    ASSERT_EQ(mascot["children"].size(), size_t(splash::PARTS));
    for (int i = 0; i < splash::PARTS; ++i) {
        const auto& part = mascot["children"][i];
        const layout::Sprite& row = splash::kParts[i];
        EXPECT_EQ(part["picture"], row.picture) << i;
        EXPECT_EQ(part["pos"], nlohmann::json::array({row.position.x, row.position.y})) << i;
        EXPECT_EQ(part["anchor"], nlohmann::json::array({row.anchor.x, row.anchor.y})) << i;
    }
    // The mouth is mid-way through its three openings: one untagged action running.
    EXPECT_EQ(mascot["children"][1]["actions"], nlohmann::json::array({-1}));
}

}  // namespace
