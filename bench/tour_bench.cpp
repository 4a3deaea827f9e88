// The tour: a child's way through the whole game with every frame drawn offscreen, as the window
// draws it, through the QA harness: splash, menu, the song from the balloon's play button, the
// song's theme grid, one theme, home, then each game of the catalogue in turn and home again. The
// counters are the harness's own frame times (tick plus draw, the GPU finished), the same numbers
// the runner's "frames" event reports; read them beside BM_SdlFloor200Quads, the floor of this
// renderer. Each step checks where the tour stands and stops the benchmark with the reason when a
// tap did not lead where it should.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameHooks.h"
#include "engine/core/node.h"
#include "engine/core/stage.h"
#include "qa/harness.h"
#include "scenes/layouts/CatchLayout.h"
#include "scenes/layouts/ColoringLayout.h"
#include "scenes/layouts/MathLayout.h"
#include "scenes/layouts/MemoryLayout.h"
#include "scenes/layouts/MenuLayout.h"
#include "scenes/layouts/MissingLayout.h"
#include "scenes/layouts/PlayLayout.h"
#include "scenes/layouts/PuzzleLayout.h"
#include "scenes/layouts/SongLayout.h"
#include "scenes/layouts/WhomLayout.h"
#include "bench_world.h"

namespace {

// How long the tour stays in each place, in seconds of the run's clock.
constexpr double kLookAround = 2;
constexpr double kSplashAtMost = 15, kTransitionAtMost = 3;

// Each catalogue game's home button.
eng::Vec2 homeOf(const std::string& scene) {
    if (scene == "SceneMainSong") return song::kHome.position;
    if (scene == "ScenePlay") return play::kHome.position;
    if (scene == "ScenePuzzle") return puzzle::kHome.position;
    if (scene == "SceneColoring") return coloring::kHome.position;
    if (scene == "SceneMissing") return missing::kHome.position;
    if (scene == "SceneMemory") return memory::kHome.position;
    if (scene == "SceneMathFinger") return math::kHome.position;
    if (scene == "SceneCatch") return catching::kHome.position;
    if (scene == "SceneWhomFinger") return whom::kHome.position;
    return {-1, -1};
}

// The middle of the first visible node showing `picture`, in design points.
bool findPicture(const eng::Node& n, const std::string& picture, eng::Vec2& at) {
    if (!n.isVisible()) return false;
    nlohmann::json j = nlohmann::json::object();
    n.describe(j);
    if (j.value("picture", "") == picture) {
        at = n.convertToWorldSpace({n.getContentSize().width / 2, n.getContentSize().height / 2});
        return true;
    }
    for (const auto& child : n.getChildren())
        if (findPicture(*child, picture, at)) return true;
    return false;
}

class Tour {
public:
    explicit Tour(qa::Harness& h) : h_(h) {}
    const std::string& error() const { return error_; }

    // Runs the clock until `scene` runs on its own (its fade over), at most `within` seconds.
    bool reach(const std::string& scene, double within, const std::string& step) {
        const double until = h_.time() + within;
        while (!arrived(scene)) {
            if (h_.time() >= until || h_.ended()) return lost(step + ": " + scene + " not reached, on " + where());
            h_.step();
        }
        return true;
    }
    bool tapTo(eng::Vec2 p, const std::string& scene, const std::string& step) {
        h_.tap(p.x, p.y);
        return reach(scene, kTransitionAtMost, step);
    }
    void stay(double seconds) { h_.runFor(seconds); }
    bool lost(const std::string& why) {
        if (error_.empty()) error_ = why;
        return false;
    }

    bool run() {
        if (!reach("SceneMenu", kSplashAtMost, "the splash")) return false;
        stay(1);
        eng::Vec2 play;
        if (!findPicture(*h_.scene(), menu::kPlayButton.picture, play)) return lost("the menu has no play button");
        if (!tapTo(play, "SceneMainSong", "the balloon's play button")) return false;
        stay(kLookAround);

        h_.tap(song::kGridButton.position.x, song::kGridButton.position.y);
        stay(2.5);  // the grid flies in
        const eng::Scene* before = h_.scene();
        const eng::Vec2 theme = song::gridPosition(4);
        h_.tap(theme.x, theme.y);
        // A theme starts the song over in a scene of its own.
        if (!reach("SceneMainSong", kTransitionAtMost, "a theme") || h_.scene() == before)
            return lost("a theme: the grid did not start the song again");
        stay(kLookAround);
        if (!tapTo(song::kHome.position, "SceneMenu", "home from the song")) return false;

        for (int i = 0; i < menu::kCellCount; ++i) {
            const std::string game = menu::kCatalogue[i].scene;
            stay(0.5);
            // The strip shows three cells; step it until game i is the last of them.
            const int steps = std::max(0, i - (menu::kCellsShown - 1));
            for (int s = 0; s < steps; ++s) {
                h_.tap(menu::kNext.position.x, menu::kNext.position.y);
                stay(menu::kStepSeconds + 0.1);
            }
            const double x = menu::kStripPosition.x + menu::kCellSize.width * (i - steps + 0.5);
            const double y = menu::kStripPosition.y + menu::kCellSize.height / 2;
            if (!tapTo({x, y}, game, "catalogue cell " + std::to_string(i))) return false;
            stay(kLookAround);
            if (!tapTo(homeOf(game), "SceneMenu", "home from " + game)) return false;
        }
        return true;
    }

private:
    bool arrived(const std::string& scene) const {
        return h_.scene() && h_.scene()->getName() == scene && !h_.stage().isInTransition();
    }
    std::string where() const { return h_.scene() ? h_.scene()->getName() : std::string("no scene"); }

    qa::Harness& h_;
    std::string error_;
};

void BM_TourDrawn(benchmark::State& state) {
    eng::SdlVideo video;
    if (!video.ok()) return state.SkipWithError("no offscreen video");
    for (auto _ : state) {
        qa::HeadlessOptions o = benchGameOptions();
        o.keepTrace = false;
        o.strictAssets = true;
        o.draw = true;
        o.width = kBenchWidth;
        o.height = kBenchHeight;
        qa::Harness h(gameHooks(), o);
        if (!h.launch()) return state.SkipWithError(("the game did not start: " + h.launchError()).c_str());
        Tour tour(h);
        if (!tour.run()) return state.SkipWithError(("the tour lost its way at " + tour.error()).c_str());
        if (!h.platform().missingPictures().empty())
            return state.SkipWithError(("missing picture " + h.platform().missingPictures().front()).c_str());
        const eng::FrameStats& f = h.frameStats();
        state.counters["frames"] = double(f.count());
        state.counters["p50_ms"] = f.percentile(50);
        state.counters["p99_ms"] = f.percentile(99);
        state.counters["max_ms"] = f.max();
        // The five slowest frames, where a hitch is to be looked for.
        std::string slowest = "slowest:";
        char ms[32];
        for (const eng::FrameSample& s : f.slowest(5)) {
            std::snprintf(ms, sizeof ms, " %.1f ms", s.ms);
            slowest += " " + s.scene + " frame " + std::to_string(s.frame) + ms + ";";
        }
        state.SetLabel(slowest);
    }
}
BENCHMARK(BM_TourDrawn)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
