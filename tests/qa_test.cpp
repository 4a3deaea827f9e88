// The QA runner's command line: scripts and their errors, the trace file, dumps, screenshots,
// --scene, --strict-assets and the exit codes.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/GameHooks.h"
#include "qa/command_line.h"
#include "qa/script.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

class QaRun : public ::testing::Test {
protected:
    const TempDir tmp{"qa"};
    const fs::path dir = tmp.path;
    void SetUp() override { ASSERT_FALSE(dir.empty()); }

    std::string write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
    int run(std::vector<std::string> args, const std::string& assets = MOBBITY_TEST_ASSETS) {
        args.insert(args.begin(), {"mobbity", "--headless", "--assets", assets, "--data-dir", (dir / "data").string()});
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        return qa::runMobbity(static_cast<int>(argv.size()), argv.data(), gameHooks(), "test");
    }
    std::vector<nlohmann::json> readTrace(const std::string& path) {
        std::vector<nlohmann::json> out;
        std::ifstream f(path);
        for (std::string line; std::getline(f, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
};

TEST(Script, ParsesEveryVerbAndSortsByTime) {
    auto p = qa::parseScript(
        "# a comment\n"
        "2 tap 10 20   # trailing comment\n"
        "1.5 key back\n\n"
        "3 down 1 2\n3 move 3 4\n3 up 5 6\n"
        "4 shot a.png\n4 dump b.json\n5 background\n6 foreground\n7 quit\n");
    ASSERT_TRUE(p.ok()) << p.error;
    ASSERT_EQ(p.commands.size(), 10u);
    EXPECT_EQ(p.commands[0].verb, qa::ScriptCommand::Verb::KeyBack);
    EXPECT_EQ(p.commands[1].verb, qa::ScriptCommand::Verb::Tap);
    EXPECT_EQ(p.commands[1].x, 10);
    EXPECT_EQ(p.commands[1].line, 2);
    EXPECT_EQ(p.commands[5].file, "a.png");
}

TEST(Script, MalformedLinesAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 tap 10\n", "line 1:"},
        {"0 quit\nabc tap 1 2\n", "line 2:"},
        {"1 jump 1 2\n", "line 1:"},
        {"1 key home\n", "line 1:"},
        {"1 tap x 2\n", "line 1:"},
        {"-1 quit\n", "line 1:"},
        {"1\n", "line 1:"},
        {"1 shot\n", "line 1:"},
        {"1 quit now\n", "line 1:"},
    };
    for (const auto& [text, where] : cases) {
        auto p = qa::parseScript(text);
        EXPECT_FALSE(p.ok()) << text;
        EXPECT_EQ(p.error.rfind(where, 0), 0u) << p.error;
    }
}

TEST_F(QaRun, AMalformedScriptExitsWithCode2) {
    EXPECT_EQ(run({"--script", write("bad.txt", "1 quit\n2 tap 1\n")}), 2);
    EXPECT_EQ(run({"--script", (dir / "nowhere.txt").string()}), 2);
    EXPECT_EQ(run({"--size", "big"}), 2);
    EXPECT_EQ(run({"--scene", "SceneNowhere"}), 2);
    EXPECT_EQ(run({"--bogus"}), 2);
}

TEST_F(QaRun, TraceAndDumpFilesFollowTheRunsClock) {
    std::string trace = (dir / "t.jsonl").string();
    std::string dump = (dir / "d.json").string();
    ASSERT_EQ(run({"--seconds", "9", "--trace", trace, "--script",
                   write("s.txt", "4 background\n6 foreground\n8 dump " + dump + "\n")}),
              0);
    auto events = readTrace(trace);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front()["ev"], "scene");
    EXPECT_EQ(events.front()["name"], "SceneSplash");
    EXPECT_EQ(events.back()["ev"], "exit");
    EXPECT_NEAR(events.back()["t"].get<double>(), 9, 1e-6);
    EXPECT_EQ(events.back()["frame"], 9 * 60 - 2 * 60);  // two seconds in the background
    std::ifstream f(dump);
    auto d = nlohmann::json::parse(f);
    EXPECT_NEAR(d["t"].get<double>(), 8, 1e-6);
    EXPECT_EQ(d["frame"], 6 * 60);
    EXPECT_EQ(d["scene"]["class"], "Scene");
    EXPECT_EQ(d["scene"]["children"][0]["class"], "SceneSplash");
    EXPECT_TRUE(d["globals"].contains("IDX_FINGER"));
}

TEST_F(QaRun, QuitEndsTheRunAndSceneStartsElsewhere) {
    std::string trace = (dir / "t.jsonl").string();
    ASSERT_EQ(run({"--scene", "SceneMenu", "--trace", trace, "--script", write("s.txt", "0.5 quit\n")}), 0);
    auto events = readTrace(trace);
    std::vector<std::string> scenes;
    for (const auto& e : events)
        if (e["ev"] == "scene") scenes.push_back(e["name"]);
    EXPECT_EQ(scenes, std::vector<std::string>{"SceneMenu"});
    EXPECT_NEAR(events.back()["t"].get<double>(), 0.5, 1e-6);
}

TEST_F(QaRun, AShotIsTheFrameAtTheGivenSize) {
    std::string shot = (dir / "s.png").string();
    ASSERT_EQ(run({"--size", "320x240", "--script", write("s.txt", "3 shot " + shot + "\n")}), 0);
    SDL_Surface* s = IMG_Load(shot.c_str());
    ASSERT_NE(s, nullptr) << "no screenshot";
    EXPECT_EQ(s->w, 320);
    EXPECT_EQ(s->h, 240);
    SDL_FreeSurface(s);
}

TEST_F(QaRun, StrictAssetsFailOnAMissingPictureAndTheGameGoesOnWithout) {
    // An asset pack without the splash background.
    fs::path pack = dir / "pack";
    fs::copy(MOBBITY_TEST_ASSETS, pack, fs::copy_options::recursive);
    fs::remove(pack / "img/mascot/bg.png");
    fs::remove(pack / "snd/mascot/fall.mp3");
    std::string trace = (dir / "t.jsonl").string();
    EXPECT_EQ(run({"--seconds", "2", "--trace", trace}, pack.string()), 0);
    auto events = readTrace(trace);
    int missing = 0;
    for (const auto& e : events)
        if (e["ev"] == "missing") ++missing;
    EXPECT_EQ(missing, 2);  // the picture and the sound, once each
    EXPECT_EQ(run({"--seconds", "2", "--strict-assets"}, pack.string()), 3);
}

TEST(CommandLine, HelpAndVersionAnswer) {
    testing::internal::CaptureStdout();
    const char* help[] = {"mobbity", "--help"};
    EXPECT_EQ(qa::runMobbity(2, const_cast<char**>(help), gameHooks(), "1.2.3"), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("--headless"), std::string::npos);
    testing::internal::CaptureStdout();
    const char* version[] = {"mobbity", "--version"};
    EXPECT_EQ(qa::runMobbity(2, const_cast<char**>(version), gameHooks(), "1.2.3"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "mobbity 1.2.3\n");
}

}  // namespace
