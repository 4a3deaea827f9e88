// Spoken lines through the espeak-ng library. The house voice is espeak's US English with its
// female5 variant, raised a little, at the engine's normal pitch movement and a little slower than
// normal speech: bright and friendly, and above all easy to make out for a small child. (The
// female4 variant pitched high with a wide range, which the lines had before, spoke its consonants
// faint under loud, thin vowels: the t of "great" and the s of "oops" some 10 dB weaker against
// the vowel than now, and a speech recogniser heard neither word. scripts/voice-check measures
// this.)
#pragma once

#include <string>

#include "sound/sound.h"

namespace artgen {

// The lowest rate the speech engine may speak at (espeak-ng's own).
constexpr int kSpeechRate = 22050;

struct VoiceStyle {
    std::string voice = "en-us+f5";  // espeak-ng language + variant
    int wordsPerMinute = 150;        // espeak's normal is 175
    int pitch = 55;                  // 0..100, espeak's normal is 50
    int range = 50;                  // 0..100: how much the pitch moves; espeak's normal is 50
    double tailSeconds = 0.06;       // room kept after the last word
};

// Synthesises `text` (UTF-8; SSML-free plain text) and returns it at 44.1 kHz mono, trimmed of
// leading and trailing silence, not yet normalised. The engine speaks at 22.05 kHz, which keeps
// the hiss of s, f and t up to about 10 kHz; an engine at a lower rate is refused. The same line
// always gives the same samples, and calls may run on several threads at once. Throws
// std::runtime_error if the speech engine is unavailable or the voice unknown. The `artgen-voice`
// helper does the speaking; its path is fixed at build time and may be overridden with the
// ARTGEN_VOICE_HELPER environment variable.
Sound speak(const std::string& text, const VoiceStyle& style = {});

}  // namespace artgen
