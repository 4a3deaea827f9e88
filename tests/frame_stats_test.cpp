// Frame times: the percentiles, the slowest frames and the summary of eng::FrameStats, and the
// harness that fills one per run while it streams its trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <numeric>
#include <random>

#include "engine/core/frame_stats.h"
#include "temp_dir.h"
#include "test_support.h"

namespace {

// Nearest rank takes the value at position ceil(p/100 * n) of the sorted times, with no
// interpolation. With the values 1 to 100, p1.5 gives rank 2 and p99.5 gives rank 100. Rank 0 is
// raised to 1, so p0, negative and NaN requests yield the smallest value, and requests over 100
// yield the largest.
TEST(FrameStats, PercentilesAreNearestRankOverEveryFrame) {
    eng::FrameStats st;
    std::vector<int> ms(100);
    std::iota(ms.begin(), ms.end(), 1);
    // The times go in unsorted, so the percentiles cannot lean on insertion order; the fixed seed
    // repeats the same order on each run.
    std::shuffle(ms.begin(), ms.end(), std::mt19937(7));
    for (int v : ms) st.add(v, "S", static_cast<unsigned long long>(v));
    EXPECT_EQ(st.count(), 100u);
    const std::pair<double, double> cases[] = {{0, 1}, {1, 1}, {1.5, 2}, {50, 50}, {99, 99}, {99.5, 100}, {100, 100},
                                               {-5, 1}, {250, 100}, {std::nan(""), 1}};
    for (auto [p, want] : cases) EXPECT_EQ(st.percentile(p), want) << "p" << p;
    EXPECT_EQ(st.max(), 100);
    st.add(0.5, "S", 101);  // added after a percentile was asked
    EXPECT_EQ(st.percentile(0), 0.5);
    // Now n is 101 and the rank is ceil(50.5) = 51; with 0.5 in front, the 51st value is 50.
    EXPECT_EQ(st.percentile(50), 50);

    eng::FrameStats one;
    one.add(7, "S", 1);
    EXPECT_EQ(one.percentile(50), 7);
    EXPECT_EQ(one.percentile(99), 7);
}

TEST(FrameStats, KeepsTheSlowestFramesInFullEarlierFirstOnATie) {
    // Room for three: 9 (frame 2), 9 (frame 4) and 5 (frame 3). Frame 6 also took 5 ms but came
    // later, so it does not displace frame 3.
    eng::FrameStats st(3);
    const std::tuple<double, const char*, unsigned long long> frames[] = {
        {2, "A", 1}, {9, "A", 2}, {5, "B", 3}, {9, "B", 4}, {1, "B", 5}, {5, "C", 6}, {-3, "C", 7},
        {std::numeric_limits<double>::infinity(), "C", 8}};
    for (auto [ms, scene, frame] : frames) st.add(ms, scene, frame);
    auto slow = st.slowest(10);
    ASSERT_EQ(slow.size(), 3u);  // no more than kept
    EXPECT_EQ(slow[0].frame, 2u);
    EXPECT_EQ(slow[1].frame, 4u);
    EXPECT_EQ(slow[1].scene, "B");
    EXPECT_EQ(slow[2].frame, 3u);
    EXPECT_EQ(slow[2].ms, 5);
    EXPECT_EQ(st.slowest(1).size(), 1u);
    EXPECT_EQ(st.max(), 9);              // a broken duration counts as 0
    EXPECT_EQ(st.percentile(0), 0);

    const nlohmann::json j = st.summary();
    EXPECT_EQ(j["count"], 8);
    EXPECT_EQ(j["max"], 9.0);
    // The negative and infinite durations stay in the count as zeros: sorted 0, 0, 1, 2, 5, 5, 9,
    // 9, rank ceil(4) = 4 gives 2.
    EXPECT_EQ(j["p50"], 2.0);
    ASSERT_EQ(j["slowest"].size(), 3u);
    EXPECT_EQ(j["slowest"][1], (nlohmann::json{{"ms", 9.0}, {"scene", "B"}, {"frame", 4}}));
}

TEST(FrameStats, NoFramesSummariseAsZeros) {
    eng::FrameStats st;
    EXPECT_EQ(st.summary(), (nlohmann::json{{"count", 0}, {"p50", 0.0}, {"p99", 0.0}, {"max", 0.0},
                                            {"slowest", nlohmann::json::array()}}));
    st.add(3, "S", 1);
    // Clearing must empty the list of slowest frames as well as the count.
    st.clear();
    EXPECT_EQ(st.count(), 0u);
    EXPECT_TRUE(st.slowest(5).empty());
}

// A harness that streams its trace keeps none of it, and times every frame the stage ticked.
TEST(HarnessFrames, StreamingKeepsNoEventsAndTheBackgroundIsNotAFrame) {
    // Declared before the harness, so it is destroyed after it and the folder outlives the stream
    // writing there.
    const TempDir tmp{"frames"};
    qa::HeadlessOptions o;
    o.tracePath = tmp / "t.jsonl";
    o.keepTrace = false;
    auto h = startGame("SceneMenu", o);
    h->runFor(1);
    h->background();
    h->runFor(1);
    h->foreground();
    h->runFor(0.5);
    ASSERT_TRUE(h->endTrace()) << h->trace().error();
    EXPECT_TRUE(h->trace().events().empty());
    // 60 frames a second: 60 before the background and 30 after it; the second spent in the
    // background adds none.
    EXPECT_EQ(h->frameStats().count(), 90u);
    EXPECT_EQ(h->frameStats().slowest(1).at(0).scene, "SceneMenu");

    std::ifstream f(tmp / "t.jsonl");
    std::vector<std::string> names;
    // A line that is not JSON, or has no "ev" string, throws here and fails the test.
    for (std::string line; std::getline(f, line);) names.push_back(nlohmann::json::parse(line)["ev"]);
    // Stops the test before the index size() - 2 below could wrap around on a short trace.
    ASSERT_GE(names.size(), 3u);
    EXPECT_NE(std::find(names.begin(), names.end(), "scene"), names.end());
    EXPECT_EQ(names[names.size() - 2], "exit");
    EXPECT_EQ(names.back(), "frames");
}

}  // namespace
