// What a running platform's trace says about assets it cannot use and settings it cannot write: a
// missing file keeps its plain "missing" event, a file that is there but broken (not a font, too
// large a picture, a malformed particle description, an undecodable sound) says why, and a setting
// whose write failed says so while a written one keeps its usual event.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/fx/particle_system.h"
#include "engine/platform/platform.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using eng::Platform;
using eng::PlatformConfig;

class PlatformReports : public ::testing::Test {
protected:
    // Device audio runs on SDL's dummy driver, which decodes without a sound card.
    std::unique_ptr<Platform> start(PlatformConfig::Audio audio = PlatformConfig::Audio::Silent) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        PlatformConfig c;
        c.assetRoot = tmp / "assets";
        c.dataDir = tmp / "data";
        c.audio = audio;
        c.headless = true;
        return std::make_unique<Platform>(c);
    }
    // The "missing" events, without their clock fields.
    static std::vector<nlohmann::json> missing(Platform& p) {
        std::vector<nlohmann::json> out;
        for (nlohmann::json e : p.trace().eventsNamed("missing")) {
            e.erase("t");
            e.erase("frame");
            out.push_back(e);
        }
        return out;
    }

    TempDir tmp{"reports"};
};

TEST_F(PlatformReports, ABrokenAssetSaysWhatIsWrongAndAMissingOneKeepsItsPlainEvent) {
    tmp.write("assets/img/lock/words.ttf", "these are words, not glyphs");
    // A PNG header claiming 60000 x 60000.
    tmp.write("assets/img/huge.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\xea\x60\0\0\xea\x60\x08\x06\0\0\0", 29));
    tmp.write("assets/img/fast.plist",
              "<plist><dict><key>duration</key><real>1</real><key>maxParticles</key><integer>10</integer>"
              "<key>life</key><real>1</real><key>emissionRate</key><real>1e20</real></dict></plist>");
    tmp.write("assets/snd/noise.mp3", std::string("ID3\x03\0\0\0\0\0\0", 10) + std::string(300, '\x55'));
    auto p = start(PlatformConfig::Audio::Device);

    EXPECT_EQ(p->textures().font("img/lock/none.ttf", 30), nullptr);
    EXPECT_EQ(p->textures().font("img/lock/words.ttf", 30), nullptr);
    EXPECT_FALSE(p->textures().get("img/none.png")->valid);
    EXPECT_FALSE(p->textures().get("img/huge.png")->valid);
    EXPECT_EQ(eng::ParticleSystem::create("img/fast.plist")->getDescription(), nullptr);
    EXPECT_EQ(p->audio().playEffect("snd/none.mp3"), 0u);
    EXPECT_EQ(p->audio().playEffect("snd/noise.mp3"), 0u);

    const std::vector<nlohmann::json> events = missing(*p);
    ASSERT_EQ(events.size(), 7u) << nlohmann::json(events).dump();
    const struct {
        const char* path;
        const char* reason;  // how it starts; null: no reason at all (the file is missing)
    } want[] = {
        {"img/lock/none.ttf", nullptr},
        {"img/lock/words.ttf", "not a font"},
        {"img/none.png", nullptr},
        {"img/huge.png", "too large (60000 x 60000, the limit is 8192 on a side)"},
        {"img/fast.plist", "malformed: key 'emissionRate'"},
        {"snd/none.mp3", nullptr},
        {"snd/noise.mp3", "not decodable"},
    };
    for (size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(want[i].path);
        EXPECT_EQ(events[i]["ev"], "missing");
        EXPECT_EQ(events[i]["path"], want[i].path);
        if (!want[i].reason) {
            EXPECT_EQ(events[i], (nlohmann::json{{"ev", "missing"}, {"path", want[i].path}}));
        } else {
            ASSERT_TRUE(events[i].contains("reason"));
            EXPECT_EQ(events[i]["reason"].get<std::string>().rfind(want[i].reason, 0), 0u) << events[i]["reason"];
        }
    }
    // Broken pictures and fonts fail a strict run like missing ones.
    EXPECT_EQ(p->missingPictures(), (std::vector<std::string>{"img/lock/none.ttf", "img/lock/words.ttf",
                                                              "img/none.png", "img/huge.png", "img/fast.plist"}));
}

TEST_F(PlatformReports, ASettingThatCouldNotBeWrittenSaysSo) {
    auto p = start();
    EXPECT_TRUE(p->settings().setBool("sound", false));
    // A folder where the settings file belongs is left alone; the value lives on in memory.
    fs::remove(tmp / "data/settings.json");
    fs::create_directories(tmp / "data/settings.json");
    EXPECT_FALSE(p->settings().setBool("sound", true));
    EXPECT_TRUE(p->settings().getBool("sound", false));

    auto events = p->trace().eventsNamed("setting");
    ASSERT_EQ(events.size(), 2u);
    for (auto& e : events) {
        e.erase("t");
        e.erase("frame");
    }
    EXPECT_EQ(events[0], (nlohmann::json{{"ev", "setting"}, {"key", "sound"}, {"value", false}}));
    EXPECT_EQ(events[1]["ok"], false);
    EXPECT_EQ(events[1]["value"], true);
    EXPECT_NE(events[1].value("error", "").find("folder"), std::string::npos) << events[1];
    // And the log says it, with the file's path.
    bool logged = false;
    for (const auto& e : p->trace().eventsNamed("log"))
        logged |= e["text"].get<std::string>().find(tmp / "data/settings.json") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
