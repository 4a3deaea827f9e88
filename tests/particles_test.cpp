// Particle systems: the description format (every value kind, malformed and missing files), a burst's
// life at 1/60 s steps and its self-removal, many overlapping bursts, determinism and the game's
// random stream left alone, textures through the shared cache, what reaches the renderer, a burst
// that leaves with its scene, and the generated burst assets themselves.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "draw/canvas.h"
#include "engine/core/scene.h"
#include "engine/core/services.h"
#include "engine/core/sprite.h"
#include "engine/core/stage.h"
#include "engine/core/trace.h"
#include "engine/fx/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "framework/registry.h"
#include "temp_dir.h"

namespace fs = std::filesystem;
using namespace eng;

namespace {

constexpr double kFrame = 1.0 / 60;
const char* const kSparkle = "img/particles/mobbity_particle1.plist";
const char* const kSuccess = "img/particles/mobbity_particle2.plist";

std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + body +
           "</dict>\n</plist>\n";
}

// The smallest valid description, plus whatever a case adds.
std::string minimal(const std::string& extra = "") {
    return plist("<key>duration</key><real>0.1</real>\n<key>maxParticles</key><integer>10</integer>\n"
                 "<key>life</key><real>0.5</real>\n" +
                 extra);
}

std::shared_ptr<const ParticleDescription> described(const std::string& xml) {
    std::string error;
    auto d = parseParticleDescription(xml, &error);
    EXPECT_TRUE(d.has_value()) << error;
    return d ? std::make_shared<const ParticleDescription>(*d) : nullptr;
}

// The burst assets, generated in-process once for the whole file.
const std::string& pack() {
    static const TempDir dir{"particles"};
    static const std::string root = dir.path.string();
    static bool made = [] {
        const auto report = artgen::run(artgen::allAssets(), dir.path, {0, "img/particles/", true});
        EXPECT_TRUE(report.ok()) << (report.errors.empty() ? "" : report.errors.front());
        return report.ok();
    }();
    (void)made;
    return root;
}

class RecordingRenderer : public Renderer {
public:
    void beginFrame() override { quads.clear(); }
    void drawQuad(const DrawQuad& q) override { quads.push_back(q); }
    void pushClip(const Rect&) override {}
    void popClip() override {}
    void endFrame() override {}
    bool saveScreenshot(const std::string&) override { return false; }
    size_t quadsThisFrame() const override { return quads.size(); }
    std::vector<DrawQuad> quads;
};

// A stage running one scene with a layer, the services a running game has (texture cache on the
// generated pack, trace, stage), restored afterwards.
class ParticleStage : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = services();
        cache = std::make_unique<TextureCache>(pack());
        cache->setMissingHandler([this](const std::string& p) { missing.push_back(p); });
        services().textures = cache.get();
        services().trace = &trace;
        fresh();
    }
    void TearDown() override {
        stage.reset();
        services() = saved_;
    }
    // A new stage and scene (a new run).
    void fresh() {
        stage.reset();
        stage = std::make_unique<Stage>();
        services().stage = stage.get();
        scene = Scene::create();
        layer = std::make_shared<Layer>();
        scene->addChild(layer);
        stage->runWithScene(scene);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) stage->tick(kFrame);
    }
    ParticleSystemPtr burst(const std::string& path, Vec2 at, const std::string& texture = "") {
        auto p = ParticleSystem::create(path);
        if (!texture.empty()) p->setTexture(loadTexture(texture));
        p->setPosition(at);
        p->setAutoRemoveOnFinish(true);
        layer->addChild(p, 10);
        return p;
    }
    static bool holds(const Node& parent, const Node* child) {
        for (const auto& c : parent.getChildren())
            if (c.get() == child) return true;
        return false;
    }

    std::unique_ptr<TextureCache> cache;
    Trace trace;
    std::vector<std::string> missing;
    std::unique_ptr<Stage> stage;
    ScenePtr scene;
    std::shared_ptr<Layer> layer;

private:
    Services saved_;
};

}  // namespace

// The format -----------------------------------------------------------------------------------------

TEST(ParticleFormat, ReadsEveryValueKindIntoTheDescription) {
    const auto e = described(plist(R"(
        <!-- a comment between entries is fine -->
        <key>duration</key>     <real>0.25</real>
        <key>maxParticles</key> <real>80</real>
        <key>life</key>         <real>1.5</real>
        <key>lifeVariance</key> <real>0.25</real>
        <key>angle</key>        <integer>90</integer>
        <key>speed</key>        <real>-1.5e2</real>
        <key>gravityY</key>     <integer>-900</integer>
        <key>endSize</key>      <real>12</real>
        <key>endColorAlpha</key> <real>0</real>
        <key>startColorPalette</key> <string>#ff0000, #00ff80</string>
        <key>additive</key>     <true/>
        <key>texture</key>      <string> img/particles/my picture.png </string>
        <key>sparkliness</key>  <false/>
    )"));
    ASSERT_NE(e, nullptr);
    EXPECT_DOUBLE_EQ(e->duration, 0.25);
    EXPECT_EQ(e->maxParticles, 80);
    EXPECT_DOUBLE_EQ(e->emissionRate, 80 / 0.25);  // default: maxParticles over the duration
    EXPECT_DOUBLE_EQ(e->life.value, 1.5);
    EXPECT_DOUBLE_EQ(e->life.variance, 0.25);
    EXPECT_DOUBLE_EQ(e->angle.value, 90);
    EXPECT_DOUBLE_EQ(e->speed.value, -150);
    EXPECT_DOUBLE_EQ(e->gravityY, -900);
    EXPECT_DOUBLE_EQ(e->startSize.value, 32);  // default
    EXPECT_TRUE(e->hasEndSize);
    EXPECT_FALSE(e->hasEndSpin);
    EXPECT_EQ(e->endColorChannels, 1u << 3);  // only alpha has an end value
    ASSERT_EQ(e->startPalette.size(), 2u);
    EXPECT_DOUBLE_EQ(e->startPalette[1].g, 1);
    EXPECT_DOUBLE_EQ(e->startPalette[1].b, 128 / 255.0);
    EXPECT_TRUE(e->additive);
    EXPECT_EQ(e->texture, "img/particles/my picture.png");
    EXPECT_EQ(e->unknownKeys, std::vector<std::string>{"sparkliness"});
    // Variances left out are zero: the start colour stays exactly as given.
    EXPECT_EQ(e->startColorVariance.r, 0);
    EXPECT_EQ(e->startColorVariance.a, 0);
    EXPECT_EQ(e->speed.variance, 0);

    // A system without an end emits maxParticles per life by default; <false/> reads as false.
    const auto f = described(plist("<key>duration</key><integer>-1</integer>"
                                   "<key>maxParticles</key><integer>30</integer>"
                                   "<key>life</key><real>2</real><key>additive</key><false/>"));
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->isFinite());
    EXPECT_DOUBLE_EQ(f->emissionRate, 15);
    EXPECT_FALSE(f->additive);
}

TEST(ParticleFormat, RefusesMalformedDescriptions) {
    const struct {
        const char* what;
        std::string xml;
    } cases[] = {
        {"not XML", "duration = 0.1"},
        {"unclosed element", "<plist><dict><key>duration</key><real>0.1</real></dict>"},
        {"wrong root", "<dict><key>duration</key><real>0.1</real></dict>"},
        {"no dictionary", "<plist><array/></plist>"},
        {"key without a value", plist("<key>duration</key>")},
        {"value without a key", plist("<real>0.1</real>")},
        {"unsupported kind", minimal("<key>speed</key><array><real>1</real></array>")},
        {"string for a number", minimal("<key>speed</key><string>fast</string>")},
        {"number for a string", minimal("<key>texture</key><real>3</real>")},
        {"number for a boolean", minimal("<key>additive</key><integer>1</integer>")},
        {"not a number", minimal("<key>speed</key><real>12px</real>")},
        {"not an integer", minimal("<key>angle</key><integer>1.5</integer>")},
        {"infinite", minimal("<key>speed</key><real>inf</real>")},
        {"twice", minimal("<key>speed</key><real>1</real><key>speed</key><real>2</real>")},
        {"no duration", plist("<key>maxParticles</key><integer>10</integer><key>life</key><real>1</real>")},
        {"no maxParticles", plist("<key>duration</key><real>1</real><key>life</key><real>1</real>")},
        {"no life", plist("<key>duration</key><real>1</real><key>maxParticles</key><integer>10</integer>")},
        {"zero duration", plist("<key>duration</key><real>0</real><key>maxParticles</key><integer>10</integer>"
                                "<key>life</key><real>1</real>")},
        {"fractional maxParticles", plist("<key>duration</key><real>1</real><key>maxParticles</key><real>2.5</real>"
                                          "<key>life</key><real>1</real>")},
        {"no particles", plist("<key>duration</key><real>1</real><key>maxParticles</key><integer>0</integer>"
                               "<key>life</key><real>1</real>")},
        {"negative variance", minimal("<key>lifeVariance</key><real>-0.1</real>")},
        {"colour out of range", minimal("<key>endColorRed</key><real>1.5</real>")},
        {"bad palette", minimal("<key>startColorPalette</key><string>#ff00 red</string>")},
        {"palette and red", minimal("<key>startColorPalette</key><string>#ff0000</string>"
                                    "<key>startColorRed</key><real>1</real>")},
        {"hold out of range", minimal("<key>colorHold</key><real>2</real>")},
        // Values no effect needs, which would only stall the frames that run them.
        {"rate beyond the limit", minimal("<key>emissionRate</key><real>1e20</real>")},
        {"life of a nanosecond", plist("<key>duration</key><integer>-1</integer><key>maxParticles</key>"
                                       "<integer>10</integer><key>life</key><real>1e-9</real>")},
        {"emission of a microsecond", plist("<key>duration</key><real>1e-6</real><key>maxParticles</key>"
                                            "<integer>10</integer><key>life</key><real>1</real>")},
        {"life of days", minimal("<key>lifeVariance</key><real>86400</real>")},
        {"speed beyond the limit", minimal("<key>speed</key><real>1e300</real>")},
        {"gravity beyond the limit", minimal("<key>gravityY</key><integer>-2000000</integer>")},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parseParticleDescription(c.xml, &error).has_value()) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

// The limits are what the pack's largest bursts ask for with room for about twice as much: right at
// them a description is read; beyond them it is refused, naming what is too much. The limits once
// documented (10,000 particles, a million a second, lives of an hour) took one menu tap to 65 ms frames.
TEST(ParticleFormat, KeepsToWhatTheGamesBurstsCouldNeed) {
    auto burst = [](const std::string& duration, const std::string& count, const std::string& life,
                    const std::string& extra = "") {
        return plist("<key>duration</key><real>" + duration + "</real><key>maxParticles</key><integer>" + count +
                     "</integer><key>life</key><real>" + life + "</real>" + extra);
    };
    const struct {
        const char* what;
        std::string xml;
        const char* says;  // empty: read
    } cases[] = {
        {"at every limit", burst("0.5", "200", "2.5", "<key>lifeVariance</key><real>0.5</real><key>emissionRate</key>"
                                                      "<real>750</real><key>startSize</key><real>150</real><key>"
                                                      "startSizeVariance</key><real>50</real><key>endSize</key><real>"
                                                      "200</real>"),
         ""},
        {"the limits once documented", burst("3600", "10000", "3600", "<key>emissionRate</key><real>1000000</real>"),
         "'duration'"},
        {"201 particles", burst("0.5", "201", "1"), "'maxParticles'"},
        {"emitting for a second", burst("1", "10", "1"), "'duration'"},
        {"lives of an hour", burst("0.5", "10", "3600"), "'life'"},
        {"a life longer with its variance", burst("0.5", "10", "2.5", "<key>lifeVariance</key><real>0.6</real>"),
         "'life' with its variance"},
        {"751 a second", burst("0.5", "10", "1", "<key>emissionRate</key><real>751</real>"), "'emissionRate'"},
        {"200 at once by default", burst("0.1", "200", "1"), "2000 particles a second"},
        {"200 a life without an end by default", burst("-1", "200", "0.1"), "'life' gives 2000"},
        {"a start size too large", burst("0.5", "10", "1", "<key>startSize</key><real>190</real><key>"
                                                           "startSizeVariance</key><real>20</real>"),
         "size"},
        {"an end size too large", burst("0.5", "10", "1", "<key>endSize</key><real>1000</real>"), "size"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const auto d = parseParticleDescription(c.xml, &error);
        EXPECT_EQ(d.has_value(), !*c.says) << error;
        if (*c.says) {
            EXPECT_NE(error.find(c.says), std::string::npos) << error;
        }
    }
}

TEST_F(ParticleStage, MissingOrMalformedFileGivesAnEmptySystemThatRemovesItselfLoggedOnce) {
    TempDir dir{"particles"};
    dir.write("img/particles/broken.plist", "<plist><dict><key>duration</key></dict></plist>");
    TextureCache local(dir.path);
    std::vector<std::string> reported;
    local.setMissingHandler([&](const std::string& p) { reported.push_back(p); });
    services().textures = &local;
    for (const char* path : {"img/particles/none.plist", "img/particles/broken.plist"}) {
        SCOPED_TRACE(path);
        std::vector<std::weak_ptr<ParticleSystem>> made;
        for (int i = 0; i < 3; ++i) {
            auto p = burst(path, {500, 500});
            EXPECT_EQ(p->getDescription(), nullptr);
            EXPECT_FALSE(p->isActive());
            made.push_back(p);
        }
        frames(1);
        for (auto& w : made) EXPECT_TRUE(w.expired());
        EXPECT_EQ(layer->getChildrenCount(), 0u);
    }
    EXPECT_EQ(reported, (std::vector<std::string>{"img/particles/none.plist", "img/particles/broken.plist"}));

    // Without a texture cache the failure goes to the log, once.
    services().textures = nullptr;
    const std::string elsewhere = dir / "elsewhere.plist";
    for (int i = 0; i < 2; ++i) burst(elsewhere, {0, 0});
    frames(1);
    EXPECT_EQ(trace.eventsNamed("log").size(), 1u);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

// A description made in code is not checked like a file: however high its rate (also the default
// rate of a nanosecond's life), a frame emits at most what the cap leaves room for, and what is due
// beyond it is dropped rather than carried into the next frames.
TEST(ParticleEmission, AFrameEmitsAtMostWhatTheCapLeaves) {
    struct Case {
        const char* what;
        double duration, rate, life;
    };
    const Case cases[] = {
        {"a rate of 1e20", 1, 1e20, 0.5},
        {"endless, a nanosecond's life", -1, 0, 1e-9},
        {"endless, an infinite rate", -1, HUGE_VAL, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleDescription d;
        d.duration = c.duration;
        d.maxParticles = 50;
        d.life = {c.life, 0};
        d.emissionRate = c.rate > 0 ? c.rate : d.maxParticles / c.life;
        auto p = ParticleSystem::createWithDescription(std::make_shared<const ParticleDescription>(d));
        p->update(kFrame);
        EXPECT_LE(p->getParticleCount(), 50u);
        if (c.life > kFrame) {
            EXPECT_EQ(p->getParticleCount(), 50u);
            p->update(kFrame);
            EXPECT_EQ(p->getParticleCount(), 50u) << "none more while the cap is full";
        }
    }
}

// Lifecycle ---------------------------------------------------------------------------------------------

TEST_F(ParticleStage, BurstEmitsDuringItsDurationThenRemovesItselfWhenTheLastParticleDies) {
    // 150 particles a second for 0.1 s: 15 in six frames, each living exactly 0.5 s (30 frames).
    auto p = ParticleSystem::createWithDescription(described(plist(
        "<key>duration</key><real>0.1</real><key>maxParticles</key><integer>40</integer>"
        "<key>emissionRate</key><real>150</real><key>life</key><real>0.5</real>")));
    p->setAutoRemoveOnFinish(true);
    auto sibling = Node::create();
    layer->addChild(sibling);
    layer->addChild(p, 10);
    std::weak_ptr<ParticleSystem> weak = p;
    ParticleSystem* raw = p.get();
    p.reset();

    std::vector<size_t> counts;
    int removedAt = 0;
    for (int f = 1; f <= 45; ++f) {
        frames(1);
        if (!weak.expired()) {
            counts.push_back(raw->getParticleCount());
            EXPECT_EQ(raw->isActive(), f < 6) << "frame " << f;
            EXPECT_TRUE(holds(*layer, raw));
        } else if (!removedAt) {
            removedAt = f;
        }
    }
    ASSERT_GE(counts.size(), 35u);
    EXPECT_EQ(counts[0], 2u);   // 2.5 a frame
    EXPECT_EQ(counts[5], 15u);  // all emitted by the end of the duration
    for (size_t i = 1; i < 6; ++i) EXPECT_GT(counts[i], counts[i - 1]);
    EXPECT_EQ(counts[29], 15u);  // the first ones live 30 frames
    EXPECT_LT(counts[30], 15u);
    EXPECT_GT(counts.back(), 0u);  // never observed empty while still in the layer
    // The last one, born in frame 6, dies 30 frames later, and the system leaves in that frame.
    EXPECT_EQ(removedAt, 36);
    EXPECT_EQ(layer->getChildrenCount(), 1u);  // the sibling stays
    EXPECT_TRUE(holds(*layer, sibling.get()));
}

TEST_F(ParticleStage, FiftyQuickOverlappingSparklesAllDisappear) {
    std::vector<std::weak_ptr<ParticleSystem>> made;
    for (int i = 0; i < 50; ++i) {
        made.push_back(burst(kSparkle, {100.0 + 37 * i, 300.0 + 11 * i}, "img/particles/particle1.png"));
        frames(2);
    }
    EXPECT_GT(layer->getChildrenCount(), 5u);  // many overlap
    frames(60);  // the last sparkle's particles live well under a second
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    for (auto& w : made) EXPECT_TRUE(w.expired());
    EXPECT_TRUE(missing.empty());
}

TEST_F(ParticleStage, BurstAddedJustBeforeASceneChangeGoesAwayWithTheScene) {
    std::weak_ptr<ParticleSystem> weak = burst(kSuccess, {1024, 900}, "img/particles/particle3.png");
    std::weak_ptr<Layer> oldLayer = layer;
    frames(1);
    auto next = Scene::create();
    stage->replaceScene(next, 0.4);
    layer.reset();
    scene.reset();
    frames(12);  // the old scene still shows and ticks in the first half of the fade
    ASSERT_FALSE(weak.expired());
    EXPECT_GT(weak.lock()->getParticleCount(), 0u);
    frames(13);  // the fade is over: the old scene, its layer and the burst are released
    EXPECT_FALSE(stage->isInTransition());
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(oldLayer.expired());
    EXPECT_EQ(next->getChildrenCount(), 0u);
}

// Determinism -----------------------------------------------------------------------------------------

TEST_F(ParticleStage, IdenticalRunsGiveIdenticalBurstsAndLeaveTheGameRandomStreamAlone) {
    srand48(2024);
    const long expected[3] = {lrand48(), lrand48(), lrand48()};

    struct Snapshot {
        std::vector<double> values;
    };
    auto run = [&] {
        fresh();
        std::vector<ParticleSystemPtr> bursts;
        frames(3);
        bursts.push_back(burst(kSparkle, {300, 300}));
        frames(5);
        // Two bursts made in one frame.
        bursts.push_back(burst(kSuccess, {1000, 700}));
        bursts.push_back(burst(kSuccess, {1000, 700}));
        frames(20);
        std::vector<Snapshot> out;
        for (const auto& b : bursts) {
            Snapshot s;
            for (const Particle& p : b->getParticles())
                s.values.insert(s.values.end(), {p.position.x, p.position.y, p.velocity.x, p.velocity.y, p.age,
                                                 p.life, p.size(), p.spin(), p.color().r, p.color().g, p.color().a});
            out.push_back(s);
        }
        return out;
    };
    srand48(2024);
    const auto first = run();
    const auto second = run();
    ASSERT_EQ(first.size(), 3u);
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_FALSE(first[i].values.empty());
        EXPECT_EQ(first[i].values, second[i].values) << "burst " << i;
    }
    EXPECT_NE(first[1].values, first[2].values);  // overlapping bursts do not look the same
    for (long want : expected) EXPECT_EQ(lrand48(), want);
}

// Textures and drawing -----------------------------------------------------------------------------------

TEST_F(ParticleStage, TextureSetByTheCallerIsSharedThroughTheCacheAndReplacesTheDescriptions) {
    auto a = burst(kSparkle, {200, 200}, "img/particles/particle5.png");
    auto b = burst(kSparkle, {400, 200}, "img/particles/particle5.png");
    EXPECT_EQ(a->getTexture(), b->getTexture());
    EXPECT_EQ(a->getTexture(), cache->get("img/particles/particle5.png"));
    frames(2);
    EXPECT_EQ(cache->size(), 1u);  // the description's own picture was never needed

    RecordingRenderer r;
    stage->drawFrame(r);
    ASSERT_FALSE(r.quads.empty());
    for (const auto& q : r.quads) EXPECT_EQ(q.texture, a->getTexture().get());

    // Without a texture of its own the system uses the one its description names.
    a->setTexture(nullptr);
    ASSERT_NE(a->getTexture(), nullptr);
    EXPECT_EQ(a->getTexture()->path, "img/particles/particle1.png");
    EXPECT_TRUE(missing.empty());
}

TEST_F(ParticleStage, DrawsOneQuadPerParticleWithItsSizeSpinColourAndBlending) {
    // One still particle: side 20 -> 10, spin 0 -> 90 degrees, red fading out, over one second.
    auto p = ParticleSystem::createWithDescription(described(plist(R"(
        <key>duration</key><real>0.01</real> <key>maxParticles</key><integer>1</integer>
        <key>life</key><real>1</real> <key>startSize</key><real>20</real> <key>endSize</key><real>10</real>
        <key>endSpin</key><real>90</real> <key>startColorGreen</key><real>0</real>
        <key>startColorBlue</key><real>0</real> <key>endColorAlpha</key><real>0</real>
        <key>additive</key><true/> <key>texture</key><string>img/particles/particle1.png</string>)")));
    p->setPosition(100, 200);
    p->setOpacity(128);
    layer->addChild(p, 10);
    RecordingRenderer r;
    frames(1);
    stage->drawFrame(r);
    ASSERT_EQ(r.quads.size(), 1u);
    const DrawQuad& born = r.quads[0];
    EXPECT_EQ(born.blend, BlendMode::Additive);
    EXPECT_EQ(born.texture, cache->get("img/particles/particle1.png").get());
    const Vec2 square[4] = {{90, 190}, {110, 190}, {110, 210}, {90, 210}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(born.corners[i].x, square[i].x, 1e-9);
        EXPECT_NEAR(born.corners[i].y, square[i].y, 1e-9);
    }
    EXPECT_EQ(born.color.r, 255);
    EXPECT_EQ(born.color.g, 0);
    EXPECT_EQ(born.color.a, 128);  // the node's opacity scales the particle's

    frames(30);  // half its life: side 15, turned 45 degrees clockwise, half faded
    stage->drawFrame(r);
    ASSERT_EQ(r.quads.size(), 1u);
    const DrawQuad& half = r.quads[0];
    const double d = 7.5 * std::sqrt(2.0);
    const Vec2 diamond[4] = {{100 - d, 200}, {100, 200 - d}, {100 + d, 200}, {100, 200 + d}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(half.corners[i].x, diamond[i].x, 1e-6) << i;
        EXPECT_NEAR(half.corners[i].y, diamond[i].y, 1e-6) << i;
    }
    EXPECT_NEAR(half.color.a, 64, 1);

    // The blend mode can be changed by the caller; the success burst draws normally.
    p->setBlendMode(BlendMode::Normal);
    stage->drawFrame(r);
    EXPECT_EQ(r.quads[0].blend, BlendMode::Normal);
    auto success = burst(kSuccess, {1000, 700}, "img/particles/particle3.png");
    auto sparkle = burst(kSparkle, {300, 300});
    frames(3);
    stage->drawFrame(r);
    size_t additive = 0, normal = 0;
    for (const auto& q : r.quads) (q.blend == BlendMode::Additive ? additive : normal)++;
    EXPECT_EQ(additive, sparkle->getParticleCount());
    EXPECT_EQ(normal, success->getParticleCount() + 1);
}

// The generated bursts --------------------------------------------------------------------------------

TEST_F(ParticleStage, GeneratedBurstsAreFiniteAndSizedForTheirUse) {
    const struct {
        const char* path;
        double minDuration, maxDuration, minLife, maxLife;
        int minCount, maxCount;
        bool additive;
    } bursts[] = {
        {kSparkle, 0.05, 0.15, 0.4, 0.8, 15, 30, true},
        {kSuccess, 0.2, 0.3, 1.0, 1.5, 60, 120, false},
    };
    for (const auto& b : bursts) {
        SCOPED_TRACE(b.path);
        std::string error;
        const auto d = loadParticleDescription(b.path, &error);
        ASSERT_NE(d, nullptr) << error;
        EXPECT_TRUE(d->unknownKeys.empty()) << d->unknownKeys.front();
        constexpr double kSlack = 1e-9;
        EXPECT_GE(d->duration, b.minDuration - kSlack);
        EXPECT_LE(d->duration, b.maxDuration + kSlack);
        EXPECT_GE(d->life.value - d->life.variance, b.minLife - kSlack);
        EXPECT_LE(d->life.value + d->life.variance, b.maxLife + kSlack);
        EXPECT_EQ(d->additive, b.additive);
        EXPECT_TRUE(fs::exists(fs::path(pack()) / d->texture)) << d->texture;

        // Simulated at 1/60 s, it emits within the range and is gone once its last particle's life ends.
        auto p = burst(b.path, {1024, 768});
        std::weak_ptr<ParticleSystem> weak = p;
        ParticleSystem* raw = p.get();
        p.reset();
        size_t peak = 0;
        int frame = 0;
        for (; !weak.expired() && frame < 600; ++frame) {
            peak = std::max(peak, raw->getParticleCount());
            frames(1);
        }
        EXPECT_GE(peak, size_t(b.minCount));
        EXPECT_LE(peak, size_t(b.maxCount));
        EXPECT_LE(frame, int(std::ceil((d->duration + b.maxLife) * 60)) + 2);
    }
    EXPECT_TRUE(missing.empty());
}

TEST(ParticlePictures, AreSquareTexturesThatFadeOutBeforeTheirEdges) {
    for (const char* path : {"img/particles/particle1.png", "img/particles/particle3.png",
                             "img/particles/particle5.png"}) {
        SCOPED_TRACE(path);
        std::ifstream in(fs::path(pack()) / path, std::ios::binary);
        const artgen::Bytes png{std::istreambuf_iterator<char>(in), {}};
        const auto pic = artgen::Canvas::fromPng(png);
        EXPECT_EQ(pic->width(), 64);
        EXPECT_EQ(pic->height(), 64);
        // Nothing reaches the border: a particle never shows a straight cut.
        int edge = 0;
        for (int i = 0; i < 64; ++i)
            edge += pic->alphaAt(i, 0) > 8 || pic->alphaAt(i, 63) > 8 || pic->alphaAt(0, i) > 8 ||
                    pic->alphaAt(63, i) > 8;
        EXPECT_EQ(edge, 0);
        EXPECT_GT(pic->alphaAt(32, 32), 200);
    }
    // The sparkle is pure white, so the description's colours tint it exactly.
    eng::Image img = decodePicture((fs::path(pack()) / "img/particles/particle1.png").string());
    ASSERT_TRUE(img.valid());
    int coloured = 0;
    for (size_t i = 0; i < img.rgba.size(); i += 4)
        if (img.rgba[i + 3] > 16) coloured += img.rgba[i] < 250 || img.rgba[i + 1] < 250 || img.rgba[i + 2] < 250;
    EXPECT_EQ(coloured, 0);
}
