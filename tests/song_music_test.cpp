// The finger family song against the show that is timed to it: every sung line where the show
// expects it, the file a real MP3 of the song's length at a level heard over the game without
// clipping; and the singing kit it is sung with: notes at their pitch and length, the voice's
// colour kept when a note is shifted above the speech engine's range.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "assets/song.h"
#include "framework/registry.h"
#include "scenes/layouts/SongLayout.h"
#include "sound/loudness.h"
#include "sound/mp3.h"
#include "sound/music_kit.h"
#include "sound/singing_kit.h"

using namespace artgen;
namespace music = artgen::finger_song;

namespace {

// The pitch of `s` around `at` seconds, searched within 30% of `expected`; 0 when unvoiced.
double pitchAt(const Sound& s, double at, double expected) {
    const long c = long(at * kRate), w = 1200;
    const long lo = long(kRate / (expected * 1.3)), hi = long(kRate / (expected / 1.3));
    if (c - w < 0 || c + w + hi + 1 >= long(s.frames())) return 0;
    std::vector<double> r(std::size_t(hi + 2), 0.0);
    for (long lag = lo - 1; lag <= hi + 1; ++lag) {
        double xy = 0, xx = 0, yy = 0;
        for (long i = c - w; i < c + w; ++i) {
            const double a = s.samples[std::size_t(i)], b = s.samples[std::size_t(i + lag)];
            xy += a * b, xx += a * a, yy += b * b;
        }
        r[std::size_t(lag)] = xy / std::sqrt(xx * yy + 1e-20);
    }
    long best = lo;
    for (long lag = lo; lag <= hi; ++lag)
        if (r[std::size_t(lag)] > r[std::size_t(best)]) best = lag;
    if (r[std::size_t(best)] < 0.7) return 0;
    const double a = r[std::size_t(best - 1)], b = r[std::size_t(best)], c2 = r[std::size_t(best + 1)];
    return kRate / (double(best) + 0.5 * (a - c2) / (a - 2 * b + c2));
}

double cents(double hz, double target) { return 1200 * std::log2(hz / target); }

// RMS level in dBFS of [from, to) seconds, over every channel.
double levelDb(const Sound& s, double from, double to) {
    double sum = 0;
    const std::size_t a = std::size_t(from * kRate) * s.channels, b = std::size_t(to * kRate) * s.channels;
    for (std::size_t i = a; i < b && i < s.samples.size(); ++i) sum += double(s.samples[i]) * s.samples[i];
    return 10 * std::log10(sum / double(b - a) + 1e-20);
}

// Loudness of [from, to) seconds.
double loudnessOf(const Sound& s, double from, double to) {
    Sound part;
    part.channels = s.channels;
    part.samples.assign(s.samples.begin() + std::ptrdiff_t(std::size_t(from * kRate) * s.channels),
                        s.samples.begin() + std::ptrdiff_t(std::size_t(to * kRate) * s.channels));
    return loudness(part);
}

// The spectral centroid (Hz) of 4096 samples from `at` seconds, between 150 Hz and 5 kHz: where
// a vowel's formants put its colour.
double centroid(const Sound& s, double at) {
    const std::size_t n = 4096, start = std::size_t(at * kRate);
    double weighted = 0, total = 0;
    for (double f = 150; f <= 5000; f += 10) {
        double re = 0, im = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double w = 0.5 - 0.5 * std::cos(2 * M_PI * double(i) / double(n));
            const double x = w * s.samples[start + i], ph = 2 * M_PI * f * double(i) / kRate;
            re += x * std::cos(ph), im -= x * std::sin(ph);
        }
        const double power = re * re + im * im;
        weighted += f * power, total += power;
    }
    return weighted / total;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The singing kit

TEST(SingingKit, SingsEachNoteAtItsPitchForItsLength) {
    // Inside the flat voice's range, and above it where the rest is shifted; short and long.
    const struct {
        double midi, seconds;
    } cases[] = {{57, 0.5}, {67, 0.5}, {64, 1.5}, {69, 1.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "note " << c.midi << " for " << c.seconds << " s");
        const double at = 0.3;
        const Sound s = sing({{at, c.seconds, c.midi, "you"}}, at + c.seconds + 0.5);
        // On pitch through the note (the vibrato swings a little either side).
        for (double t = at + 0.1; t < at + c.seconds - 0.1; t += 0.1) {
            const double hz = pitchAt(s, t, midiHz(c.midi));
            ASSERT_GT(hz, 0) << "unvoiced at " << t;
            EXPECT_LT(std::fabs(cents(hz, midiHz(c.midi))), 30) << "at " << t;
        }
        // Held to the end of the note at one strength, then silent.
        const double held = levelDb(s, at + 0.05, at + 0.15);
        EXPECT_GT(levelDb(s, at + c.seconds - 0.15, at + c.seconds - 0.1), held - 10);
        EXPECT_LT(levelDb(s, at + c.seconds + 0.02, at + c.seconds + 0.5), held - 40);
        EXPECT_NEAR(voiceOnset(s, 0, at + 0.2), at, 0.045);
    }
}

TEST(SingingKit, KeepsTheVoicesColourWhenShiftingAboveItsRange) {
    // The vowel sung a fourth above the engine's top pitch sounds like the same voice, not like a
    // sped-up recording: its formants stay where they were.
    const SingerStyle style;
    const FlatVoice voice(style);
    const int top = 100;
    const SpokenSyllable spoken = speakSyllable("ah", voice, top, false, style);
    const double spokenColour = centroid(spoken.sound, double(spoken.holdStart) / kRate);
    const double target = voice.hzAt(top) * std::pow(2, 5 / 12.0);
    const Sound sung = singSyllable(spoken, 1.0, 0.02, [&](double) { return target; });
    EXPECT_LT(std::fabs(cents(pitchAt(sung, 0.5, target), target)), 10);
    EXPECT_NEAR(centroid(sung, 0.4) / spokenColour, 1.0, 0.12);
}

TEST(SingingKit, ReadsALineOfNotesWithOneSyllableEach) {
    const std::vector<SungNote> line = sungLine("C4-1 D4-1 E4-2 | r-2 G4-2 |", "one two three four", 2.0, 0.5, 4, -2);
    ASSERT_EQ(line.size(), 4u);
    EXPECT_DOUBLE_EQ(line[0].at, 2.0);
    EXPECT_DOUBLE_EQ(line[2].at, 2.5);
    EXPECT_DOUBLE_EQ(line[2].seconds, 0.5);
    EXPECT_DOUBLE_EQ(line[3].at, 3.5);  // after the rest
    EXPECT_EQ(line[3].midi, 65);
    EXPECT_EQ(line[3].syllable, "four");
    EXPECT_THROW(sungLine("C4-1 D4-1 E4-2 |", "one two", 0, 0.5, 4), std::invalid_argument);
    EXPECT_THROW(sungLine("C4-1 D4-1 |", "one two", 0, 0.5, 4), std::invalid_argument);
}

// ---------------------------------------------------------------------------------------------
// The song

TEST(FingerSong, LinesFollowTheShowsTimeline) {
    const std::vector<music::SungLine> lines = music::lines();
    ASSERT_EQ(lines.size(), 12u);
    const char* members[5] = {"Daddy", "Mommy", "Brother", "Sister", "Baby"};
    for (int m = 0; m < 5; ++m) {
        SCOPED_TRACE(members[m]);
        const music::SungLine& verse = lines[2 * m];
        const music::SungLine& answer = lines[2 * m + 1];
        EXPECT_DOUBLE_EQ(verse.at, song::kIntroSeconds + m * song::kVerseSeconds);
        EXPECT_EQ(verse.words.rfind(members[m], 0), 0u) << verse.words;
        EXPECT_DOUBLE_EQ(answer.at, verse.at + 5);
        EXPECT_EQ(answer.words, "Here I am, here I am. How do you do?");
    }
    EXPECT_DOUBLE_EQ(lines[10].at, song::kIntroSeconds + 5 * song::kVerseSeconds);
    // Each line starts on its time and is over before the next begins; the song has ended before
    // the show opens its theme grid, and not long before.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i].words);
        ASSERT_FALSE(lines[i].notes.empty());
        EXPECT_DOUBLE_EQ(lines[i].notes.front().at, lines[i].at);
        const SungNote& last = lines[i].notes.back();
        const double next = i + 1 < lines.size() ? lines[i + 1].at : music::kSeconds - 0.3;
        EXPECT_LE(last.at + last.seconds, next + 1e-9);
    }
    const double grid = song::kIntroSeconds + 5 * song::kVerseSeconds + song::kEndingSeconds;
    EXPECT_LE(music::kSeconds, grid);
    EXPECT_GE(music::kSeconds, grid - 1.5);
    EXPECT_STREQ(song::kSong, "snd/mobbity.mp3");
}

TEST(FingerSong, TheSingersMouthsKeepToTheSungNotes) {
    // The mouths the show moves (song::kQuestions ...) against the notes the voice sings: one
    // syllable a note, on its beat and for its length, the rests in between.
    const std::vector<music::SungLine> lines = music::lines();
    struct Mouths {
        const song::Syllable* syllables;
        int count;
    };
    std::vector<song::Question> questions;
    for (int m = 0; m < 5; ++m) questions.push_back(song::question(m));
    std::vector<Mouths> mouths;
    for (int m = 0; m < 5; ++m) {
        mouths.push_back({questions[m].syllables, int(std::size(questions[m].syllables))});
        mouths.push_back({song::kAnswer, int(std::size(song::kAnswer))});
    }
    // The ending's two lines, "Finger family ..." and the "la la la", are sung by the voice alone:
    // the family on stage sways with still mouths.
    ASSERT_EQ(mouths.size() + 2, lines.size());
    for (std::size_t i = 0; i < mouths.size(); ++i) {
        SCOPED_TRACE(lines[i].words);
        double at = lines[i].at;
        std::size_t note = 0;
        for (int k = 0; k < mouths[i].count; ++k) {
            const song::Syllable& s = mouths[i].syllables[k];
            const double length = s.eighths * song::kEighth;
            if (s.mouth != song::CLOSED) {
                ASSERT_LT(note, lines[i].notes.size());
                EXPECT_NEAR(lines[i].notes[note].at, at, 1e-9) << "syllable " << k;
                EXPECT_NEAR(lines[i].notes[note].seconds, length, 1e-9) << "syllable " << k;
                ++note;
            }
            at += length;
        }
        EXPECT_EQ(note, lines[i].notes.size());
    }
}

class FingerSongFile : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sung_ = std::make_unique<Sound>(music::voice());
        for (const Job& job : allAssets().jobs())
            if (job.paths.front() == song::kSong) {
                Output out;
                job.make(out);
                mp3_ = std::make_unique<Bytes>(out.files().at(song::kSong));
            }
    }
    static void TearDownTestSuite() { sung_.reset(), mp3_.reset(); }
    static std::unique_ptr<Sound> sung_;
    static std::unique_ptr<Bytes> mp3_;
};
std::unique_ptr<Sound> FingerSongFile::sung_;
std::unique_ptr<Bytes> FingerSongFile::mp3_;

TEST_F(FingerSongFile, EverySungLineStartsOnItsTime) {
    for (const music::SungLine& line : music::lines()) {
        SCOPED_TRACE(line.words);
        // Quiet before the line (the one before has ended), heard within 50 ms of its time.
        const double onset = voiceOnset(*sung_, line.at - 0.3, line.at + 0.3);
        EXPECT_NEAR(onset, line.at, 0.05);
        // On the note's pitch just after the beat (the ending is sung in two voices, an octave
        // apart, where one pitch is not to be measured).
        if (line.at >= music::kEnding) continue;
        const SungNote& first = line.notes.front();
        EXPECT_LT(std::fabs(cents(pitchAt(*sung_, first.at + 0.08, midiHz(first.midi)), midiHz(first.midi))), 30);
    }
}

TEST_F(FingerSongFile, IsARealMp3OfTheSongsLengthHeardOverTheGameWithoutClipping) {
    ASSERT_TRUE(mp3_);
    const Sound s = decodeMp3(*mp3_);
    EXPECT_EQ(s.rate, kRate);
    EXPECT_EQ(s.channels, 2);
    EXPECT_EQ(s.frames(), std::size_t(std::lround(music::kSeconds * kRate)));
    EXPECT_LT(peak(s), 0.98);
    // The song is the main thing heard: the verses at the effects' loudness (the voice on top of
    // the band, which plays the intro alone, well under it).
    const double verses = loudnessOf(s, music::kVerses[0], music::kEnding);
    EXPECT_NEAR(verses, targetLoudness(Level::Effect), 1);
    EXPECT_GT(loudness(s), targetLoudness(Level::Effect) - 2);
    EXPECT_LT(loudnessOf(s, music::kFirstBar, music::kVerses[0]), verses - 2);
    // It starts at once and has died away by its end.
    EXPECT_GT(levelDb(s, 0, 0.3), -40);
    EXPECT_LT(levelDb(s, music::kSeconds - 0.05, music::kSeconds), -50);
}
