// The finger family song (song::kSong): its timing, its sung lines and its parts, for the
// generator and for the tests that check the song keeps time with the show.
//
// The show is timed to the song: the family sways through a nine-second instrumental intro, the
// five verses (daddy, mommy, brother, sister, baby) start every nine seconds from 9.5 s, each
// verse's answer "Here I am, here I am. How do you do?" five seconds after its verse, and the
// whole family comes together at 54.5 s for the ending; the show opens its theme grid at 64.5 s,
// just after the music has died away. So the song runs at 120 beats a minute in two-four time,
// with a one-beat pickup: every one of those instants is the first beat of a bar.
#pragma once

#include <string>
#include <vector>

#include "scenes/layouts/SongLayout.h"
#include "sound/singing_kit.h"
#include "sound/sound.h"

namespace artgen::finger_song {

constexpr double kBeat = 0.5;                  // seconds
constexpr double kBar = 2 * kBeat;             // two beats
constexpr double kFirstBar = 0.5;              // the pickup before it
constexpr double kVerses[5] = {::song::verseStart(0), ::song::verseStart(1), ::song::verseStart(2),
                               ::song::verseStart(3), ::song::verseStart(4)};  // daddy ... baby
constexpr double kAnswerAfter = ::song::kAnswerAfter;  // "Here I am" after its verse starts
constexpr double kEnding = ::song::kEndingStart;// the whole family together
constexpr double kCoda = kEnding + ::song::kCodaAfter;  // the closing "la la la"
constexpr double kSeconds = 64;                // the whole song, the last chord rung out
// How loud the verses are (LUFS): the voice at the level of the game's effects and spoken lines,
// the band's small share on top.
constexpr double kVersesLufs = -15.5;

struct SungLine {
    std::string words;  // what is sung, as it reads
    double at;          // seconds: its first beat
    std::vector<SungNote> notes;
};

// Every sung line in order: each verse and its answer, then the closing line and the coda.
std::vector<SungLine> lines();

// The sung part alone (mono, kSeconds long, as the singer renders it: not yet levelled).
Sound voice();
// The finished song: stereo, kSeconds long, the voice at the effect loudness and the band under
// it, peaks under the ceiling.
Sound song();

}  // namespace artgen::finger_song
