// A pack whose files arrive after they are asked for (a web page's): pictures take their size from the
// pack's index and are fetched; the asynchronous picture decoder starts files in queue order as their
// bytes arrive; sound calls wait for their files and run in order; nothing that is only late is ever
// reported missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/core/asset_source.h"
#include "engine/render/picture_loader.h"
#include "engine/render/texture.h"
#include "temp_dir.h"

using namespace eng;

namespace {

// An index of listed files (with picture sizes); a file is available once the test lets it arrive.
class FakeSource : public AssetSource {
public:
    std::map<std::string, std::pair<int, int>> index;
    std::set<std::string> here;
    std::vector<std::string> fetched, released;
    std::map<std::string, std::vector<std::function<void(bool)>>> waiting;

    bool available(const std::string& path) const override { return here.count(path) > 0; }
    bool listed(const std::string& path, int& w, int& h) const override {
        auto it = index.find(path);
        if (it == index.end()) return false;
        w = it->second.first;
        h = it->second.second;
        return true;
    }
    void fetch(const std::string& path, std::function<void(bool)> done) override {
        if (here.count(path)) {
            if (done) done(true);
            return;
        }
        if (!waiting.count(path)) fetched.push_back(path);
        auto& list = waiting[path];
        if (done) list.push_back(std::move(done));
    }
    size_t inFlight() const override { return waiting.size(); }
    void release(const std::string& path) override { released.push_back(path); }

    void arrive(const std::string& path, bool ok = true) {
        if (ok) here.insert(path);
        auto list = std::move(waiting[path]);
        waiting.erase(path);
        for (auto& done : list) done(ok);
    }
};

// Records the calls that reach it, as "play music a.mp3 loop", "effect b.mp3", ...
class RecordingAudio : public AudioEngine {
public:
    std::vector<std::string>& calls;
    explicit RecordingAudio(std::vector<std::string>& c) : calls(c) {}
    void playBackgroundMusic(const std::string& p, bool loop) override {
        calls.push_back("music " + p + (loop ? " loop" : ""));
        playing_ = true;
    }
    void stopBackgroundMusic() override {
        calls.push_back("stop");
        playing_ = false;
    }
    bool isBackgroundMusicPlaying() const override { return playing_; }
    void setBackgroundMusicVolume(double) override {}
    double getBackgroundMusicVolume() const override { return 1; }
    void preloadEffect(const std::string& p) override { calls.push_back("preload " + p); }
    void unloadEffect(const std::string& p) override { calls.push_back("unload " + p); }
    unsigned playEffect(const std::string& p, bool, double, double, double) override {
        calls.push_back("effect " + p);
        return 1;
    }
    unsigned playVoice(const std::string& p, double) override {
        calls.push_back("voice " + p);
        return 1;
    }
    void stopAllEffects() override { calls.push_back("stop effects"); }

private:
    bool playing_ = false;
};

Image picture(int n) {
    Image img;
    img.width = img.height = n;
    img.rgba.assign(size_t(n) * size_t(n) * 4, 255);
    return img;
}

}  // namespace

TEST(AsyncPictureDecoder, StartsFilesInQueueOrderAsTheyArriveAndNeverWaits) {
    std::set<std::string> here = {"a", "c", "d"};
    std::vector<std::pair<unsigned long long, std::string>> started;
    int cancelled = 0;
    AsyncDecoder async;
    async.start = [&](PictureLoader&, unsigned long long job, const std::string& file) { started.emplace_back(job, file); };
    async.cancel = [&](PictureLoader&) { ++cancelled; };
    async.available = [&](const std::string& path) { return here.count(path) > 0; };
    async.sideBySide = 2;
    {
        PictureLoader loader(async, [](Image& img) { img.rgba[0] = 7; });
        for (const char* p : {"a", "b", "c", "d"}) loader.request(p, std::string("/pack/") + p);
        // Two at a time; "b" is not here yet and keeps its place while the others go by.
        ASSERT_EQ(started.size(), 2u);
        EXPECT_EQ(started[0].second, "/pack/a");
        EXPECT_EQ(started[1].second, "/pack/c");

        loader.deliver(started[0].first, picture(2));
        ASSERT_EQ(started.size(), 3u);
        EXPECT_EQ(started[2].second, "/pack/d");
        here.insert("b");
        loader.pump();
        EXPECT_EQ(started.size(), 3u) << "two are under way already";

        // A picture being decoded is not waited for: the caller decodes it, and its late result goes.
        EXPECT_FALSE(loader.take("c").has_value());
        loader.deliver(started[1].first, picture(3));
        EXPECT_FALSE(loader.take("c").has_value());
        ASSERT_EQ(started.size(), 4u);
        EXPECT_EQ(started[3].second, "/pack/b");

        // A finished one is handed over, prepared on delivery.
        std::optional<PictureLoader::Finished> a = loader.take("a");
        ASSERT_TRUE(a.has_value());
        EXPECT_EQ(a->image.width, 2);
        EXPECT_EQ(a->image.rgba[0], 7);
        EXPECT_TRUE(a->opaque);
        // A failed decode is a result too; one for a job nobody knows is ignored.
        loader.deliver(started[2].first, Image{});
        loader.deliver(9999, picture(4));
        std::optional<PictureLoader::Finished> d = loader.take("d");
        ASSERT_TRUE(d.has_value());
        EXPECT_FALSE(d->image.valid());
        EXPECT_EQ(loader.pending(), 1u);  // "b"
    }
    EXPECT_EQ(cancelled, 1) << "a loader that goes forgets its jobs";
}

TEST(TextureCacheWithSource, APictureOnItsWayHasItsIndexedSizeIsFetchedAndIsNotMissing) {
    TempDir dir;
    FakeSource source;
    source.index = {{"img/late.png", {40, 30}}, {"snd/x.mp3", {0, 0}}};
    TextureCache cache(dir.path.string());
    cache.setSource(&source);
    std::vector<std::string> missing;
    cache.setMissingHandler([&](const std::string& p) { missing.push_back(p); });

    TexturePtr late = cache.get("img/late.png");
    EXPECT_TRUE(late->valid);
    EXPECT_EQ(late->width, 40);
    EXPECT_EQ(late->height, 30);
    EXPECT_FALSE(cache.fileAvailable("img/late.png"));
    EXPECT_EQ(source.fetched, std::vector<std::string>{"img/late.png"});
    // Not in the pack at all: missing, as on disk.
    EXPECT_FALSE(cache.get("img/none.png")->valid);
    EXPECT_EQ(missing, std::vector<std::string>{"img/none.png"});

    // Let go once nobody holds it: the source may drop the file too.
    late.reset();
    cache.releaseUnused();
    EXPECT_NE(std::find(source.released.begin(), source.released.end(), "img/late.png"), source.released.end());
}

TEST(FetchingAudio, CallsOnSoundsOnTheirWayRunInOrderOnceThereAndStoppingDropsThem) {
    FakeSource source;
    source.index = {{"snd/song.mp3", {0, 0}}, {"snd/a.mp3", {0, 0}}, {"snd/b.mp3", {0, 0}}, {"snd/here.mp3", {0, 0}}};
    source.here = {"snd/here.mp3"};
    std::vector<std::string> calls;
    auto audio = createFetchingAudio(std::make_unique<RecordingAudio>(calls), source);

    audio->playEffect("snd/here.mp3");
    audio->playEffect("snd/gone.mp3");  // not in the pack: straight through, to be reported there
    EXPECT_EQ(calls, (std::vector<std::string>{"effect snd/here.mp3", "effect snd/gone.mp3"}));
    calls.clear();

    audio->playBackgroundMusic("snd/song.mp3", false);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying()) << "asked for, so playing as far as the game knows";
    audio->preloadEffect("snd/a.mp3");
    audio->playEffect("snd/a.mp3");
    audio->playVoice("snd/a.mp3");
    source.arrive("snd/a.mp3");
    source.arrive("snd/song.mp3");
    EXPECT_EQ(calls, (std::vector<std::string>{"stop", "preload snd/a.mp3", "effect snd/a.mp3", "voice snd/a.mp3",
                                               "music snd/song.mp3"}));
    calls.clear();

    // Music replaced or stopped before it came, and effects stopped before they came, never start.
    source.here.clear();
    audio->playBackgroundMusic("snd/song.mp3", true);
    audio->stopBackgroundMusic();
    audio->playEffect("snd/b.mp3");
    audio->stopAllEffects();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    source.arrive("snd/song.mp3");
    source.arrive("snd/b.mp3");
    EXPECT_EQ(calls, (std::vector<std::string>{"stop", "stop", "stop effects"}));

    // A file that cannot be had goes through as well, so the engine inside reports it.
    calls.clear();
    source.here.clear();
    audio->playEffect("snd/a.mp3");
    source.arrive("snd/a.mp3", false);
    EXPECT_EQ(calls, std::vector<std::string>{"effect snd/a.mp3"});
    // The decorator gone, a late arrival calls nothing.
    audio->playEffect("snd/b.mp3");
    audio.reset();
    source.arrive("snd/b.mp3");
    EXPECT_EQ(calls.size(), 1u);
}
