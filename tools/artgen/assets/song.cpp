// The finger family song (song::kSong): the rhyme sung to its nursery tune by the house
// voice over a gentle band in the style of the title music (a soft bass on one and two, marimba
// chords on the off-beats, a music box doubling the tune, a padded kick, a wood block and a
// shaker, a warm pad as the verses go on), in B flat major.
//
// The form follows the show: a one-beat music-box pickup, then the whole verse played on the music
// box while the family sways (nine bars), five verses of nine bars (the question in five bars,
// the last of them a little music-box echo of "where are you", then the answer in four), the
// ending "Finger family, finger family, we love you!" with the whole family, a "la la la" coda to
// the answer's tune and a last chord that has rung out by 64 s.
#include "assets/song.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <utility>

#include "framework/registry.h"
#include "framework/rng.h"
#include "sound/filter.h"
#include "sound/loudness.h"
#include "sound/mp3.h"
#include "sound/music_kit.h"

namespace artgen::finger_song {

namespace {

constexpr int kKey = -2;            // the tune is written in C and sung in B flat
constexpr int kEighthsPerBar = 4;   // two-four time
constexpr double kBandBelow = 9;    // the band this many LU under the voice

// The tune in two-four, one syllable to a note, written in C from middle C (the voice sings it
// there, moved to the key); rests where the show waits.
const char* const kQuestionTune = "C4-1 C4-1 E4-1 C4-1 | D4-1 D4-1 F4-1 D4-1 | E4-2 F4-2 | G4-4 | r-4 |";
const char* const kAnswerTune = "G4-1 A4-1 G4-2 | F4-1 G4-1 F4-2 | E4-1 E4-1 D4-2 | C4-2 r-2 |";
const char* const kClosingTune =
    "C4-1 C4-1 E4-1 C4-0.5 C4-0.5 | D4-1 D4-1 F4-1 D4-0.5 D4-0.5 | E4-2 F4-2 | G4-4 | r-4 |";
const char* const kCodaTune = "G4-1 A4-1 G4-2 | F4-1 G4-1 F4-2 | E4-1 E4-1 D4-2 | C4-4 |";
// The music box's echo of "where are you" in the bar the question leaves open.
const char* const kEchoTune = "E5-1 F5-1 G5-2 |";

struct Member {
    const char* name;       // as it reads
    const char* syllables;  // as it is sung
};
constexpr Member kMembers[5] = {
    {"Daddy", "dad_ dee"}, {"Mommy", "mom_ mee"}, {"Brother", "bruh ther"},
    {"Sister", "sis tur"}, {"Baby", "bay bee"}};

// A chord for half a bar: the bass's root and fifth, and the tones the marimba and the pad play
// (written pitches).
struct Chord {
    int root, fifth;
    std::vector<int> tones;
};
const Chord C{36, 43, {67, 72, 76}};
const Chord F{41, 36, {65, 69, 72}};
const Chord G{43, 38, {67, 71, 74}};
const Chord G7{43, 38, {65, 71, 74}};

struct BarChords {
    const Chord* first;
    const Chord* second;
};
// The chords of a verse's nine bars: the question over C and G (its open end on G, the echo bar
// on G7), the answer home to C.
const BarChords kVerseBars[9] = {{&C, &C}, {&G7, &G7}, {&C, &F}, {&G, &G},  {&G7, &G7},
                                 {&C, &C}, {&G7, &G7}, {&C, &G7}, {&C, &C}};

double hz(int written) { return midiHz(written + kKey); }

// The stereo band being mixed: mono sounds placed at seconds, panned with constant power. The
// same instrument, pitch and strength is rendered once and placed as often as it plays.
class Band {
public:
    enum Instrument { MusicBox, Marimba, Bass, Kick };

    Band() : mix_(silence(kSeconds + 4, 2)) {}

    // One note; the strength is taken in steps of 0.04, as finely as it is heard.
    const Sound& note(Instrument kind, int written, double velocity) {
        const int step = int(std::lround(velocity * 25));
        auto [it, fresh] = notes_.try_emplace(std::make_tuple(kind, written, step));
        if (fresh) {
            const double v = step / 25.0, f = hz(written);
            switch (kind) {
            case MusicBox: it->second = musicBox(f, v); break;
            case Marimba: it->second = marimba(f, v); break;
            case Bass: it->second = softBass(f, 0.42, v); break;
            case Kick: it->second = softKick(v); break;
            }
        }
        return it->second;
    }
    // A bar of the pad on a chord.
    const Sound& pad(const Chord& chord, double seconds) {
        auto [it, fresh] = pads_.try_emplace(std::make_pair(chord.tones, int(std::lround(seconds * 100))));
        if (fresh) {
            std::vector<double> tones;
            for (int t : chord.tones) tones.push_back(hz(t - 12));
            it->second = warmPad(tones, seconds, 0.9);
        }
        return it->second;
    }

    void place(const Sound& mono, double at, double gain, double pan) {
        const double a = (std::clamp(pan, -1.0, 1.0) + 1) * M_PI / 4;
        const std::size_t start = std::size_t(std::lround(at * kRate));
        const std::size_t frames = std::min(mono.frames(), mix_.frames() - std::min(mix_.frames(), start));
        const float l = float(gain * std::cos(a)), r = float(gain * std::sin(a));
        for (std::size_t i = 0; i < frames; ++i) {
            mix_.samples[2 * (start + i)] += l * mono.samples[i];
            mix_.samples[2 * (start + i) + 1] += r * mono.samples[i];
        }
    }
    const Sound& mix() const { return mix_; }

private:
    Sound mix_;
    std::map<std::tuple<Instrument, int, int>, Sound> notes_;
    std::map<std::pair<std::vector<int>, int>, Sound> pads_;
};

// One bar of the band from `at` on its chords. `section` says how full it plays: 0 the intro,
// 1..5 the verses (the pad and the busier shaker from the third), 6 the ending.
void playBar(Band& band, Rng& rng, double at, const BarChords& bar, int section) {
    auto feel = [&](double base) { return base * (1 + 0.06 * rng.signedUnit()); };
    const bool full = section >= 3;
    // Soft bass: the root on one, the fifth (or the next chord's root) on two.
    band.place(band.note(Band::Bass, bar.first->root, feel(0.9)), at, 0.5, 0);
    const int second = bar.second == bar.first ? bar.first->fifth : bar.second->root;
    band.place(band.note(Band::Bass, second, feel(0.8)), at + kBeat, 0.5, 0);
    // Marimba chords on the off-beats, a little left.
    for (int half = 0; half < 2; ++half) {
        const Chord& ch = half == 0 ? *bar.first : *bar.second;
        for (int tone : ch.tones)
            band.place(band.note(Band::Marimba, tone, feel(0.5)), at + half * kBeat + kBeat / 2, 0.13, -0.3);
    }
    // The pad under the fuller verses and the ending, spread wide.
    if (full) {
        const double gain = section == 6 ? 0.05 : 0.035;
        band.place(band.pad(*bar.first, kBar - 0.25), at, gain, -0.6);
        band.place(band.pad(*bar.first, kBar - 0.25), at, gain, 0.6);
    }
    // Light drums: a padded kick on one, a wood block on two (from the first verse), the shaker
    // on the off-beats (and on the beats too once the band is full).
    band.place(band.note(Band::Kick, 0, feel(0.9)), at, 0.3, 0);
    if (section >= 1) band.place(woodBlock(1250, feel(0.7)), at + kBeat, 0.075, -0.25);
    for (int e = 0; e < 4; ++e) {
        if (e % 2 == 0 && !full) continue;
        band.place(shaker(std::uint64_t(at * 1000) + e, feel(e % 2 ? 0.5 : 0.3)), at + e * kBeat / 2,
                   0.11, 0.4);
    }
}

// The tune on the music box (and, leading the intro, a marimba an octave under it).
void playTune(Band& band, Rng& rng, const char* tune, double at, double gain, bool lead) {
    for (const Note& n : parseTune(tune, 0, kEighthsPerBar)) {
        const double when = at + n.beat * kBeat;
        const bool onBeat = std::fabs(n.beat - std::round(n.beat)) < 1e-9;
        band.place(band.note(Band::MusicBox, n.midi + 12, (onBeat ? 0.95 : 0.82) * (1 + 0.05 * rng.signedUnit())),
                   when, gain, 0.18);
        if (lead) band.place(band.note(Band::Marimba, n.midi, 0.7), when, 0.3 * gain, 0.05);
    }
}

Sound bandPart() {
    Band band;
    Rng rng("finger family song");

    // The pickup: a quick climb up the music box into the first bar.
    const int climb[4] = {67, 72, 76, 79};
    for (int k = 0; k < 4; ++k) band.place(band.note(Band::MusicBox, climb[k] + 12, 0.5 + 0.1 * k), 0.125 * k, 0.28, 0.3);

    // The intro and the five verses: nine bars each.
    for (int section = 0; section <= 5; ++section) {
        const double at = section == 0 ? kFirstBar : kVerses[section - 1];
        for (int b = 0; b < 9; ++b) playBar(band, rng, at + b * kBar, kVerseBars[b], section);
        const bool intro = section == 0;
        playTune(band, rng, kQuestionTune, at, intro ? 0.5 : 0.15, intro);
        playTune(band, rng, kAnswerTune, at + kAnswerAfter, intro ? 0.5 : 0.15, intro);
        playTune(band, rng, kEchoTune, at + 4 * kBar, intro ? 0.4 : 0.32, false);
    }

    // The ending: the question's five bars, the answer's first three, and the home chord.
    for (int b = 0; b < 5; ++b) playBar(band, rng, kEnding + b * kBar, kVerseBars[b], 6);
    for (int b = 0; b < 3; ++b) playBar(band, rng, kCoda + b * kBar, kVerseBars[5 + b], 6);
    playTune(band, rng, kClosingTune, kEnding, 0.18, false);
    playTune(band, rng, kEchoTune, kEnding + 4 * kBar, 0.32, false);
    playTune(band, rng, kCodaTune, kCoda, 0.18, false);

    // The last chord, on the coda's last bar: a long bass, the pad, a marimba run up the chord,
    // a music-box sparkle on top.
    const double last = kCoda + 3 * kBar;
    band.place(softBass(hz(C.root), 1.1, 0.95), last, 0.55, 0);
    band.place(band.note(Band::Kick, 0, 0.95), last, 0.32, 0);
    band.place(band.pad(C, 0.9), last, 0.06, -0.6);
    band.place(band.pad(C, 0.9), last, 0.06, 0.6);
    const int run[6] = {60, 64, 67, 72, 76, 79};
    for (int k = 0; k < 6; ++k) band.place(band.note(Band::Marimba, run[k], 0.6), last + 0.0625 * k, 0.16, -0.3);
    const int sparkle[3] = {84, 88, 91};
    for (int k = 0; k < 3; ++k) band.place(band.note(Band::MusicBox, sparkle[k], 0.6), last + 0.3 + 0.08 * k, 0.2, 0.35);

    return band.mix();
}

// Loudness of the seconds [from, to) of a sound.
double section(const Sound& s, double from, double to) {
    Sound part;
    part.channels = s.channels;
    const auto at = [&](double t) {
        return s.samples.begin() + std::ptrdiff_t(std::min(s.frames(), std::size_t(std::lround(t * kRate))) * s.channels);
    };
    part.samples.assign(at(from), at(to));
    return loudness(part);
}

// The voice as the mix hears it: no rumble, a touch more presence, the engine's buzz softened.
Sound voicePart(const Sound& sung) {
    Sound v = sung;
    Biquad rumble, presence, buzz;
    rumble.highpass(110);
    presence.peaking(3000, 0.9, 2);
    buzz.highShelf(7500, 0.7, -4);
    for (auto& x : v.samples) x = float(buzz(presence(rumble(x))));
    return toStereo(v, 0);
}

}  // namespace

std::vector<SungLine> lines() {
    std::vector<SungLine> all;
    auto add = [&](std::string words, const char* tune, std::string syllables, double at) {
        all.push_back({std::move(words), at, sungLine(tune, syllables, at, kBeat, kEighthsPerBar, kKey)});
    };
    for (int m = 0; m < 5; ++m) {
        const std::string name = kMembers[m].name;
        std::string lower = name;
        lower[0] = char(lower[0] - 'A' + 'a');
        const std::string sung = kMembers[m].syllables;
        add(name + " finger, " + lower + " finger, where are you?", kQuestionTune,
            sung + " fing gur " + sung + " fing gur where are you", kVerses[m]);
        add("Here I am, here I am. How do you do?", kAnswerTune, "here I am here I am how do you do",
            kVerses[m] + kAnswerAfter);
    }
    add("Finger family, finger family, we love you!", kClosingTune,
        "fing gur fam_ mih lee fing gur fam_ mih lee we love you", kEnding);
    add("La la la, la la la, la la la la!", kCodaTune, "lah lah lah lah lah lah lah lah lah lah", kCoda);
    return all;
}

Sound voice() {
    SingerStyle lead;
    lead.wordsPerMinute = 220;
    // At the ending the whole family sings: a daddy's voice joins an octave under the lead.
    SingerStyle daddy = lead;
    daddy.voice = "en-us+m3";
    std::vector<SungNote> high, low;
    for (const SungLine& line : lines())
        for (SungNote n : line.notes) {
            high.push_back(n);
            if (line.at < kEnding) continue;
            n.midi -= 12;
            low.push_back(n);
        }
    Sound under;
    std::thread second([&] { under = sing(low, kSeconds, daddy); });
    Sound v = sing(high, kSeconds, lead);
    second.join();
    mixInto(v, under, 0, 0.45);
    return v;
}

Sound song() {
    const Sound v = voicePart(voice());
    const Sound b = bandPart();
    // The band a few LU under the voice through the verses; the verses then brought to the
    // voice's level, the band's small share included.
    const double bandGain =
        std::pow(10, (section(v, kVerses[0], kEnding) - kBandBelow - section(b, kVerses[0], kEnding)) / 20);
    Sound dry = silence(b.seconds(), 2);
    for (std::size_t i = 0; i < dry.samples.size(); ++i)
        dry.samples[i] = float(bandGain * b.samples[i] + (i < v.samples.size() ? v.samples[i] : 0.0f));
    // Voice and band in one small room; the last chord dies away into silence by the end.
    Sound mix = room(dry, 0.45, 0.15);
    mix.samples.resize(std::size_t(std::lround(kSeconds * kRate)) * 2);
    applyGain(mix, std::pow(10, (kVersesLufs - section(mix, kVerses[0], kEnding)) / 20));
    fadeOut(mix, 0.6);
    const double ceiling = std::pow(10, kPeakCeilingDb / 20);
    if (peak(mix) > ceiling) applyGain(mix, ceiling / peak(mix));
    return mix;
}

}  // namespace artgen::finger_song

ARTGEN_FAMILY(song) {
    // Singing, the band, the room and encoding a minute of stereo: a costly job, started early.
    const std::string path = song::kSong;
    r.add({{path}, [path](artgen::Output& out) { out.write(path, artgen::encodeMp3(artgen::finger_song::song())); },
           14});
}
