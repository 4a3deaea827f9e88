// Pictures decoded ahead of their first draw: the worker's hand-over (finished, being decoded,
// still queued), the texture cache's prefetching and release, and the game's scene changes drawn
// frame by frame, which must decode nothing on the frame thread and draw and trace exactly what a
// run without prefetching does.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "app/GlobalVar.h"
#include "app/SceneRegistry.h"
#include "engine/core/scene_pictures.h"
#include "engine/core/stage.h"
#include "engine/render/picture_loader.h"
#include "engine/render/sdl_renderer.h"
#include "scenes/SceneGallery.h"
#include "scenes/layouts/GalleryLayout.h"
#include "scenes/layouts/MenuLayout.h"
#include "scenes/layouts/SplashLayout.h"
#include "scenes/layouts/SongLayout.h"
#include "scenes/layouts/PuzzleLayout.h"
#include "temp_dir.h"
#include "test_support.h"

using namespace eng;

namespace {

// A decode that holds each file until the test lets it go, and draws nothing: an n x n picture
// for a file named "<n>", a failure for any other.
struct Gate {
    std::mutex m;
    std::condition_variable cv;
    std::set<std::string> open;
    std::vector<std::string> started;

    void let(const std::string& f) {
        std::lock_guard<std::mutex> lock(m);
        open.insert(f);
        cv.notify_all();
    }
    void waitStarted(const std::string& f) {
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [&] { return std::find(started.begin(), started.end(), f) != started.end(); });
    }
    Image decode(const std::string& f) {
        std::unique_lock<std::mutex> lock(m);
        started.push_back(f);
        cv.notify_all();
        cv.wait(lock, [&] { return open.count(f) > 0; });
        Image img;
        const int n = std::atoi(f.c_str());
        if (n <= 0) return img;
        img.width = img.height = n;
        img.rgba.assign(size_t(n) * n * 4, 1);
        return img;
    }
};

std::unique_ptr<PictureLoader> gatedLoader(Gate& g) {
    return std::make_unique<PictureLoader>([&g](const std::string& f) { return g.decode(f); },
                                           [](Image& img) { img.rgba[0] = 7; });  // marks "prepared"
}

}  // namespace

TEST(PictureLoader, TakingHandsOverAFinishedPictureWaitsForOneBeingDecodedAndStrikesAQueuedOne) {
    Gate gate;
    auto loader = gatedLoader(gate);
    gate.let("2");
    loader->request("finished", "2");
    loader->request("decoding", "3");
    loader->request("queued", "4");
    gate.waitStarted("3");  // the worker is held on the second; the third waits behind it

    const auto finished = loader->take("finished");
    ASSERT_TRUE(finished && finished->image.valid());
    EXPECT_EQ(finished->image.width, 2);
    EXPECT_EQ(finished->image.rgba[0], 7) << "prepared on the worker";

    EXPECT_FALSE(loader->take("queued")) << "the caller decodes a queued picture itself";
    EXPECT_FALSE(loader->take("never asked"));

    std::thread later([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        gate.let("3");
    });
    const auto decoding = loader->take("decoding");
    later.join();
    ASSERT_TRUE(decoding && decoding->image.valid());
    EXPECT_EQ(decoding->image.width, 3);

    loader->drain();
    EXPECT_EQ(loader->decoded(), 2u) << "the struck picture is never decoded in the background";
    EXPECT_EQ(loader->waiting(), 0u);
}

TEST(PictureLoader, FinishedPicturesComeInRequestOrderWithinTheBudgetAndFailuresWaitForTheirDraw) {
    Gate gate;
    for (const char* f : {"4", "5", "broken", "6"}) gate.let(f);
    auto loader = gatedLoader(gate);
    for (const char* f : {"4", "5", "broken", "6"}) loader->request(std::string("p") + f, f);
    loader->request("p4", "4");  // asked twice, decoded once
    loader->drain();
    EXPECT_EQ(loader->decoded(), 4u);

    auto first = loader->takeFinished(4 * 4 * 4);  // room for the first only
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].path, "p4");
    auto rest = loader->takeFinished(1u << 20);
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_EQ(rest[0].path, "p5");
    EXPECT_EQ(rest[1].path, "p6");

    const auto broken = loader->take("pbroken");
    ASSERT_TRUE(broken) << "a failed decode is a result, reported where the picture is drawn";
    EXPECT_FALSE(broken->image.valid());
}

TEST(PictureLoader, TheWorkerPausesWhileItsWaitingResultsFillItsBudget) {
    Gate gate;
    for (const char* f : {"4", "5", "6"}) gate.let(f);
    PictureLoader loader([&gate](const std::string& f) { return gate.decode(f); }, {}, 4 * 4 * 4 + 5 * 5 * 4);
    for (const char* f : {"4", "5", "6"}) loader.request(f, f);
    loader.drain();
    EXPECT_EQ(loader.decoded(), 2u) << "the first two fill the budget";
    EXPECT_EQ(loader.pending(), 1u);
    EXPECT_TRUE(loader.take("4"));
    loader.drain();
    EXPECT_EQ(loader.decoded(), 3u) << "taking one makes room";
}

TEST(PictureLoader, ForgottenPicturesAreDroppedQueuedOrFinished) {
    Gate gate;
    auto loader = gatedLoader(gate);
    gate.let("2");
    loader->request("keep", "2");
    loader->request("held", "3");
    loader->request("queued", "4");
    gate.waitStarted("3");
    loader->forget([](const std::string& p) { return p != "keep"; });
    EXPECT_TRUE(loader->knows("keep"));
    EXPECT_FALSE(loader->knows("held"));
    EXPECT_FALSE(loader->knows("queued"));
    gate.let("3");
    loader->drain();
    EXPECT_FALSE(loader->take("held"));
    EXPECT_EQ(loader->decoded(), 2u);
}

TEST(PictureLoader, SeveralWorkersDecodeSideBySide) {
    Gate gate;
    PictureLoader loader([&gate](const std::string& f) { return gate.decode(f); }, {}, PictureLoader::kDefaultAhead,
                         2);
    loader.request("a", "2");
    loader.request("b", "3");
    // Both decodes start while neither may finish.
    gate.waitStarted("2");
    gate.waitStarted("3");
    gate.let("2");
    gate.let("3");
    loader.drain();
    EXPECT_EQ(loader.decoded(), 2u);
    EXPECT_EQ(loader.takeFinished(1u << 20).size(), 2u);
}

TEST(PictureLoader, APictureAskedForFirstGoesBeforeTheQueue) {
    Gate gate;
    auto loader = gatedLoader(gate);
    loader->request("held", "2");
    gate.waitStarted("2");
    loader->request("later", "3");
    loader->request("shown", "4");
    loader->request("new", "5", true);
    loader->request("shown", "4", true);
    for (const char* f : {"2", "3", "4", "5"}) gate.let(f);
    loader->drain();
    const std::vector<std::string> order{"2", "4", "5", "3"};
    EXPECT_EQ(gate.started, order);
    // Handed over in the order started, so a large picture asked for first does not wait behind
    // the small ones asked for before it.
    std::vector<std::string> taken;
    for (const auto& f : loader->takeFinished(1u << 20)) taken.push_back(f.path);
    const std::vector<std::string> handed{"held", "shown", "new", "later"};
    EXPECT_EQ(taken, handed);
}

TEST(PictureLoader, TakingTheQueueBackLeavesWhatIsBeingDecodedOrFinished) {
    Gate gate;
    auto loader = gatedLoader(gate);
    gate.let("2");
    loader->request("finished", "2");
    loader->request("decoding", "3");
    gate.waitStarted("3");  // one worker: the first is done
    loader->request("queued", "4");
    loader->request("first", "5", true);

    const auto queued = loader->takeQueued();
    const std::vector<std::pair<std::string, std::string>> back{{"first", "5"}, {"queued", "4"}};
    EXPECT_EQ(queued, back);
    EXPECT_FALSE(loader->knows("queued"));
    EXPECT_TRUE(loader->knows("decoding"));
    EXPECT_TRUE(loader->knows("finished"));
    gate.let("3");
    loader->drain();
    EXPECT_EQ(loader->decoded(), 2u);
    EXPECT_EQ(loader->pending(), 0u);
}

// The cache on the generated asset pack with a stand-in uploader that holds nothing.
class PrefetchCache : public ::testing::Test {
protected:
    void attach() { cache.attachUploader(this, {}); }
    TextureCache cache{MOBBITY_TEST_ASSETS};
};

TEST_F(PrefetchCache, NothingIsDecodedAheadWithoutAnUploaderAndFinishedPicturesGetTheirTextures) {
    const std::vector<std::string> pictures{splash::kBackground.picture, splash::kParts[splash::HEAD].picture};
    cache.prefetch(pictures);
    EXPECT_EQ(cache.loader(), nullptr);

    attach();
    cache.prefetch(pictures);
    cache.prefetch({"img/none.png"});
    ASSERT_NE(cache.loader(), nullptr);
    std::vector<TextureCache::Prefetched> finished;
    for (int round = 0; round < 4 && finished.size() < pictures.size(); ++round) {
        cache.loader()->drain();  // the worker stays its budget ahead: one full-screen picture
        for (auto& f : cache.takeFinishedPrefetches(1u << 30)) finished.push_back(std::move(f));
    }
    ASSERT_EQ(finished.size(), 2u);
    for (size_t i = 0; i < finished.size(); ++i) {
        const auto& [texture, img, opaque] = finished[i];
        EXPECT_EQ(texture, cache.get(pictures[i])) << "the cache's own texture";
        int w = 0, h = 0;
        ASSERT_TRUE(readPictureSize(cache.resolve(pictures[i]), w, h));
        EXPECT_EQ(texture->width, w);
        EXPECT_EQ(texture->height, h);
        EXPECT_EQ(img.width, w);
    }
    EXPECT_FALSE(cache.takePrefetched("img/none.png")->image.valid());
}

TEST_F(PrefetchCache, ReleaseLetsGoOfWhatNobodyHoldsButKeepsWhatIsHeldOrOnItsWay) {
    attach();
    const std::string held = splash::kBackground.picture, unheld = splash::kParts[splash::TAIL].picture,
                      coming = menu::kScenery[menu::BACKGROUND].picture;
    TexturePtr mine = cache.get(held);
    std::weak_ptr<Texture> gone = cache.get(unheld);
    cache.pixels(unheld);
    cache.prefetch({coming});
    cache.loader()->drain();

    EXPECT_EQ(cache.releaseUnused(), 1u);
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(cache.get(held), mine);
    EXPECT_TRUE(cache.loader()->knows(coming)) << "prefetched for the scene that comes next";

    // Asked for again, a released picture is read again, whole.
    TexturePtr back = cache.get(unheld);
    EXPECT_TRUE(back->valid);
    EXPECT_TRUE(cache.pixels(unheld).valid());

    back.reset();
    cache.releaseUnused();  // the coming picture was never shown: it goes now
    EXPECT_FALSE(cache.loader()->knows(coming));
}

// Through a fade only what the incoming scene draws first is decoded; the rest waits for the outgoing
// scene's release, after which it goes on for the scene that came, and anything asked for an
// earlier scene that never came is dropped.
TEST_F(PrefetchCache, AHoldKeepsLaterPrefetchesBackUntilTheReleaseThatEndsTheFade) {
    attach();
    const std::string first = splash::kBackground.picture, later = splash::kParts[splash::HEAD].picture,
                      stale = menu::kScenery[menu::BACKGROUND].picture;
    cache.prefetch({stale});
    cache.releaseUnused();  // the scene it was for has started; now another fade begins
    cache.holdPrefetches();
    cache.prefetch({later});
    cache.prefetch({first}, true);
    EXPECT_TRUE(cache.holdingPrefetches());
    EXPECT_TRUE(cache.loader()->knows(first));
    EXPECT_FALSE(cache.loader()->knows(later)) << "held while the outgoing scene lives";

    cache.releaseUnused();
    EXPECT_FALSE(cache.holdingPrefetches());
    EXPECT_TRUE(cache.loader()->knows(later)) << "asked for now, for the scene that came";
    EXPECT_FALSE(cache.loader()->knows(stale)) << "for a scene that is gone";
}

// The game drawn offscreen every frame, as a window draws it.
class DrawnGame : public ::testing::Test {
protected:
    static constexpr int kW = 256, kH = 192;

    // False (the test then skips) without offscreen GL.
    bool start(const std::string& scene) {
        qa::HeadlessOptions o;
        o.width = kW;
        o.height = kH;
        h = startGame(scene, o);
        video = std::make_unique<SdlVideo>();
        if (!video->ok()) return false;
        renderer = SdlRenderer::createOffscreen(kW, kH, h->platform().textures());
        return renderer != nullptr;
    }
    void stepAndDraw() {
        h->step();
        h->stage().drawFrame(*renderer);
    }
    TextureCache& cache() { return h->platform().textures(); }
    std::string sceneName() const { return h->scene() ? h->scene()->getName() : ""; }

    std::unique_ptr<SdlVideo> video;
    std::unique_ptr<qa::Harness> h;
    std::unique_ptr<SdlRenderer> renderer;
};

// The worker's pace is the machine's, and these runs go faster than real time: each frame waits
// for what was asked of it, as the seconds of a real splash or gallery step leave time for.
TEST_F(DrawnGame, TheMenuAfterTheSplashDecodesNothingOnItsFrames) {
    if (!start("")) GTEST_SKIP() << "no offscreen GL";
    while (h->time() < 12 && sceneName() != "SceneMenu") {
        stepAndDraw();
        if (cache().loader()) cache().loader()->drain();
    }
    ASSERT_EQ(sceneName(), "SceneMenu");
    ASSERT_NE(cache().loader(), nullptr);
    EXPECT_GE(cache().loader()->decoded(), menu::kPictures.size()) << "asked for while the splash played";
    size_t menuFrames = 0;
    while (h->time() < 12) {
        stepAndDraw();
        cache().loader()->drain();
        ++menuFrames;  // the splash fading out, then the menu
        ASSERT_EQ(renderer->pictureWork().decoded, 0u) << "at " << h->time() << " s";
    }
    EXPECT_GT(menuFrames, 60u);
    EXPECT_TRUE(h->platform().missingPictures().empty());
}

TEST_F(DrawnGame, TheGallerysThemeChangesDecodeNothingOnTheirFrames) {
    if (!start("SceneGallery")) GTEST_SKIP() << "no offscreen GL";
    // The first theme shows as the scene opens, before anything could be asked for.
    while (h->time() < gallery::kSecondsPerStep - 0.5) stepAndDraw();
    size_t ahead = 0;
    while (h->time() < 4 * gallery::kSecondsPerStep - 0.5) {
        if (cache().loader()) cache().loader()->drain();
        stepAndDraw();
        ASSERT_EQ(renderer->pictureWork().decoded, 0u) << "at " << h->time() << " s";
        ahead += renderer->pictureWork().uploadedAhead + renderer->pictureWork().prefetched;
    }
    size_t cast = 0;
    for (int step = 1; step <= 3; ++step) cast += SceneGallery::stepPictures(step).size();
    EXPECT_GE(ahead, cast);
}

TEST_F(DrawnGame, APictureReleasedWithItsSceneComesBackWhenALaterSceneNeedsIt) {
    if (!start("SceneMenu")) GTEST_SKIP() << "no offscreen GL";
    const std::string title = menu::kScenery[menu::TITLE].picture;
    stepAndDraw();
    std::weak_ptr<Texture> first = cache().get(title);
    const size_t menuTextures = cache().size();

    h->stage().replaceScene(createSceneByName("SceneMissing"), 0.5);
    while (h->stage().isInTransition()) stepAndDraw();
    stepAndDraw();
    EXPECT_TRUE(first.expired()) << "the menu's title went with the menu";
    EXPECT_LT(cache().size(), menuTextures);

    h->stage().replaceScene(createSceneByName("SceneMenu"), 0.5);
    size_t work = 0;
    while (h->stage().isInTransition()) {
        stepAndDraw();
        work += renderer->pictureWork().decoded + renderer->pictureWork().prefetched +
                renderer->pictureWork().uploadedAhead;
    }
    TexturePtr again = cache().get(title);
    EXPECT_TRUE(again->valid);
    EXPECT_GT(work, 0u) << "read and decoded again";
    EXPECT_TRUE(h->platform().missingPictures().empty());
    EXPECT_TRUE(h->trace().eventsNamed("missing").empty());
}

// Into the song: the pictures of its description come ahead of their first draw whether they were
// decoded during the fade or held until the menu was gone (the bird's wing beats, first shown when
// the trees are tapped), and the rainbow, left out of it, is decoded when a cloud is tapped, in the
// cloud's squash before its first band. The puppets' blinks follow the themes and are not counted.
TEST_F(DrawnGame, TheSongsPicturesComeAheadOfTheirFirstDrawAndTheRainbowWithItsTap) {
    if (!start("SceneMenu")) GTEST_SKIP() << "no offscreen GL";
    for (int i = 0; i < 5; ++i) stepAndDraw();
    const double opened = h->time();
    h->stage().replaceScene(createSceneByName("SceneMainSong"), 0.5);
    size_t decodedHere = 0;
    auto frame = [&] {
        if (cache().loader()) cache().loader()->drain();
        stepAndDraw();
        decodedHere += renderer->pictureWork().decoded;
    };
    while (h->time() < opened + 5.9) frame();
    ASSERT_NE(cache().loader(), nullptr);
    const std::string band = *song::kRainbowPictures.begin();
    EXPECT_FALSE(cache().loader()->knows(band)) << "no rainbow before a tap";

    const size_t beforeTheTaps = decodedHere, decodedAhead = cache().loader()->decoded();
    h->tap(1902, 1200);  // the first cloud, drifting in from the right
    h->tap(1800, 900);   // the trees: the bird flies off, beating its wings
    while (h->time() < opened + 8) frame();
    EXPECT_GE(cache().loader()->decoded(), decodedAhead + size_t(song::kRainbowBands));
    EXPECT_EQ(decodedHere, beforeTheTaps) << "the rainbow and the wing beats came ahead";
    EXPECT_TRUE(h->platform().missingPictures().empty());
}

TEST(PrefetchOutput, TheMenuDumpTraceAndShotAreTheSameWithOrWithoutPrefetching) {
    TempDir tmp{"prefetch"};
    struct Run {
        nlohmann::json dump;
        std::vector<nlohmann::json> trace;
        Image shot;
    };
    auto run = [&](bool drawEveryFrame) -> std::optional<Run> {
        qa::HeadlessOptions o;
        o.width = 256;
        o.height = 192;
        auto h = startGame("", o);
        SdlVideo video;
        std::unique_ptr<SdlRenderer> r;
        if (drawEveryFrame) {
            r = SdlRenderer::createOffscreen(o.width, o.height, h->platform().textures());
            if (!r) return std::nullopt;
        }
        while (h->time() < 10) {
            h->step();
            if (r) h->stage().drawFrame(*r);
        }
        const std::string file = tmp.path / (drawEveryFrame ? "drawn.png" : "plain.png");
        if (!(r ? r->saveScreenshot(file) : h->shot(file))) return std::nullopt;
        Run out{h->dump(), h->trace().events(), decodePicture(file)};
        if (r) {
            EXPECT_GT(h->platform().textures().loader()->decoded(), 0u) << "the menu was prefetched";
        }
        return out;
    };
    const auto plain = run(false), drawn = run(true);
    if (!plain || !drawn) GTEST_SKIP() << "no offscreen GL";
    EXPECT_EQ(drawn->dump["scene"]["children"][0]["class"], "SceneMenu");
    EXPECT_EQ(drawn->dump, plain->dump);
    EXPECT_EQ(drawn->trace, plain->trace);
    ASSERT_TRUE(plain->shot.valid());
    EXPECT_TRUE(drawn->shot.rgba == plain->shot.rgba);
}

// A description's list names only pictures of the pack, each once, and every picture its scene
// shows when it opens but those that follow the themes (puppets, finger pictures, thumbnails) or
// the page (a coloring page's regions, a puzzle's silhouette and head). Pictures of what opens
// later (the menu's dialogs) may be left out.
TEST(DescriptionPictures, ListEveryPictureTheirScenesShow) {
    auto followsTheThemes = [](const std::string& p) {
        for (const char* folder : {"img/animation/", "img/finger/", "img/ui/thumbnail/grid/", "img/ui/characters/"})
            if (p.rfind(folder, 0) == 0) return true;
        const bool page = p.find('/', std::string("img/coloring_book/").size()) != std::string::npos;
        return (p.rfind("img/coloring_book/", 0) == 0 && page) ||
               (p.rfind("img/puzzle/", 0) == 0 && p != puzzle::kBackground.picture && p != puzzle::kTitle.picture);
    };
    for (const std::string& name : sceneNames()) {
        SCOPED_TRACE(name);
        auto h = startGame(name);
        h->step();
        const std::vector<std::string>& listed = scenePictures(name);
        const std::set<std::string> set(listed.begin(), listed.end());
        EXPECT_FALSE(listed.empty());
        EXPECT_EQ(set.size(), listed.size()) << "each once";
        for (const std::string& p : picturesOf(*h->scene())) {
            if (!followsTheThemes(p)) {
                EXPECT_TRUE(set.count(p)) << p;
            }
        }
        for (const std::string& p : listed) EXPECT_TRUE(h->platform().textures().get(p)->valid) << p;
        EXPECT_TRUE(h->platform().missingPictures().empty());
    }
}
