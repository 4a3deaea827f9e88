// The application core: the sound setting across launches, shuffle and its reseeding, the spoken
// feedback table, the scene construction, and the launch configuration of the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <cstdlib>
#include <filesystem>

#include "app/SceneCommon.h"
#include "app/SceneFactory.h"
#include "app/Shuffle.h"
#include "app/SoundSetting.h"
#include "engine/core/services.h"
#include "engine/core/stage.h"
#include "test_support.h"
#include "temp_dir.h"

namespace {

// The two brace blocks are two launches over one data directory. The first game object is
// destroyed before the second starts, so the second run has to get its answer from what the first
// one left in that directory. The change must also appear in the trace as exactly one event.
TEST(SoundSetting, AFreshInstallIsOnAndAChoiceIsKeptAcrossLaunches) {
    const TempDir data{"app"};
    ASSERT_FALSE(data.path.empty());
    qa::HeadlessOptions o;
    o.dataDir = data.path.string();
    {
        auto h = startGame("", o);
        EXPECT_TRUE(isSoundOn());
        setSoundOn(false);
        auto ev = h->trace().eventsNamed("setting");
        ASSERT_EQ(ev.size(), 1u);
        EXPECT_EQ(ev[0]["key"], "sound");
        EXPECT_EQ(ev[0]["value"], false);
    }
    {
        auto h = startGame("", o);
        EXPECT_FALSE(isSoundOn());
    }
}

TEST(Shuffle, FewerThanTwoValuesAreLeftAloneWithoutReseeding) {
    // The array has one element, so a count of 0 still passes a valid pointer.
    for (unsigned count : {0u, 1u}) {
        int v[1] = {7};
        // The first draw for seed 99 is noted, then the generator is put back to the same seed. If
        // shuffle reseeded or drew even once, the draw after it would differ.
        srand48(99);
        long expected = lrand48();
        srand48(99);
        shuffle(v, count);
        EXPECT_EQ(lrand48(), expected);
        EXPECT_EQ(v[0], 7);
    }
}

TEST(Shuffle, IsAPermutationAndRepeatsWithinOneSecondOfThePlatformClock) {
    auto h = startGame();  // the platform clock is the run's clock
    int a[27], b[27];
    for (int i = 0; i < 27; ++i) a[i] = b[i] = i;
    shuffle(a, 27);
    // This draw moves the generator on. The second shuffle must therefore reseed with the same
    // value for the next draw to match it again.
    long after = lrand48();
    h->runFor(0.5);
    shuffle(b, 27);
    EXPECT_TRUE(std::equal(a, a + 27, b));
    EXPECT_EQ(lrand48(), after);  // draws after a shuffle continue from its seed
    std::vector<int> sorted(a, a + 27);
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 27; ++i) EXPECT_EQ(sorted[i], i);
    // A shuffle that did nothing would pass the checks above; this one rules it out.
    EXPECT_FALSE(std::is_sorted(a, a + 27));
    h->runFor(1);
    shuffle(b, 27);
    EXPECT_FALSE(std::equal(a, a + 27, b));
}

TEST(Shuffle, FollowsTheUnsignedDivisionRule) {
    // With the generator seeded at 0: j = i + r / (2147483647 / (count - i) + 1) for each i.
    srand48(0);
    // Five values need four draws, as the last one has no choice left. At i = 3 two places remain
    // and the divisor is 2147483647 / 2 + 1 = 1073741824, so a draw below that gives j = 3 and a
    // larger one j = 4. The + 1 keeps the quotient below the number of places left.
    std::vector<long> draws;
    for (int i = 0; i < 4; ++i) draws.push_back(lrand48());
    int expected[5] = {10, 11, 12, 13, 14};
    for (unsigned i = 0; i + 1 < 5; ++i) {
        unsigned j = i + static_cast<unsigned>(draws[i]) / (2147483647u / (5 - i) + 1);
        std::swap(expected[i], expected[j]);
    }
    eng::Services saved = eng::services();
    // A clock fixed at 0 makes shuffle seed with 0, as the expected draws did. The services are
    // global, so the saved copy must go back before another test uses them.
    eng::services().secondsClock = [] { return std::time_t(0); };
    int v[5] = {10, 11, 12, 13, 14};
    shuffle(v, 5);
    eng::services() = saved;
    EXPECT_TRUE(std::equal(v, v + 5, expected));
}

TEST(FeedbackSounds, PlayFromTheirGroupsOnceWithPlainSettings) {
    auto h = startGame();
    FeedbackSounds f;
    f.fill();
    // Whatever startup traced is dropped, so the effects counted below come from the feedback
    // calls.
    h->trace().clear();
    for (int i = 0; i < 40; ++i) {
        f.sTrue();
        f.sFalse();
        f.sAlmost();
    }
    f.sFinish();
    std::set<std::string> heard;
    for (const auto& e : h->trace().eventsNamed("effect")) {
        heard.insert(e["path"].get<std::string>());
        EXPECT_FALSE(e.contains("pitch") || e.contains("pan") || e.contains("gain") || e.contains("loop"));
    }
    const std::set<std::string> all = {"snd/awesome.mp3", "snd/good_job.mp3", "snd/great.mp3", "snd/yeah.mp3",
                                       "snd/oops.mp3", "snd/try_again.mp3", "snd/almost.mp3",
                                       "snd/you're_almost_there.mp3", "snd/you're_on_a_roll.mp3",
                                       "snd/wow_you_did_it.mp3"};
    EXPECT_EQ(heard, all);
    EXPECT_TRUE(eventTimes(*h, "missing").empty());
}

// The counter is static because createSceneOf builds the layer itself and the test never holds it.
struct FailingLayer : GameLayer {
    static int built;
    FailingLayer() { ++built; }
    bool init() override { return false; }
};
int FailingLayer::built = 0;

TEST(SceneFactory, ALayerWhoseInitFailsLeavesAnEmptyNamedScene) {
    auto s = createSceneOf<FailingLayer>("SceneBroken");
    EXPECT_EQ(FailingLayer::built, 1);
    EXPECT_EQ(s->getName(), "SceneBroken");
    EXPECT_EQ(s->getChildrenCount(), 0u);
}

TEST(Launch, ConfiguresTheViewAndRunsTheSplash) {
    auto h = startGame();
    eng::Stage& st = h->stage();
    ASSERT_NE(st.getView(), nullptr);
    EXPECT_EQ(st.getView()->getName(), "Mobbity");
    EXPECT_EQ(st.getView()->getDesignResolutionSize(), eng::Size(2048, 1536));
    EXPECT_EQ(st.getContentScaleFactor(), 1.0);
    EXPECT_FALSE(st.isDisplayStats());
    EXPECT_DOUBLE_EQ(st.getAnimationInterval(), 1.0 / 60);
    EXPECT_EQ(h->scene()->getName(), "SceneSplash");
}

TEST(Launch, TheBackgroundStopsOnlyTheFrameLoop) {
    auto h = startGame();
    h->runFor(1);
    // One second of the splash has run by now, and the music check at the end covers that second
    // as well as the pause and the return.
    h->background();
    EXPECT_FALSE(h->stage().isAnimating());
    h->foreground();
    EXPECT_TRUE(h->stage().isAnimating());
    EXPECT_TRUE(h->trace().eventsNamed("music").empty());
}

}  // namespace
