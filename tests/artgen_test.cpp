// The asset generator: the registry's guarantees (paths, failures, pruning, reproducible output),
// the sound kit's measurements and MP3 files, and the generated pack's fit with the scenes that
// show it (sizes, levels, the mascot's parts joining into one cow, the studio name's layout).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/mascot_layout.h"
#include "draw/canvas.h"
#include "draw/paint.h"
#include "framework/registry.h"
#include "scenes/layouts/ColoringLayout.h"
#include "scenes/layouts/SplashLayout.h"
#include "sound/filter.h"
#include "sound/loudness.h"
#include "sound/mp3.h"
#include "sound/sound.h"
#include "sound/synth.h"
#include "sound/voice.h"
#include "temp_dir.h"

namespace fs = std::filesystem;
using namespace artgen;

namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// result, not an error, so a caller comparing two files must know that they exist.
Bytes readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Samples are interleaved, frame by frame, with the same value in each channel. The amplitude is a
// linear peak: 0.1 means -20 dB below full scale.
Sound sine(double hz, double amplitude, double seconds, int channels = 1) {
    Sound s = silence(seconds, channels);
    for (std::size_t f = 0; f < s.frames(); ++f)
        for (int ch = 0; ch < channels; ++ch)
            s.samples[f * channels + ch] = float(amplitude * std::sin(2 * M_PI * hz * f / kRate));
    return s;
}

// Full scale 1.0 gives 0 dB, 0.1 gives -20 and 0.5 about -6; zero gives minus infinity.
double dbfs(double amplitude) { return 20 * std::log10(amplitude); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Registry and run

TEST(ArtgenRegistry, RejectsPathsThatAreEmptyEscapingOrAlreadyClaimed) {
    // The job body is empty because the refusal must come from add, before anything runs.
    auto job = [](std::string path) { return Job{{std::move(path)}, [](Output&) {}}; };
    for (const char* bad : {"", "/etc/passwd", "img/../../x.png", "img\\x.png"}) {
        // A fresh registry for each path means a refusal cannot come from a path added earlier.
        Registry r;
        EXPECT_THROW(r.add(job(bad)), std::logic_error) << "path '" << bad << "'";
    }
    Registry r;
    r.add(job("img/a.png"));
    EXPECT_THROW(r.add(job("img/a.png")), std::logic_error);
    EXPECT_THROW(r.add(Job{{}, [](Output&) {}}), std::logic_error);
}

// One good job stands beside three that fail in different ways: writing an undeclared file, not
// writing a declared one, and throwing. Each failing job gives one error, in the order the jobs
// were added, and the good job's file is still written.
TEST(ArtgenRegistry, ReportsEveryJobThatBreaksItsDeclarationAndKeepsTheRest) {
    Registry r;
    r.add({{"ok.txt"}, [](Output& o) { o.write("ok.txt", text("fine")); }});
    // The declared file is written as promised, so the stray one is the sole breach. Its error
    // must name both the job's path and the stray path.
    r.add({{"declared.txt"}, [](Output& o) {
               o.write("declared.txt", text("x"));
               o.write("stray.txt", text("x"));
           }});
    r.add({{"forgotten.txt"}, [](Output&) {}});
    r.add({{"throws.txt"}, [](Output&) { throw std::runtime_error("no font"); }});
    TempDir out("failures");
    const RunReport report = run(r, out.path, {});
    // The checks below index the list, so a wrong count has to end the test here.
    ASSERT_EQ(report.errors.size(), 3u);
    EXPECT_NE(report.errors[0].find("declared.txt"), std::string::npos);
    EXPECT_NE(report.errors[0].find("stray.txt"), std::string::npos);
    EXPECT_NE(report.errors[1].find("forgotten.txt"), std::string::npos);
    // An exception inside a job must not leave run; its message ends up in the report.
    EXPECT_NE(report.errors[2].find("no font"), std::string::npos);
    EXPECT_EQ(readFile(out.path / "ok.txt"), text("fine"));
    EXPECT_FALSE(fs::exists(out.path / "stray.txt"));
    // A failed run leaves no manifest, so the build's stamp is missing and the next build retries.
    EXPECT_FALSE(fs::exists(manifestPath(out.path)));
}

TEST(ArtgenRegistry, FullRunRemovesOnlyFilesItMadeBefore) {
    TempDir out("prune");
    // The inner lambda copies the path because the job runs long after this call has returned.
    // Each file holds its own path as content.
    auto writer = [](std::string path) {
        return Job{{path}, [path](Output& o) { o.write(path, text(path)); }};
    };
    Registry before;
    before.add(writer("img/keep.png"));
    before.add(writer("img/old/gone.png"));
    ASSERT_TRUE(run(before, out.path, {}).ok());
    // This file was put there by hand and is in no manifest. Pruning must leave it alone although
    // it sits in a folder the generator writes to.
    std::ofstream(out.path / "img" / "notes.txt") << "someone else's file";

    // The second registry no longer claims img/old/gone.png, which makes that file the one to
    // prune.
    Registry after;
    after.add(writer("img/keep.png"));
    after.add(writer("snd/new.mp3"));
    // A partial run neither prunes nor touches the manifest.
    ASSERT_TRUE(run(after, out.path, RunOptions{0, "snd/", true}).ok());
    EXPECT_TRUE(fs::exists(out.path / "img/old/gone.png"));

    ASSERT_TRUE(run(after, out.path, {}).ok());
    EXPECT_FALSE(fs::exists(out.path / "img/old/gone.png"));
    // The folder emptied by the pruning goes too, while img stays because it still holds files.
    EXPECT_FALSE(fs::exists(out.path / "img/old"));
    EXPECT_TRUE(fs::exists(out.path / "img/keep.png"));
    EXPECT_TRUE(fs::exists(out.path / "img/notes.txt"));
    const Bytes listed = readFile(manifestPath(out.path));
    const std::string manifest(listed.begin(), listed.end());
    // The tab in the search string ties the match to a whole path field, not to the start of a
    // longer name.
    EXPECT_NE(manifest.find("img/keep.png\t"), std::string::npos);
    EXPECT_NE(manifest.find("snd/new.mp3\t"), std::string::npos);
    EXPECT_EQ(manifest.find("gone.png"), std::string::npos);
}

// ---------------------------------------------------------------------------------------------
// Sound kit

TEST(ArtgenLoudness, MeasuresLikeTheBroadcastReference) {
    // A full-scale 997 Hz sine in one channel of a stereo pair is -3.01 LUFS by definition; mono
    // counts as played on both speakers.
    Sound oneSide = sine(997, 0.1, 2, 2);
    // Odd indices are the second channel of the interleaved pair, so this leaves the tone on one
    // side.
    for (std::size_t f = 0; f < oneSide.frames(); ++f) oneSide.samples[2 * f + 1] = 0;
    // Mixing silence in at 1 s lengthens the sound to 7 s. The 8.5 dB quoted in the table is that
    // dilution: 10 * log10(7) is about 8.45.
    Sound withPause = sine(997, 0.1, 1);
    mixInto(withPause, silence(6), 1);
    // The expected values follow from the definition above. One channel at full scale reads -3.01,
    // and the second channel doubles the energy and adds 3.01, giving 0. An amplitude of 0.1 takes
    // off 20 dB, hence -20 for both sides and -23.01 for one.
    const struct {
        const char* name;
        Sound sound;
        double lufs, tolerance;
    } cases[] = {
        {"mono", sine(997, 0.1, 2), -20.0, 0.05},
        {"stereo, both sides", sine(997, 0.1, 2, 2), -20.0, 0.05},
        {"stereo, one side", oneSide, -23.01, 0.05},
        {"shorter than a block", sine(997, 0.1, 0.1), -20.0, 0.05},
        {"an 8 kHz tone counts more (the shelf)", sine(8000, 0.1, 2), -16.65, 0.15},
        // Ungated, six seconds of silence would pull the reading down by 8.5 dB; only the blocks
        // overlapping the tone's end still count.
        {"silence after it is gated out", withPause, -20.0, 1.0},
    };
    for (const auto& c : cases) EXPECT_NEAR(loudness(c.sound), c.lufs, c.tolerance) << c.name;
    // Pure silence has no finite loudness, so code that computes a gain from this reading has to
    // expect an infinity.
    EXPECT_TRUE(std::isinf(loudness(silence(1))));
}

TEST(ArtgenLoudness, BringsEachKindToItsLevelWithoutPassingTheCeiling) {
    for (Level level : {Level::Effect, Level::Voice, Level::Music}) {
        // A steady sine has a peak only about 3 dB above its average level, so it can reach the
        // target at all three levels before the ceiling stops it.
        Sound s = sine(440, 0.02, 0.8);
        normalise(s, level);
        EXPECT_NEAR(loudness(s), targetLoudness(level), 0.05);
        EXPECT_LE(dbfs(peak(s)), kPeakCeilingDb + 1e-6);
    }
    EXPECT_LT(targetLoudness(Level::Music), targetLoudness(Level::Effect) - 3);
    EXPECT_EQ(targetLoudness(Level::Voice), targetLoudness(Level::Effect));
    // A sharp tick reaches the ceiling before the target loudness.
    Sound tick = render(0.05, [](double t) { return float(expDecay(t, 0.0008)); });
    // The tick dies away within a few milliseconds of its 50, so it has a high peak and very
    // little energy. The ceiling wins over the target: the peak lands on the ceiling and the
    // loudness stays short.
    normalise(tick, Level::Effect);
    EXPECT_NEAR(dbfs(peak(tick)), kPeakCeilingDb, 0.01);
    EXPECT_LT(loudness(tick), targetLoudness(Level::Effect));
}

TEST(ArtgenSound, TrimCutsTheSilenceAroundAndKeepsTheSound) {
    // The sound is 0.3 s of silence, 0.4 s of tone and 0.5 s of silence, 1.2 s in all. Trimming at
    // -45 dB with 0.02 s kept on either side should leave 0.4 + 2 * 0.02 = 0.44 s.
    Sound s = silence(0.3);
    mixInto(s, sine(500, 0.5, 0.4), 0.3);
    mixInto(s, silence(0.5), s.seconds());
    trimSilence(s, -45, 0.02);
    EXPECT_NEAR(s.seconds(), 0.44, 0.01);
    EXPECT_GT(peak(s), 0.49);
    // Both ends must lie close to zero, since a sound that starts or stops at a high sample
    // clicks.
    EXPECT_LT(std::fabs(s.samples.front()), 1e-3);
    EXPECT_LT(std::fabs(s.samples.back()), 1e-3);
}

TEST(ArtgenSound, ResamplingKeepsPitchLevelAndLength) {
    Sound low;
    // One second at 22050 Hz is half the house rate, so the result should have twice the frames,
    // 44100.
    low.rate = 22050;
    for (int i = 0; i < 22050; ++i) low.samples.push_back(float(0.8 * std::sin(2 * M_PI * 1000 * i / 22050.0)));
    const Sound high = resample(low, kRate);
    EXPECT_EQ(high.rate, kRate);
    EXPECT_NEAR(double(high.frames()), 44100, 2);
    int crossings = 0;
    // A sine changes sign twice a period. Over these 42000 frames, about 0.952 s, 1000 Hz gives
    // roughly 1905 changes, and a wrong pitch would shift the count. The first 1000 frames and the
    // last 1100 are left out because a resampler has no full set of neighbours at the ends.
    for (std::size_t i = 1000; i < 43000; ++i)
        crossings += (high.samples[i - 1] < 0) != (high.samples[i] < 0);
    EXPECT_NEAR(crossings, 2 * 1000 * 42000.0 / kRate, 2);
    double p = 0;
    for (std::size_t i = 1000; i < 43000; ++i) p = std::max(p, double(std::fabs(high.samples[i])));
    EXPECT_NEAR(p, 0.8, 0.01);
}

TEST(ArtgenMp3, WritesRealMp3WithGaplessInfoThatDecodesBackToTheSamples) {
    for (int channels : {1, 2}) {
        SCOPED_TRACE(channels == 1 ? "mono" : "stereo");
        const Sound in = sine(440, 0.5, 0.5, channels);
        const Bytes mp3 = encodeMp3(in);
        // Encoding must be repeatable, or the generated pack could not be the same byte for byte
        // from run to run.
        EXPECT_EQ(mp3, encodeMp3(in));
        // MPEG-1 layer III at 44.1 kHz, the first frame being LAME's info frame.
        ASSERT_GT(mp3.size(), 200u);
        // These are the bits of the frame header. The first byte and the top of the second are the
        // sync pattern; the mask 0xfe drops the checksum flag, which may be either value. The two
        // bits taken from the third byte are the sample rate index, where 0 means 44.1 kHz.
        EXPECT_EQ(mp3[0], 0xff);
        EXPECT_EQ(mp3[1] & 0xfe, 0xfa);
        EXPECT_EQ((mp3[2] >> 2) & 3, 0);
        // The tag follows the 4-byte header and the side information, which is 17 bytes for mono
        // and 32 for stereo, hence 21 and 36. The encoder's name comes 120 bytes later: 4 each for
        // the id, flags, frame count and byte count, 100 for the seek table and 4 for the quality.
        const std::size_t tag = channels == 1 ? 21 : 36;
        EXPECT_EQ(std::string(mp3.begin() + tag, mp3.begin() + tag + 4), "Info");
        EXPECT_EQ(std::string(mp3.begin() + tag + 120, mp3.begin() + tag + 124), "LAME");

        const Sound out = decodeMp3(mp3);
        EXPECT_EQ(out.rate, kRate);
        EXPECT_EQ(out.channels, channels);
        // MP3 coding adds delay and padding, so the lengths agree only if the gapless information
        // is written and honoured. The loop below also relies on equal lengths to stay inside both
        // buffers.
        ASSERT_EQ(out.frames(), in.frames());
        // The error energy is taken relative to the signal's, so the limit of 0.01 means 20 dB
        // below it. That is tight enough to catch misalignment: two samples at 440 Hz are about
        // 0.125 radian and already give about 0.016.
        double err = 0, ref = 0;
        for (std::size_t i = 0; i < in.samples.size(); ++i) {
            err += std::pow(out.samples[i] - in.samples[i], 2);
            ref += std::pow(in.samples[i], 2);
        }
        EXPECT_LT(err / ref, 0.01) << "decoded samples do not line up with the encoded ones";
    }
}

TEST(ArtgenVoice, SpeaksTrimmedAtTheHouseRateAndTheSameEveryTime) {
    const Sound a = speak("Great!");
    EXPECT_EQ(a.rate, kRate);
    EXPECT_EQ(a.channels, 1);
    EXPECT_GT(a.seconds(), 0.3);
    EXPECT_LT(a.seconds(), 1.5);
    // Trimmed: sound within the first and last tenths, no long silent lead-in.
    double head = 0;
    // The sound is mono, so sample indices are frame indices here. The threshold is relative to
    // the word's own peak and does not depend on how loud the voice is.
    for (std::size_t i = 0; i < std::size_t(0.1 * kRate); ++i) head = std::max(head, double(std::fabs(a.samples[i])));
    EXPECT_GT(head, 0.05 * peak(a));
    EXPECT_EQ(a.samples, speak("Great!").samples);
    EXPECT_GT(speak("You're almost there!").seconds(), a.seconds());
}

TEST(ArtgenVoice, KeepsTheHissOfTheConsonants) {
    // The s of "Oops!" lies mostly above 4 kHz and reaches past 8 kHz; speech rendered at a rate
    // too low for it (or filtered dull) would keep the vowel and lose the word's end.
    const Sound s = speak("Oops!");
    // This returns the share of the word's energy above a frequency, in decibels: -20 is one
    // percent and -40 a hundredth of a percent. Two high-pass filters in a row cut the vowel more
    // steeply than one. They are made anew in each call because a filter carries state from sample
    // to sample.
    auto share = [&](double hz) {
        Biquad a, b;
        a.highpass(hz);
        b.highpass(hz);
        double all = 0, high = 0;
        for (float x : s.samples) {
            const double y = b(a(x));
            all += double(x) * x;
            high += y * y;
        }
        return 10 * std::log10(high / all);
    };
    EXPECT_GT(share(4000), -20);
    EXPECT_GT(share(8000), -40);
}

// ---------------------------------------------------------------------------------------------
// The generated pack

class ArtgenPack : public ::testing::Test {
protected:
    // The whole pack is generated once and shared by the tests of this suite, which must therefore
    // not change its files. A failed run does not stop here: the report is kept, and tests that
    // depend on a complete pack check it first.
    static void SetUpTestSuite() {
        dir_ = std::make_unique<TempDir>("pack");
        report_ = run(allAssets(), dir_->path, RunOptions{0, "", true});
    }
    // Resetting here ends the directory object's life with the suite instead of at static
    // destruction.
    static void TearDownTestSuite() { dir_.reset(); }

    static fs::path file(const std::string& p) { return dir_->path / p; }
    // The picture is decoded afresh on each call and belongs to the caller.
    static std::unique_ptr<Canvas> picture(const std::string& p) {
        return Canvas::fromPng(readFile(file(p)));
    }

    // These are static because the suite setup runs without a test object and each test gets a
    // fixture object of its own.
    static std::unique_ptr<TempDir> dir_;
    static RunReport report_;
};
std::unique_ptr<TempDir> ArtgenPack::dir_;
RunReport ArtgenPack::report_;

TEST_F(ArtgenPack, HoldsEveryPictureTheGameLoadsAtTheSizeItsLayoutNeeds) {
    // The message is evaluated only when the check fails, so front() is not called on the empty
    // error list of a good run.
    ASSERT_TRUE(report_.ok()) << report_.errors.front();
    // The sizes of the mascot's parts are read from the layout rather than repeated, so a layout
    // change that the pictures do not follow fails here.
    const struct {
        const char* path;
        int w, h;
        bool opaque;
    } pictures[] = {
        {"img/mascot/bg.png", 2048, 1536, true},
        {"img/ui/menu/bg.png", 2048, 1536, true},
        {"img/mascot/mub_tail.png", mascot::part(splash::TAIL).w, mascot::part(splash::TAIL).h, false},
        {"img/mascot/mub_mouth.png", mascot::part(splash::MOUTH).w, mascot::part(splash::MOUTH).h, false},
        {"img/mascot/mub_body.png", mascot::part(splash::BODY).w, mascot::part(splash::BODY).h, false},
        {"img/mascot/mub_head.png", mascot::part(splash::HEAD).w, mascot::part(splash::HEAD).h, false},
        {"img/icon.png", 256, 256, false},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.path);
        const auto pic = picture(p.path);
        EXPECT_EQ(pic->width(), p.w);
        EXPECT_EQ(pic->height(), p.h);
        if (!p.opaque) continue;
        // Steps of 37 rows and 41 columns test 42 * 50 = 2100 points of a full background instead
        // of over three million pixels.
        for (int y = 0; y < p.h; y += 37)
            for (int x = 0; x < p.w; x += 41) ASSERT_EQ(pic->alphaAt(x, y), 255) << x << "," << y;
    }
    // The home button: round, about 150 points, with clear space round it for neighbours.
    const auto home = picture("img/ui/home.png");
    EXPECT_NEAR(home->width(), 150, 10);
    EXPECT_EQ(home->width(), home->height());
    // A clear corner and a solid centre tell a round button from a filled square.
    EXPECT_EQ(home->alphaAt(2, 2), 0);
    EXPECT_EQ(home->alphaAt(home->width() / 2, home->height() / 2), 255);
}

TEST_F(ArtgenPack, SpritesAreNotCutByTheirPictureEdges) {
    // Pictures shown whole: nothing may touch the border (a cut there shows as a straight edge).
    // The tail's and mouth's pivot corners are left out: they hide under the body and the head.
    for (const char* p : {"img/ui/home.png", "img/icon.png", "img/mascot/zarkel_txt.png",
                          "img/mascot/mub_txt.png", "img/mascot/mub_head.png",
                          "img/mascot/mub_body.png"}) {
        SCOPED_TRACE(p);
        const auto pic = picture(p);
        // An alpha of up to 8 out of 255 is let through as the faint fringe of a smoothed edge. A
        // corner pixel may be counted twice, which does no harm as the count has to be zero.
        int touching = 0;
        for (int x = 0; x < pic->width(); ++x)
            touching += pic->alphaAt(x, 0) > 8 || pic->alphaAt(x, pic->height() - 1) > 8;
        for (int y = 0; y < pic->height(); ++y)
            touching += pic->alphaAt(0, y) > 8 || pic->alphaAt(pic->width() - 1, y) > 8;
        EXPECT_EQ(touching, 0);
    }
}

TEST_F(ArtgenPack, SoundsAreRealMp3AtOneLoudnessWithoutClipping) {
    ASSERT_TRUE(report_.ok()) << report_.errors.front();
    const struct {
        const char* path;
        double minSeconds, maxSeconds;
    } sounds[] = {
        {"snd/touch.mp3", 0.03, 0.15},
        {"snd/pop.mp3", 0.08, 0.4},
        {coloring::kColoringSound, 0.3, 0.8},
        {coloring::kSwapSound, 0.3, 0.8},
        {coloring::kTickSound, 0.03, 0.15},
        {"snd/mascot/fall.mp3", 0.4, 0.65},
        {"snd/mascot/mouth.mp3", 0.1, 0.2},
        {"snd/mascot/tail.mp3", 0.2, 0.4},
        {"snd/mascot/moo.mp3", 0.8, 1.3},
        {"snd/mascot/zarkel_mub.mp3", 0.6, 2.0},
        {"snd/awesome.mp3", 0.4, 1.5},
        {"snd/good_job.mp3", 0.4, 1.5},
        {"snd/great.mp3", 0.3, 1.5},
        {"snd/yeah.mp3", 0.3, 1.5},
        {"snd/oops.mp3", 0.3, 1.5},
        {"snd/try_again.mp3", 0.5, 1.8},
        {"snd/almost.mp3", 0.4, 1.5},
        {"snd/you're_almost_there.mp3", 0.8, 2.5},
        {"snd/you're_on_a_roll.mp3", 0.7, 2.5},
        {"snd/wow_you_did_it.mp3", 0.8, 2.5},
    };
    for (const auto& s : sounds) {
        SCOPED_TRACE(s.path);
        ASSERT_TRUE(fs::exists(file(s.path)));
        // The checks run on the decoded file, so they include what the encoding did to length,
        // peak and loudness.
        const Sound d = decodeMp3(readFile(file(s.path)));
        EXPECT_EQ(d.rate, kRate);
        EXPECT_GE(d.seconds(), s.minSeconds);
        EXPECT_LE(d.seconds(), s.maxSeconds);
        EXPECT_LT(peak(d), 0.98);
        // At the shared level, or just under it where the peak ceiling came first.
        const double l = loudness(d);
        EXPECT_LT(l, targetLoudness(Level::Effect) + 1);
        // The lower loudness limit applies only when the peak is clearly below the ceiling. A
        // sound within 1.5 dB of the ceiling may have been stopped by it before reaching the
        // target, like the tick in the loudness test, and is allowed to be quieter.
        if (dbfs(peak(d)) < kPeakCeilingDb - 1.5) {
            EXPECT_GT(l, targetLoudness(Level::Effect) - 1);
        }
    }
}

namespace {

struct Pose {
    const char* name;
    double mouth, head, tail;  // mouth scale, head and tail rotation (clockwise degrees)
};

constexpr double kMargin = 100;  // room round the mascot box for anything sticking out
constexpr eng::Size kBox = splash::kMascotSize;

// The mascot composed as the splash scene composes it, in a canvas whose origin is the mascot
// box's bottom-left corner moved in by kMargin.
class Composer {
public:
    // The loader is called for the four parts during construction and not kept. The pictures are
    // then owned here, so many poses can be composed from one decoding.
    explicit Composer(const std::function<std::unique_ptr<Canvas>(const std::string&)>& load)
        : tail_(load(mascot::part(splash::TAIL).path)), mouth_(load(mascot::part(splash::MOUTH).path)),
          body_(load(mascot::part(splash::BODY).path)), head_(load(mascot::part(splash::HEAD).path)) {}

    // Paths in skip are left undrawn. Composing the same pose with and without a part and
    // comparing the two shows how much of that part can be seen.
    std::unique_ptr<Canvas> compose(const Pose& p, std::set<std::string> skip = {}) const {
        auto c = std::make_unique<Canvas>(int(kBox.width + 2 * kMargin), int(kBox.height + 2 * kMargin));
        // After this shift the layout's coordinates can be used unchanged, and a part that sticks
        // out of the box to the left or below still lands on the canvas.
        cairo_translate(c->cr(), kMargin, kMargin);
        auto place = [&](splash::Part part, const Canvas& pic, double scale, double deg) {
            const Spot s = mascot::part(part);
            if (!skip.count(s.path)) placePicture(*c, pic, s.at, s.anchor, {scale, scale}, deg);
        };
        // The order matters: later parts cover earlier ones. The body and head must come after the
        // tail and mouth to hide the tail's pivot end and the closed mouth.
        place(splash::TAIL, *tail_, 1, p.tail);
        place(splash::MOUTH, *mouth_, p.mouth, 0);
        place(splash::BODY, *body_, 1, 0);
        place(splash::HEAD, *head_, 1, p.head);
        return c;
    }

private:
    std::unique_ptr<Canvas> tail_, mouth_, body_, head_;
};

// Number of 4-connected regions of pixels at least half opaque.
int regions(const Canvas& c) {
    const int w = c.width(), h = c.height();
    std::vector<char> seen(std::size_t(w) * h, 0);
    int count = 0;
    // An explicit stack replaces recursion, which could run out of call stack on a region of many
    // thousands of pixels.
    std::vector<std::pair<int, int>> stack;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (seen[y * w + x] || c.alphaAt(x, y) < 128) continue;
            ++count;
            stack.push_back({x, y});
            seen[y * w + x] = 1;
            while (!stack.empty()) {
                auto [px, py] = stack.back();
                stack.pop_back();
                const int nx[] = {px + 1, px - 1, px, px};
                const int ny[] = {py, py, py + 1, py - 1};
                for (int k = 0; k < 4; ++k) {
                    if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h) continue;
                    // A pixel is marked when it is pushed, not when it is popped, so it enters the
                    // stack once even if several neighbours reach it. Pixels that touch only at a
                    // corner do not join.
                    char& s = seen[ny[k] * w + nx[k]];
                    if (s || c.alphaAt(nx[k], ny[k]) < 128) continue;
                    s = 1;
                    stack.push_back({nx[k], ny[k]});
                }
            }
        }
    return count;
}

// Counts the pixels in which some colour or alpha byte differs by more than 24, so slight
// differences in edge smoothing are ignored. Both canvases must have the same size, because the
// first one's dimensions and stride are used to walk both.
int differingPixels(const Canvas& a, const Canvas& b) {
    // Cairo may hold back drawing, so a surface has to be flushed before its bytes are read
    // directly.
    cairo_surface_flush(a.surface());
    cairo_surface_flush(b.surface());
    const auto* pa = cairo_image_surface_get_data(a.surface());
    const auto* pb = cairo_image_surface_get_data(b.surface());
    const int stride = cairo_image_surface_get_stride(a.surface());
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            // Rows are found by the stride, which is in bytes and may be larger than 4 times the
            // width.
            const auto* qa = pa + y * stride + 4 * x;
            const auto* qb = pb + y * stride + 4 * x;
            int d = 0;
            for (int k = 0; k < 4; ++k) d = std::max(d, std::abs(qa[k] - qb[k]));
            n += d > 24;
        }
    return n;
}

// The values follow the order of the fields: mouth scale, head rotation, tail rotation. In the
// last pose the head's tilt therefore comes before the tail's wag.
const Pose kRest{"at rest", splash::kMouthClosedScale, 0, 0};
const Pose kMouthOpen{"mouth open", 1, 0, 0};
const Pose kWagAndTilt{"tail wagged, head tilted", splash::kMouthClosedScale, splash::kHeadTiltDegrees,
                       splash::kTailWagDegrees};

}  // namespace

TEST_F(ArtgenPack, MascotPartsJoinIntoOneCowStandingInItsBox) {
    const Composer cow([](const std::string& p) { return picture(p); });
    for (const Pose& pose : {kRest, kMouthOpen, kWagAndTilt}) {
        SCOPED_TRACE(pose.name);
        // A part drawn away from the rest would add a region. The poses cover the open mouth and
        // the turned head and tail as well as rest, since a joint may hold in one and come apart
        // in another.
        EXPECT_EQ(regions(*cow.compose(pose)), 1);
    }
    // At rest the cow fills its 600 x 500 box and stands on its bottom edge.
    const auto rest = cow.compose(kRest);
    // The bounds start inside out, so the first solid pixel sets all four. If nothing is drawn
    // they stay that way and the size checks below fail.
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
    for (int y = 0; y < rest->height(); ++y)
        for (int x = 0; x < rest->width(); ++x)
            if (rest->alphaAt(x, y) >= 128)
                minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y),
                maxY = std::max(maxY, y);
    // Subtracting the margin turns canvas pixels back into box coordinates. Heights grow upwards,
    // so the smallest y is the feet. In a box of 600 by 500 the cow must span more than 540 by
    // 450.
    EXPECT_NEAR(minY - kMargin, 0, 8) << "feet on the ground";
    EXPECT_GE(minX - kMargin, 0);
    EXPECT_LE(maxX - kMargin, kBox.width);
    EXPECT_LE(maxY - kMargin, kBox.height);
    EXPECT_GT(maxX - minX, 0.9 * kBox.width);
    EXPECT_GT(maxY - minY, 0.9 * kBox.height);
}

TEST_F(ArtgenPack, MascotMouthHidesUnderTheSnoutUntilItOpens) {
    const Composer cow([](const std::string& p) { return picture(p); });
    const Spot mouth = mascot::part(splash::MOUTH);
    const std::set<std::string> noMouth{mouth.path};
    // This is the area of the mouth's whole picture, clear corners included, so the limits are
    // rough: under 2 percent may show when closed and over a quarter must show when open.
    const int mouthArea = mouth.w * mouth.h;
    EXPECT_LT(differingPixels(*cow.compose(kRest), *cow.compose(kRest, noMouth)), mouthArea / 50)
        << "the closed mouth shows";
    EXPECT_GT(differingPixels(*cow.compose(kMouthOpen), *cow.compose(kMouthOpen, noMouth)),
              mouthArea / 4)
        << "the open mouth hardly shows";
}

TEST_F(ArtgenPack, MascotTailGrowsFromUnderTheBody) {
    // Around the pivot the tail is hidden by the body, so wagging it never shows its cut end.
    const Composer cow([](const std::string& p) { return picture(p); });
    for (const Pose& pose : {kRest, kWagAndTilt}) {
        SCOPED_TRACE(pose.name);
        const Spot tail = mascot::part(splash::TAIL);
        const auto with = cow.compose(pose), without = cow.compose(pose, {tail.path});
        // The pivot is moved by the margin into canvas pixels. The window around it is 28 pixels
        // wide and 14 high and reaches further to the right and up than to the left and down.
        const int px = int(kMargin + tail.at.x), py = int(kMargin + tail.at.y);
        int shown = 0;
        for (int y = py - 4; y < py + 10; ++y)
            for (int x = px - 4; x < px + 24; ++x) {
                // Comparing alpha is enough: where the body is solid the result is opaque with or
                // without the tail, so a difference means the tail shows through a gap.
                const int dx = std::abs(with->alphaAt(x, y) - without->alphaAt(x, y));
                shown += dx > 24;
            }
        EXPECT_EQ(shown, 0);
    }
}

TEST_F(ArtgenPack, StudioNameWordsStayClearOfEachOtherAndOfTheMascot) {
    const eng::Vec2 at1 = splash::kWords[splash::FIRST_WORD].position;
    const eng::Vec2 at2 = splash::kWords[splash::SECOND_WORD].position;
    const auto first = picture(splash::kWords[splash::FIRST_WORD].picture);
    const auto second = picture(splash::kWords[splash::SECOND_WORD].picture);
    // Both are set in the same lettering: same height.
    EXPECT_EQ(first->height(), second->height());
    EXPECT_GT(first->height(), 100) << "the studio name should be big";
    // Through the wobble (up to its turn either way) their boxes keep a clear gap, stay on screen
    // and below the landed mascot's feet.
    const double wobble = splash::kWordWobbleDegrees;
    for (double deg : {-wobble, 0.0, wobble}) {
        // The positions are the centres of the words, so half extents are what is needed. The box
        // around a turned rectangle is w cos + h sin wide; 400 by 100 at 30 degrees, for example,
        // has a half width of (346.4 + 50) / 2 = 198.2. The absolute angle is used because turning
        // either way gives the same box.
        const double r = deg * M_PI / 180;
        auto halfW = [&](const Canvas& c) {
            return (c.width() * std::cos(std::fabs(r)) + c.height() * std::sin(std::fabs(r))) / 2;
        };
        auto halfH = [&](const Canvas& c) {
            return (c.width() * std::sin(std::fabs(r)) + c.height() * std::cos(std::fabs(r))) / 2;
        };
        // This is the gap from the first word's right edge to the second word's left edge with
        // both turned by the same angle.
        EXPECT_GT((at2.x - halfW(*second)) - (at1.x + halfW(*first)), 40) << deg;
        EXPECT_GT(at1.x - halfW(*first), 0);
        EXPECT_LT(at2.x + halfW(*second), 2048);
        // Since y grows upwards, the higher of the two top edges is the one that could run into
        // the mascot's feet.
        EXPECT_LT(std::max(at1.y + halfH(*first), at2.y + halfH(*second)), splash::kMascotLanded.y) << deg;
    }
}

TEST_F(ArtgenPack, IsTheSameByteForByteWhateverTheNumberOfThreads) {
    ASSERT_TRUE(report_.ok());
    TempDir again("pack-again");
    // The first option is the thread count: one here, against the 0 used for the suite's shared
    // pack. Output that depended on the order in which jobs finish would differ between the two
    // runs.
    const RunReport second = run(allAssets(), again.path, RunOptions{1, "", true});
    ASSERT_TRUE(second.ok());
    // The lists of written paths must agree before the contents are compared, because readFile
    // would return the same empty result for two absent files.
    ASSERT_EQ(second.written, report_.written);
    // The comparison is made inside EXPECT_TRUE so that a failure prints the path and not the
    // bytes of two whole files.
    for (const auto& p : report_.written)
        EXPECT_TRUE(readFile(dir_->path / p) == readFile(again.path / p)) << p;
    EXPECT_EQ(readFile(manifestPath(dir_->path)), readFile(manifestPath(again.path)));
}
