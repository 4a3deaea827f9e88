// Making music that loops: gentle instruments for children's tunes (music box, marimba, soft
// bass, warm pad, soft drums), a tune notation small enough to write melodies in code, a stereo
// mix on a beat grid, a small room, and the loop itself: a whole number of bars with the tail of
// the last bar folded back into the first, so that the end runs into the start without a click,
// a gap or a step in level.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "sound/sound.h"

namespace artgen {

// Equal-tempered frequency of a MIDI note number (69 = A4 = 440 Hz, 60 = middle C).
double midiHz(double note);

// ---------------------------------------------------------------------------------------------
// Instruments. Each renders one note, dry and mono, from its onset until it has died away (the
// last few milliseconds faded so nothing is cut). Velocity 0..1 sets loudness and brightness.

// A music-box tine: a pure, bell-like tone with the comb's bright inharmonic shimmer on the strike
// and a long soft ring.
Sound musicBox(double hz, double velocity);
// A marimba bar: a warm woody tone with a soft mallet knock, ringing shorter on high notes.
Sound marimba(double hz, double velocity);
// A round, soft bass held for `seconds`, then let go.
Sound softBass(double hz, double seconds, double velocity);
// A quiet sustained chord for warmth, swelling in and fading after `seconds`.
Sound warmPad(const std::vector<double>& hz, double seconds, double velocity);
// A padded low thump, felt more than heard.
Sound softKick(double velocity);
// One shake of a small shaker; `seed` varies the grains from shake to shake.
Sound shaker(std::uint64_t seed, double velocity);
// A light wooden tock.
Sound woodBlock(double hz, double velocity);

// ---------------------------------------------------------------------------------------------
// Tunes

struct Note {
    double beat;      // onset, in beats from the start of the piece
    double beats;     // length in beats
    int midi;         // MIDI note number
};

// Reads a line of tune notation into notes starting at `startBeat`. Each word is a pitch and a
// length in eighths, "C5-2" (C5 for a quarter), "F#4-1", "Bb3-4"; "r-2" rests; "|" marks a bar
// line, where the bar before it must hold exactly `eighthsPerBar` eighths (a miscounted bar is a
// wrong tune, so it throws std::invalid_argument).
std::vector<Note> parseTune(const std::string& tune, double startBeat = 0, int eighthsPerBar = 8);

// ---------------------------------------------------------------------------------------------
// The mix and the loop

// A piece of `bars` bars of `beatsPerBar` beats at `bpm`, mixed in stereo. The beat must be a
// whole number of samples (e.g. 100, 105, 108 or 120 bpm at 44.1 kHz), so that every bar and the
// loop itself are exact: std::invalid_argument otherwise.
class Arrangement {
public:
    Arrangement(double bpm, int beatsPerBar, int bars);

    std::size_t framesPerBeat() const { return beatFrames_; }
    std::size_t framesPerBar() const { return beatFrames_ * beatsPerBar_; }
    std::size_t loopFrames() const { return framesPerBar() * bars_; }
    double secondsPerBeat() const { return double(beatFrames_) / kRate; }
    int bars() const { return bars_; }
    int beatsPerBar() const { return beatsPerBar_; }

    // Mixes a mono sound in at `beat` (its first sample on the beat's exact frame), scaled by
    // `gain` and panned (-1 left .. 1 right). Sounds may ring past the end of the last bar.
    void place(const Sound& mono, double beat, double gain, double pan);

    // How much of the small room the loop is heard in (0..1; 0.15 unless set).
    void setRoom(double wet) { roomWet_ = wet; }

    // The finished loop: the mix through the room, with everything that rang past the last bar
    // folded back onto the start. Exactly loopFrames() long.
    Sound loop() const;

private:
    std::size_t beatFrames_;
    int beatsPerBar_, bars_;
    double roomWet_ = 0.15;
    Sound mix_;
};

// Adds every frame past `loopFrames` onto frame (i mod loopFrames) and cuts the sound there: what
// a sound ringing over the loop's end would add to the next pass, so the loop plays as if it had
// been playing for ever.
Sound foldLoop(const Sound& s, std::size_t loopFrames);

// A small, soft room for a stereo sound (parallel damped combs, then allpasses; each channel
// slightly different for width). `size` 0..1 sets the decay (about 0.4 to 2 s), `wet` the share
// of room in the result. The result is longer than the input by the room's ring.
Sound room(const Sound& stereo, double size, double wet);

// How a looping sound runs across frame `at` (read circularly, so at 0 it is the seam where the
// end joins the start), in terms of the samples either side.
struct Seam {
    double jump = 0;        // largest step from frame at-1 to frame at, over the channels
    double localStep = 0;   // largest other sample-to-sample step within `window` either side
    double levelBeforeDb = -200, levelAfterDb = -200;  // RMS over `window` before and after
};
Seam measureSeam(const Sound& loop, std::size_t at = 0, double window = 0.005);

}  // namespace artgen
