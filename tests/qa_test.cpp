// The QA runner's command line: scripts and their errors, the refusals of what cannot be run, the
// trace file and its write errors, dumps, screenshots, drawing every frame, --scene, --strict-assets
// and the exit codes.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <istream>
#include <iterator>
#include <sstream>
#include <streambuf>
#include <string>

#include "app/GameHooks.h"
#include "qa/command_line.h"
#include "qa/script.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Gives each test its own temporary folder and runs the whole program in-process through
// qa::runMobbity. Scripts, traces, dumps and the data folder all live under `dir`. Runs within one
// test share `dir / "data"`, so a later run sees what an earlier one left there.
class QaRun : public ::testing::Test {
protected:
    // Must stay declared before `dir`: members are initialised in declaration order, and `dir` is
    // copied from `tmp.path`.
    const TempDir tmp{"qa"};
    const fs::path dir = tmp.path;
    // With an empty `dir`, `dir / name` would be a relative path and the tests would write into
    // the working directory. A fatal failure here keeps the test body from running.
    void SetUp() override { ASSERT_FALSE(dir.empty()); }

    // The stream is a temporary, so the file is flushed and closed at the end of that statement,
    // before its path is handed on. The text goes out by its length, so a NUL inside it reaches
    // the file. Writing the same name again replaces the file.
    std::string write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
    // Runs the command line with stderr captured into `err`.
    int runCapturing(std::vector<std::string> args, std::string& err) {
        // gtest allows one stderr capture at a time, so nothing between the start and the fetch
        // may return early.
        testing::internal::CaptureStderr();
        const int code = run(std::move(args));
        err = testing::internal::GetCapturedStderr();
        return code;
    }
    // Returns the program's exit code. `args` is taken by value because the common options are put
    // in front of it.
    int run(std::vector<std::string> args, const std::string& assets = MOBBITY_TEST_ASSETS) {
        // In front, so the test's own options come later and may repeat one of these, as the case
        // with an empty --data-dir does. It has to happen before the pointers below are collected,
        // since inserting moves the strings.
        args.insert(args.begin(), {"mobbity", "--headless", "--assets", assets, "--data-dir", (dir / "data").string()});
        std::vector<char*> argv;
        // By reference: pointers into copies would dangle as soon as each turn of the loop ended.
        for (auto& a : args) argv.push_back(a.data());
        return qa::runMobbity(static_cast<int>(argv.size()), argv.data(), gameHooks(), "test");
    }
    // One JSON value per line. A line that is not JSON throws and so fails the test; a file that
    // cannot be opened gives an empty list, which is why callers check for emptiness or look for
    // particular events.
    std::vector<nlohmann::json> readTrace(const std::string& path) {
        std::vector<nlohmann::json> out;
        std::ifstream f(path);
        for (std::string line; std::getline(f, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
};

TEST(Script, ParsesEveryVerbInItsOrder) {
    // Besides the verbs, this covers the accepted number forms (a leading plus, a bare leading or
    // trailing point, an exponent), blank lines, comments after a command, and several commands at
    // one time.
    auto p = qa::parseScript(
        "# a comment\n"
        "1.5 key back\n"
        "2 tap 10 20   # trailing comment\n\n"
        "3 down 1 2\n3 move +3 4.\n3 up .5 -6e0\n"
        "4 shot a.png\n4 dump b.json\n5 background\n6 foreground\n7 quit\n");
    ASSERT_TRUE(p.ok()) << p.error;
    ASSERT_EQ(p.commands.size(), 10u);
    EXPECT_EQ(p.commands[0].verb, qa::ScriptCommand::Verb::KeyBack);
    EXPECT_EQ(p.commands[1].verb, qa::ScriptCommand::Verb::Tap);
    EXPECT_EQ(p.commands[1].x, 10);
    EXPECT_EQ(p.commands[1].line, 3);
    EXPECT_EQ(p.commands[3].x, 3);
    EXPECT_EQ(p.commands[4].x, 0.5);
    EXPECT_EQ(p.commands[4].y, -6);
    EXPECT_EQ(p.commands[5].file, "a.png");
}

TEST(Script, MalformedLinesAreNamed) {
    using namespace std::string_literals;  // "..."s keeps a NUL inside
    // Each script goes with the start of its expected error. Where a good line comes before the
    // bad one, the number must be 2, which shows that the count follows the lines and is not fixed
    // at 1.
    const std::pair<std::string, const char*> cases[] = {
        {"1 tap 10\n", "line 1:"},
        {"0 quit\nabc tap 1 2\n", "line 2:"},
        {"1 jump 1 2\n", "line 1:"},
        {"1 key home\n", "line 1:"},
        {"1 tap x 2\n", "line 1:"},
        {"-1 quit\n", "line 1:"},
        {"1\n", "line 1:"},
        {"1 shot\n", "line 1:"},
        {"1 quit now\n", "line 1:"},
        {"0 quit\n1 dump a\0b.json\n"s, "line 2:"},  // a NUL would cut the file's name short
        {"1 quit # \0\n"s, "line 1:"},
        {"inf quit\n", "line 1:"},
        {"nan quit\n", "line 1:"},
        {"1e9 quit\n", "line 1:"},
        {"1e308 quit\n", "line 1:"},
        {"86400.5 quit\n", "line 1:"},
        {"1 tap 1e308 5\n", "line 1:"},
        {"1 tap 5 -2e6\n", "line 1:"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF" "1 quit\n", "line 1:"},  // one mark only, and only at the start
        {"0 quit\n1 quit \xEF\xBB\xBF\n", "line 2:"},
        // Taken quietly once: a line out of time order was sorted, hexadecimal was a number.
        {"2 tap 1 2\n1.5 key back\n", "line 2: the time 1.5 comes before line 1's"},
        {"0x10 quit\n", "line 1:"},
        {"1 tap 0x10 5\n", "line 1:"},
        {"1 tap 5 0x1p3\n", "line 1:"},
        {"+-1 quit\n", "line 1:"},
    };
    for (const auto& [text, where] : cases) {
        auto p = qa::parseScript(text);
        EXPECT_FALSE(p.ok()) << text;
        // rfind from position 0 can match only at position 0, so this is a "starts with" test;
        // find would also accept the text further on in the message.
        EXPECT_EQ(p.error.rfind(where, 0), 0u) << p.error;
    }
}

TEST(Script, AByteOrderMarkAndWindowsLineEndsAreText) {
    // The literal is split after the mark because a hexadecimal escape takes in every hex digit
    // that follows: unsplit, the 1 of the time would become part of \xBF.
    auto p = qa::parseScript("\xEF\xBB\xBF" "1 tap 10 20\r\n2 dump d.json\r\n");
    ASSERT_TRUE(p.ok()) << p.error;
    ASSERT_EQ(p.commands.size(), 2u);
    EXPECT_EQ(p.commands[0].time, 1);
    // The carriage return must not end up in the file's name.
    EXPECT_EQ(p.commands[1].file, "d.json");
}

// A stream with no end: the parser must stop on its own. It counts the bytes it handed out.
class EndlessStream : public std::streambuf {
public:
    // Every chunk is the same, so filling it once is enough for the stream's whole life.
    explicit EndlessStream(char c) { std::fill(std::begin(chunk_), std::end(chunk_), c); }
    static constexpr size_t kChunk = 4096;
    // Grows by whole chunks as they are handed over, so it can run ahead of what the parser has
    // really consumed by up to one chunk.
    size_t served = 0;

protected:
    // Called when the current chunk is used up; it offers the same one again and never reports the
    // end. to_int_type keeps a byte such as 0xFF from being mistaken for the end-of-file value.
    int_type underflow() override {
        setg(chunk_, chunk_, chunk_ + kChunk);
        served += kChunk;
        return traits_type::to_int_type(chunk_[0]);
    }

private:
    char chunk_[kChunk];
};

TEST(Script, StopsReadingAtItsLimits) {
    struct Case {
        char fill;
        const char* error;
        // The bytes the parser has to see before it can tell that the limit is passed, hence the
        // limit plus one.
        size_t mostRead;
    };
    const Case cases[] = {
        {'\0', "line 1: a NUL byte", 1},                             // /dev/zero
        {'x', "line 1: longer than", qa::kMaxLineBytes + 1},          // one endless line
        {'\n', "the script is longer than", qa::kMaxScriptBytes + 1},  // endless empty lines
    };
    for (const auto& c : cases) {
        EndlessStream buf(c.fill);
        std::istream in(&buf);
        auto p = qa::parseScript(in);
        EXPECT_EQ(p.error.rfind(c.error, 0), 0u) << p.error;
        // One chunk of slack, as bytes are served 4096 at a time. For the NUL case the bound is 1
        // + 4096 = 4097: one chunk passes, a second (8192) fails.
        EXPECT_LE(buf.served, c.mostRead + EndlessStream::kChunk);
        // A refused script yields no commands at all, not even those read before the error.
        EXPECT_TRUE(p.commands.empty());
    }
    // Right at the limits is still fine.
    EXPECT_TRUE(qa::parseScript(std::string(qa::kMaxLineBytes, ' ') + "\n1 quit\n").ok());
    // The largest time and coordinates still taken; 86400.5 and -2e6 are refused in the malformed
    // lines above.
    EXPECT_TRUE(qa::parseScript("86400 tap -1000000 1000000\n").ok());
}

TEST_F(QaRun, RefusesWhatItCannotRunWithCode2AndAReason) {
    // The name a dump would get if the path in nul.txt ended at its NUL: the script asks for
    // "cut", a NUL, then ".json".
    const std::string cut = (dir / "cut").string();
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // The scripts are written while this table is built, so all of them exist before the first
    // run.
    const Case cases[] = {
        {{"--script", write("bad.txt", "1 quit\n2 tap 1\n")}, "line 2:"},
        {{"--script", (dir / "nowhere.txt").string()}, "cannot read"},
        {{"--script", dir.string()}, "a directory"},
        {{"--script", "/dev/zero"}, "line 1: a NUL"},
        {{"--script", write("nul.txt", "1 dump " + cut + std::string(1, '\0') + ".json\n")}, "NUL"},
        {{"--script", write("far.txt", "1e9 quit\n")}, "line 1:"},
        {{"--seconds", "inf"}, "--seconds"},
        {{"--seconds", ""}, "--seconds"},
        {{"--seconds", "nan"}, "--seconds"},
        {{"--seconds", "1e9"}, "--seconds"},
        {{"--seconds", "1e308"}, "--seconds"},
        {{"--seconds", "-1"}, "--seconds"},
        {{"--seconds", "5s"}, "--seconds"},
        // " 5" was five seconds and "5 " was refused; hexadecimal was a number; an empty name was none.
        {{"--seconds", " 5"}, "--seconds"},
        {{"--seconds", "5 "}, "--seconds"},
        {{"--seconds", "0x10"}, "--seconds"},
        {{"--scene", ""}, "--scene needs a value, not an empty one"},
        {{"--trace", ""}, "--trace needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a value"},
        {{"--size", "big"}, "--size"},
        {{"--scene", "SceneNowhere"}, "SceneNowhere"},
        {{"--bogus"}, "--bogus"},
    };
    // The last argument names the case in a failure; in most rows it is the refused value itself.
    for (const auto& c : cases) {
        std::string err;
        EXPECT_EQ(runCapturing(c.args, err), 2) << c.args.back();
        EXPECT_NE(err.find("mobbity: "), std::string::npos) << c.args.back();
        EXPECT_NE(err.find(c.says), std::string::npos) << c.args.back() << ": " << err;
    }
    // Checked after the loop, once the run with nul.txt has had its chance to write.
    EXPECT_FALSE(fs::exists(cut)) << "a dump went to a name cut short at its NUL";
}

// Not an asset pack: the window opened blank with a "missing picture" line for each picture, a
// headless run went on the same way. Both stop at once and name the folder.
TEST_F(QaRun, AFolderThatIsNotAnAssetPackStopsTheGameAtOnce) {
    fs::create_directories(dir / "empty");
    fs::create_directories(dir / "half/img");
    const std::string file = write("file", "x");
    struct Case {
        // False adds --headless and a one-second limit. True gives neither, so nothing in the
        // arguments would end the run: only the refusal itself does.
        bool window;
        std::string assets;
        const char* says;
    };
    const Case cases[] = {
        {true, (dir / "empty").string(), "it holds no img/ and snd/ folders"},
        {false, (dir / "empty").string(), "it holds no img/ and snd/ folders"},
        {true, (dir / "half").string(), "it holds no snd/ folder"},
        {false, file, "it is not a folder"},
        {true, (dir / "nowhere").string(), "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assets);
        // Built by hand, since run() puts --headless in front of every command line.
        std::vector<std::string> args = {"mobbity", "--assets", c.assets, "--data-dir", (dir / "data").string()};
        if (!c.window) args.insert(args.end(), {"--headless", "--seconds", "1"});
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        testing::internal::CaptureStderr();
        const int code = qa::runMobbity(static_cast<int>(argv.size()), argv.data(), gameHooks(), "test");
        const std::string err = testing::internal::GetCapturedStderr();
        // Differs from the 2 of a refused command line, the 3 of --strict-assets and the 4 of an
        // output that cannot be written.
        EXPECT_EQ(code, 1);
        EXPECT_EQ(err.rfind("mobbity: --assets " + c.assets + " is not an asset pack: ", 0), 0u) << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        // No picture may be reported on its own: the refusal has to come before any is looked for.
        EXPECT_EQ(err.find("missing"), std::string::npos) << err;
    }
}

// Each command takes effect in its order: a second tap at the same time as the first waits for the
// first one's release (it was pressed over the first, whose release was lost).
TEST_F(QaRun, TouchesAtOneTimeTakeEffectInTheirOrder) {
    struct Case {
        const char* name;
        const char* script;
        // The switch starts on, so the first tap gives false and each further one flips it. If the
        // second of two taps were lost, the list would be just {false}.
        std::vector<bool> sound;  // the switch's values, in order
    };
    const Case cases[] = {
        {"two taps", "1 tap 1928 1416\n1 tap 1928 1416\n", {false, true}},
        {"three taps", "1 tap 1928 1416\n1 tap 1928 1416\n1 tap 1928 1416\n", {false, true, false}},
        {"a tap, then a press and a release", "1 tap 1928 1416\n1 down 1928 1416\n1 up 1928 1416\n", {false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string trace = (dir / "t.jsonl").string();
        // Every case expects the switch to start on, whatever the one before it left behind; three
        // taps, for instance, end with it off.
        fs::remove_all(dir / "data");
        // There is neither --seconds nor a quit here: the run has to end by itself after the
        // script's last command, with the last touch already applied.
        ASSERT_EQ(run({"--scene", "SceneMenu", "--trace", trace, "--script", write("s.txt", c.script)}), 0);
        std::vector<bool> sound;
        for (const auto& e : readTrace(trace))
            if (e["ev"] == "setting") sound.push_back(e["value"].get<bool>());
        EXPECT_EQ(sound, c.sound);
    }
}

TEST_F(QaRun, AScriptWithAByteOrderMarkRuns) {
    std::string trace = (dir / "t.jsonl").string();
    ASSERT_EQ(run({"--trace", trace, "--script", write("bom.txt", "\xEF\xBB\xBF" "0.5 quit\r\n")}), 0);
    // The last trace line carries the time the run ended, so it shows that the quit was read
    // despite the mark and the carriage return.
    EXPECT_NEAR(readTrace(trace).back()["t"].get<double>(), 0.5, 1e-6);
}

TEST_F(QaRun, AnOutputThatCannotBeWrittenFailsTheRun) {
    // /dev/full opens normally and fails each write for lack of space, so it reaches errors that a
    // check on opening alone would miss. Not every platform has it.
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    // Neither folder exists, so here it is the opening that fails; the program is not expected to
    // create them.
    const std::string nowhere = (dir / "no" / "such").string();
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* says;
    };
    const Case cases[] = {
        {{"--seconds", "1", "--trace", "/dev/full"}, 4, "No space left"},
        {{"--seconds", "1", "--trace", nowhere + "/t.jsonl"}, 4, "t.jsonl"},
        {{"--script", write("dump.txt", "0.5 dump /dev/full\n")}, 4, "/dev/full"},
        {{"--script", write("shot.txt", "0.5 shot " + nowhere + "/s.png\n")}, 4, "s.png"},
        // The PNG writer did not check its writes: a 0-byte picture, and exit code 0.
        {{"--script", write("full.txt", "0.5 shot /dev/full\n")}, 4, "No space left"},
    };
    for (const auto& c : cases) {
        std::string err;
        EXPECT_EQ(runCapturing(c.args, err), c.code) << c.args.back();
        EXPECT_NE(err.find(c.says), std::string::npos) << c.args.back() << ": " << err;
    }
}

TEST_F(QaRun, TraceAndDumpFilesFollowTheRunsClock) {
    std::string trace = (dir / "t.jsonl").string();
    std::string dump = (dir / "d.json").string();
    // Four seconds in front, two in the background, three in front again: the clock runs to 9 s
    // while frames are counted for 7 s only.
    ASSERT_EQ(run({"--seconds", "9", "--trace", trace, "--script",
                   write("s.txt", "4 background\n6 foreground\n8 dump " + dump + "\n")}),
              0);
    auto events = readTrace(trace);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front()["ev"], "scene");
    EXPECT_EQ(events.front()["name"], "SceneSplash");
    // Keeps `size() - 2` below from wrapping round to a huge index.
    ASSERT_GE(events.size(), 2u);
    // The exit event is the last but one, because the frame times are written after it.
    const auto& exit = events[events.size() - 2];
    EXPECT_EQ(exit["ev"], "exit");
    EXPECT_NEAR(exit["t"].get<double>(), 9, 1e-6);
    // At 60 ticks a second: 540 - 120 = 420.
    EXPECT_EQ(exit["frame"], 9 * 60 - 2 * 60);  // two seconds in the background
    // Then the frame times: of the ticks alone, and none in the background.
    const auto& frames = events.back();
    EXPECT_EQ(frames["ev"], "frames");
    EXPECT_EQ(frames["drawn"], false);
    EXPECT_EQ(frames["count"], 9 * 60 - 2 * 60);
    std::ifstream f(dump);
    auto d = nlohmann::json::parse(f);
    EXPECT_NEAR(d["t"].get<double>(), 8, 1e-6);
    // The dump comes at 8 s, two of them in the background: 6 * 60 = 360 frames, although its "t"
    // says 8.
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
    // Exactly one scene: the splash that a plain run begins with must not appear, even briefly.
    EXPECT_EQ(scenes, std::vector<std::string>{"SceneMenu"});
    EXPECT_NEAR(events.back()["t"].get<double>(), 0.5, 1e-6);
}

// --draw draws every frame as the window would; the game does exactly what it does without, and the
// trace ends with the frame times of the ticks and their drawing.
TEST_F(QaRun, DrawingEveryFrameChangesNothingButTheFrameTimes) {
    // Each run writes a trace, a dump and a picture under its own name, to be compared below. Both
    // use the same data folder, so the first must leave nothing there that changes the second.
    auto runOnce = [&](const std::string& name, bool draw) {
        const std::string trace = (dir / (name + ".jsonl")).string();
        std::vector<std::string> args = {"--scene", "SceneMenu", "--size", "320x240", "--trace", trace,
                                         "--script",
                                         write(name + ".txt", "0.5 tap 1024 1043\n1.5 dump " +
                                                                  (dir / (name + ".json")).string() + "\n1.5 shot " +
                                                                  (dir / (name + ".png")).string() + "\n")};
        if (draw) args.push_back("--draw");
        // EXPECT and not ASSERT: the lambda returns a value, and a fatal assertion can only return
        // from a void function.
        EXPECT_EQ(run(args), 0);
        return readTrace(trace);
    };
    auto plain = runOnce("plain", false);
    auto drawn = runOnce("drawn", true);
    ASSERT_FALSE(plain.empty());
    ASSERT_FALSE(drawn.empty());
    // A copy, since pop_back below destroys the element it comes from.
    const nlohmann::json frames = drawn.back();
    // The closing frame times hold measured milliseconds and the "drawn" flag, so they differ
    // between the runs; every other event must be equal.
    plain.pop_back();
    drawn.pop_back();
    EXPECT_EQ(plain, drawn);
    // A file that is missing reads as an empty string, so two missing pictures would compare
    // equal; the check that the drawn picture is not empty rules that out.
    auto slurp = [](const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    EXPECT_EQ(slurp(dir / "plain.json"), slurp(dir / "drawn.json"));
    EXPECT_EQ(slurp(dir / "plain.png"), slurp(dir / "drawn.png"));
    EXPECT_FALSE(slurp(dir / "drawn.png").empty());

    EXPECT_EQ(frames["ev"], "frames");
    EXPECT_EQ(frames["drawn"], true);
    // The run ends with its last command, at 1.5 s: 1.5 * 60 = 90 frames.
    EXPECT_EQ(frames["count"], 90);  // 1.5 s
    const double p50 = frames["p50"], p99 = frames["p99"], max = frames["max"];
    EXPECT_GT(p50, 0);
    EXPECT_LE(p50, p99);
    EXPECT_LE(p99, max);
    ASSERT_EQ(frames["slowest"].size(), 5u);
    EXPECT_EQ(frames["slowest"][0]["ms"], max);
    // Walks the list with the previous time in hand: it must run from slowest to fastest, starting
    // at the maximum.
    double last = max;
    for (const auto& s : frames["slowest"]) {
        EXPECT_LE(s["ms"].get<double>(), last);
        last = s["ms"];
        // The tap at 0.5 s leads from the menu to the main song, so a slow frame may belong to
        // either scene.
        EXPECT_TRUE(s["scene"] == "SceneMenu" || s["scene"] == "SceneMainSong") << s;
        // Frames are numbered from 1, so the last of the 90 is 90 itself.
        EXPECT_GE(s["frame"].get<int>(), 1);
        EXPECT_LE(s["frame"].get<int>(), 90);
    }
}

TEST_F(QaRun, AShotIsTheFrameAtTheGivenSize) {
    std::string shot = (dir / "s.png").string();
    // No --draw here: a shot has to render its own frame in a run that otherwise draws nothing.
    ASSERT_EQ(run({"--size", "320x240", "--script", write("s.txt", "3 shot " + shot + "\n")}), 0);
    SDL_Surface* s = IMG_Load(shot.c_str());
    // Fatal, because the lines below read through the pointer. The checks after it are not, so the
    // surface is always freed.
    ASSERT_NE(s, nullptr) << "no screenshot";
    EXPECT_EQ(s->w, 320);
    EXPECT_EQ(s->h, 240);
    SDL_FreeSurface(s);
}

TEST_F(QaRun, StrictAssetsFailOnAMissingPictureAndTheGameGoesOnWithout) {
    // An asset pack without the splash background.
    fs::path pack = dir / "pack";
    // A real copy, so that removing files from it leaves the shared test assets whole.
    fs::copy(MOBBITY_TEST_ASSETS, pack, fs::copy_options::recursive);
    fs::remove(pack / "img/mascot/bg.png");
    fs::remove(pack / "snd/mascot/fall.mp3");
    std::string trace = (dir / "t.jsonl").string();
    // Without --strict-assets missing files are only noted in the trace, and the run still
    // succeeds.
    EXPECT_EQ(run({"--seconds", "2", "--trace", trace}, pack.string()), 0);
    auto events = readTrace(trace);
    int missing = 0;
    for (const auto& e : events)
        if (e["ev"] == "missing") ++missing;
    // Once each over a two-second run: a file that stays missing must not be reported again on
    // every frame.
    EXPECT_EQ(missing, 2);  // the picture and the sound, once each
    EXPECT_EQ(run({"--seconds", "2", "--strict-assets"}, pack.string()), 3);
}

// The puzzle's pieces cut in half: a run that draws nothing decoded none of them and passed, one that
// draws failed. Both find them at load, alike.
TEST_F(QaRun, ADamagedPictureFailsStrictAssetsWhetherOrNotFramesAreDrawn) {
    // The pack as links to its files, but for the pieces.
    const fs::path pack = dir / "pack";
    // The iterator yields a folder before its contents, so the folder has been made by the time
    // its files are linked or written.
    for (const auto& entry : fs::recursive_directory_iterator(MOBBITY_TEST_ASSETS)) {
        const fs::path to = pack / fs::relative(entry.path(), MOBBITY_TEST_ASSETS);
        // The suffix looked for below is 9 characters long; the length check before substr keeps
        // `size() - 9` from wrapping, which would make substr throw.
        const std::string name = entry.path().filename().string();
        if (entry.is_directory()) {
            fs::create_directories(to);
        } else if (to.parent_path().filename() == "puzzle" && name.size() > 9 &&
                   name.substr(name.size() - 9) == "_head.png") {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string bytes(std::istreambuf_iterator<char>(in), {});
            // The first half keeps the PNG's signature and header, so the file still looks like a
            // picture and the damage shows only when its data is decoded.
            std::ofstream(to, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
        } else {
            // A link's target is stored as written and a relative one is resolved from the link's
            // own folder, so MOBBITY_TEST_ASSETS has to be an absolute path.
            fs::create_symlink(entry.path(), to);
        }
    }
    std::vector<nlohmann::json> firstMissing;
    for (bool draw : {false, true}) {
        SCOPED_TRACE(draw ? "drawn" : "not drawn");
        const std::string trace = (dir / (draw ? "drawn.jsonl" : "plain.jsonl")).string();
        std::vector<std::string> args = {"--scene", "ScenePuzzle", "--seconds", "2", "--strict-assets", "--trace", trace};
        if (draw) args.insert(args.end(), {"--draw", "--size", "320x240"});
        EXPECT_EQ(run(args, pack.string()), 3);
        for (const auto& e : readTrace(trace))
            if (e["ev"] == "missing") {
                // value() gives an empty string when there is no reason, so such an event fails
                // this check with its text printed instead of throwing.
                EXPECT_NE(e.value("reason", "").find("damaged PNG"), std::string::npos) << e;
                firstMissing.push_back(e);
                // Only the first report of each run is kept, which makes two entries when both
                // runs find the damage.
                break;
            }
    }
    // A run that reported nothing would leave fewer than two entries, and the indexing below would
    // go out of range.
    ASSERT_EQ(firstMissing.size(), 2u);
    // Whole events are compared, so every field the trace writes for them has to agree, not just
    // the picture's name.
    EXPECT_EQ(firstMissing[0], firstMissing[1]);
}

TEST(CommandLine, HelpAndVersionAnswer) {
    testing::internal::CaptureStdout();
    const char* help[] = {"mobbity", "--help"};
    // The cast only fits the parameter's type: the arguments are string literals, so runMobbity
    // must not write into them.
    EXPECT_EQ(qa::runMobbity(2, const_cast<char**>(help), gameHooks(), "1.2.3"), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("--headless"), std::string::npos);
    testing::internal::CaptureStdout();
    const char* version[] = {"mobbity", "--version"};
    EXPECT_EQ(qa::runMobbity(2, const_cast<char**>(version), gameHooks(), "1.2.3"), 0);
    // Kept in a variable because fetching the text ends the capture, and it is needed both for the
    // check and for the failure message.
    const std::string line = testing::internal::GetCapturedStdout();
    // The version is the string passed in by the caller, here "1.2.3", and it has to open the
    // line.
    EXPECT_EQ(line.rfind("mobbity 1.2.3, free software under the GNU GPL", 0), 0u) << line;
}

}  // namespace
