// Singing with the speech engine: lyrics sung one syllable per note in the house voice.
//
// espeak-ng speaks each syllable on its own with a flat pitch (no intonation) at the pitch
// setting nearest the note, so that little shifting is left to do. The spoken syllable is then
// analysed (its pitch pulses, where its vowel is, the steadiest stretch of that vowel) and
// resynthesised pitch-synchronously (PSOLA): each pitch pulse is cut out with a window two periods
// wide and laid down again at the note's period. The vowel is held as long as the note lasts while
// the consonants keep their spoken speed, so long notes do not sound slowed down and short ones
// are not sped up into chipmunk speech; the pitch follows the note exactly, slides in from the
// previous note and grows a gentle vibrato on held notes. Syllables join legato with short
// crossfades, and a phrase starts and ends softly.
//
// The singer places each syllable so that its vowel starts on the note's beat, as singers do;
// its onset consonant runs ahead of the beat, cut to at most `maxLead`.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "sound/sound.h"

namespace artgen {

// How the singer sounds.
struct SingerStyle {
    std::string voice = "en-us+f4";  // espeak-ng language + variant (the singer's own)
    int wordsPerMinute = 165;        // the speed the consonants are spoken at
    double vibratoCents = 22;        // depth of the vibrato either side of the note
    double vibratoHz = 5.2;
    double vibratoDelay = 0.2;       // seconds into a note before the vibrato begins to grow
    double glideSeconds = 0.05;      // slide from the previous note's pitch
    double maxLead = 0.04;           // an onset consonant starts at most this long before its beat
    double crossfade = 0.03;         // overlap of two legato syllables
    double attack = 0.035;           // rise of a phrase's first syllable
    double release = 0.08;           // fade at the end of a phrase
    double evenness = 0.6;           // 0..1: how far syllables are brought to one vowel loudness
};

// One sung note: a syllable held at a pitch.
struct SungNote {
    double at = 0;        // seconds: where the syllable's vowel begins (the note's beat)
    double seconds = 0;   // the note's length; a note that ends where the next begins is legato
    double midi = 60;     // pitch (MIDI note number)
    // Plain text the speech engine reads as one syllable ("fing", "gur", "dee"). A trailing '_'
    // drops the syllable's closing consonant, which the next syllable sings instead ("dad_ dee"
    // sings "daddy" with one d).
    std::string syllable;
    double velocity = 1;  // 0..1 loudness of the note
};

// The notes of one sung line: `tune` in the tune notation of the music kit (see parseTune), with
// `eighthsPerBar` eighths a bar, and `syllables`, one word per note in order. The line's first
// beat is at `atSeconds`; `transpose` moves the tune by semitones. Throws std::invalid_argument
// when the counts differ or the tune is miscounted.
std::vector<SungNote> sungLine(const std::string& tune, const std::string& syllables,
                               double atSeconds, double secondsPerBeat, int eighthsPerBar = 8,
                               int transpose = 0);

// What pitch the speech engine's flat voice (no intonation) has at each pitch setting, measured
// from the engine once for a voice: the house voice spans about 94 to 289 Hz over the settings
// 0..100. Notes outside the span are spoken at its nearest end and shifted the rest.
class FlatVoice {
public:
    explicit FlatVoice(const SingerStyle& style);
    int settingFor(double hz) const;  // the setting (0..100) whose pitch is closest to `hz`
    double hzAt(int setting) const;   // the pitch a setting gives

private:
    static constexpr int kStep = 10;
    double hz_[100 / kStep + 1] = {};
};

// A spoken syllable analysed for singing.
struct SpokenSyllable {
    struct Mark {
        std::size_t at;  // sample of the grain's centre (a pitch pulse when voiced)
        int half;        // half the grain's width: the local period, or a fixed step unvoiced
        bool voiced;
    };
    Sound sound;                     // trimmed to the audible syllable
    double hz = 0;                   // the pitch it was spoken at, measured
    std::vector<Mark> marks;         // in order
    std::size_t vowelStart = 0, vowelEnd = 0;  // the vowel (the loud voiced core)
    std::size_t holdStart = 0, holdEnd = 0;    // its steadiest stretch, which long notes hold
};

// Speaks `text` flat at the pitch setting `setting` of `voice` and analyses it; `dropCoda` ends
// it shortly after its vowel. Throws std::runtime_error when the engine fails or the text has no
// voiced sound.
SpokenSyllable speakSyllable(const std::string& text, const FlatVoice& voice, int setting,
                             bool dropCoda, const SingerStyle& style);

// Sings the syllable for `seconds` with its vowel starting `lead` seconds in (the onset
// consonant fitted into the lead), at the pitch `hz(t)` (t in seconds from the start of the
// result). The vowel's hold takes up what the note has over the spoken syllable; a note shorter
// than the syllable takes it all quicker, down to a little under half its spoken length. The
// result is `seconds` long, unfaded.
Sound singSyllable(const SpokenSyllable& s, double seconds, double lead,
                   const std::function<double(double t)>& hz);

// Sings one voice's line of notes into a mono sound `seconds` long, time 0 being the song's
// start (a second voice is sung on its own and mixed in). Each distinct syllable and pitch is
// spoken once (several at a time) and reused.
Sound sing(const std::vector<SungNote>& notes, double seconds, const SingerStyle& style = {});

// Where the voice is heard to start after `from`: the first moment the sound's short-time level
// rises within `belowPeakDb` of its peak over [from, to) (seconds); -1 if it never does. Used to
// check that sung lines start on their beats.
double voiceOnset(const Sound& s, double from, double to, double belowPeakDb = 30);

}  // namespace artgen
