// The title screen's background music (common::kBackgroundMusic): a cheerful, gentle tune in C
// major at 108 beats a minute for the menu to loop under the children's play. A music box sings
// the tune over a marimba, a soft bass, a warm pad and light drums (a padded kick, a shaker, a wood
// block); 24 bars in three sections (the tune, a middle section, the tune again with a turn back to
// the start), 53.3 s. The last bar turns round to the first, and its ringing notes and room are
// folded onto the start, so the loop runs on without a seam.
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/registry.h"
#include "framework/rng.h"
#include "sound/loudness.h"
#include "sound/mp3.h"
#include "sound/music_kit.h"
#include "scenes/layouts/CommonLayout.h"

namespace artgen {

namespace {

constexpr double kBpm = 108;  // 24 500 samples a beat
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 24;

// A chord for one bar (or half a bar): its bass root and fifth, and its tones for the marimba and
// the pad.
struct Chord {
    int root, fifth;
    std::vector<int> tones;
    bool operator==(const Chord& o) const { return root == o.root && tones == o.tones; }
};
const Chord C{36, 43, {60, 64, 67}};
const Chord G7{43, 38, {55, 59, 62, 65}};
const Chord G{43, 38, {55, 59, 62}};
const Chord Am{45, 40, {57, 60, 64}};
const Chord F{41, 48, {53, 57, 60}};
const Chord Dm{38, 45, {57, 62, 65}};

// The tune, in eighths, bar by bar: A (bars 1-8), B (9-16), A again with a turnaround (17-24).
const char* const kTuneA =
    "C5-1 E5-1 G5-2 G5-2 A5-1 G5-1 | F5-2 D5-2 B4-4 | C5-1 E5-1 A5-2 A5-2 G5-1 E5-1 | "
    "F5-2 A5-2 C6-4 | G5-1 A5-1 G5-1 E5-1 C5-2 E5-2 | F5-1 G5-1 A5-1 F5-1 D5-4 | "
    "B4-2 D5-2 G5-2 F5-2 |";
const char* const kEndA = "E5-2 C5-2 C5-4 |";
const char* const kTurnaround = "C5-2 E5-2 D5-2 B4-2 |";
const char* const kTuneB =
    "A5-2 A5-1 G5-1 F5-2 C5-2 | G5-2 G5-1 F5-1 E5-2 C5-2 | D5-1 E5-1 F5-1 G5-1 A5-2 G5-2 | "
    "E5-3 D5-1 C5-4 | F5-1 E5-1 F5-1 A5-1 C6-2 A5-2 | G5-1 F5-1 E5-1 G5-1 C6-2 G5-2 | "
    "F5-2 A5-2 D6-2 C6-2 | B5-2 G5-2 D5-2 F5-2 |";

enum class Section { A, B, Again };

struct Bar {
    Section section;
    Chord first, second;  // the chord of each half (the same chord for most bars)
};

std::vector<Bar> form() {
    const Chord a[8] = {C, G7, Am, F, C, Dm, G7, C};
    const Chord b[8] = {F, C, G, Am, F, C, Dm, G7};
    std::vector<Bar> bars;
    for (const Chord& ch : a) bars.push_back({Section::A, ch, ch});
    for (const Chord& ch : b) bars.push_back({Section::B, ch, ch});
    for (const Chord& ch : a) bars.push_back({Section::Again, ch, ch});
    bars.back().second = G7;  // the turn back to the first bar
    return bars;
}

Arrangement score() {
    Arrangement m(kBpm, kBeatsPerBar, kBars);
    m.setRoom(0.16);
    const double beat = m.secondsPerBeat();
    Rng rng("menu music");
    auto feel = [&](double base) { return base * (1 + 0.06 * rng.signedUnit()); };

    // The tune on the music box, a little right of centre; in the middle section a marimba doubles
    // it an octave down.
    const std::string tune = std::string(kTuneA) + " " + kEndA + " " + kTuneB + " " + kTuneA + " " + kTurnaround;
    for (const Note& n : parseTune(tune)) {
        const bool downbeat = std::fmod(n.beat, 1.0) == 0;
        m.place(musicBox(midiHz(n.midi), feel(downbeat ? 0.95 : 0.82)), n.beat, 0.55, 0.18);
        if (n.beat >= 32 && n.beat < 64)
            m.place(marimba(midiHz(n.midi - 12), feel(0.7)), n.beat, 0.22, 0.1);
    }

    const std::vector<Bar> bars = form();
    for (int i = 0; i < kBars; ++i) {
        const Bar& bar = bars[i];
        const double at = i * kBeatsPerBar;
        // Soft bass: the root on the first beat, the fifth on the third.
        m.place(softBass(midiHz(bar.first.root), 1.6 * beat, feel(0.9)), at, 0.5, 0);
        m.place(softBass(midiHz(bar.second == bar.first ? bar.first.fifth : bar.second.root),
                         1.6 * beat, feel(0.8)),
                at + 2, 0.5, 0);
        // Marimba on the left: light off-beat chords in the tune's first section, flowing broken
        // chords after it.
        for (int e = 0; e < 8; ++e) {
            const Chord& ch = e < 4 ? bar.first : bar.second;
            const std::vector<int>& t = ch.tones;
            const double when = at + e * 0.5;
            if (bar.section == Section::A) {
                if (e % 2 == 1)
                    for (std::size_t k = 1; k < t.size(); ++k)
                        m.place(marimba(midiHz(t[k]), feel(0.5)), when, 0.16, -0.3);
            } else {
                static const int walk[8] = {0, 2, 1, 2, 3, 2, 1, 2};  // 3: the root an octave up
                const int k = walk[e];
                const int note = k == 3 ? t[0] + 12 : t[std::size_t(k) % t.size()];
                m.place(marimba(midiHz(note), feel(e % 2 ? 0.5 : 0.62)), when, 0.2, -0.3);
            }
        }
        // The pad under the later sections, spread wide.
        if (bar.section != Section::A) {
            std::vector<double> hz;
            for (int t : bar.first.tones) hz.push_back(midiHz(t - 12));
            m.place(warmPad(hz, kBeatsPerBar * beat - 0.3, 0.9), at, 0.05, -0.6);
            m.place(warmPad(hz, kBeatsPerBar * beat - 0.3, 0.9), at, 0.05, 0.6);
        }
        // Light drums: a padded kick on one and three, the shaker on the off-beats (every eighth
        // after the first section), and a wood block answering on four (on two and four later).
        m.place(softKick(feel(0.9)), at, 0.32, 0);
        m.place(softKick(feel(0.75)), at + 2, 0.32, 0);
        for (int e = 0; e < 8; ++e) {
            if (bar.section == Section::A && e % 2 == 0) continue;
            m.place(shaker(std::uint64_t(i * 8 + e + 1), feel(e % 2 ? 0.5 : 0.3)), at + e * 0.5, 0.13,
                    0.4);
        }
        for (int b : {1, 3}) {
            if (bar.section == Section::A && b == 1) continue;
            m.place(woodBlock(b == 3 ? 1180 : 1420, feel(0.7)), at + b, 0.1, -0.25);
        }
    }

    // Sparkles: a quick climb up the music box where the tune rests at the end of a phrase.
    for (const auto& [at, notes] : {std::pair<double, std::vector<int>>{31, {72, 76, 79, 84}},
                                    {47, {69, 72, 76, 81}},
                                    {95, {74, 79, 83, 86}}})
        for (std::size_t k = 0; k < notes.size(); ++k)
            m.place(musicBox(midiHz(notes[k]), feel(0.45)), at + 0.25 * k, 0.3, 0.35);
    return m;
}

}  // namespace

// The finished score, for the pack and for the tests that check the loop's seam against its bar
// grid.
Arrangement titleMusicScore() { return score(); }

}  // namespace artgen

ARTGEN_FAMILY(menu_music) {
    // Rendering and encoding almost a minute of stereo is the costliest job: start it first.
    const std::string path = common::kBackgroundMusic;
    r.add({{path},
           [path](artgen::Output& out) {
               artgen::Sound s = artgen::titleMusicScore().loop();
               artgen::normalise(s, artgen::Level::Music);
               // The fold leaves the join as smooth as any other moment of the music; a loop
               // whose seam jumps more than its neighbourhood would click on every pass.
               const artgen::Seam seam = artgen::measureSeam(s);
               if (seam.jump > 1.5 * seam.localStep + 1e-4)
                   throw std::runtime_error("the loop's seam clicks");
               out.write(path, artgen::encodeMp3(s));
           },
           12});
}
