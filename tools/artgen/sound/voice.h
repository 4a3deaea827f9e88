// Spoken lines through the espeak-ng library: the house voice is a bright, friendly English voice
// (a female variant, raised pitch, lively intonation), a little slower than normal speech.
#pragma once

#include <string>

#include "sound/sound.h"

namespace artgen {

struct VoiceStyle {
    std::string voice = "en-us+f4";  // espeak-ng language + variant
    int wordsPerMinute = 140;        // espeak's normal is 175
    int pitch = 68;                  // 0..100, espeak's normal is 50
    int range = 80;                  // 0..100: how much the pitch moves
    double tailSeconds = 0.06;       // room kept after the last word
};

// Synthesises `text` (UTF-8; SSML-free plain text) and returns it at 44.1 kHz mono, trimmed of
// leading and trailing silence, not yet normalised. The same line always gives the same samples,
// and calls may run on several threads at once. Throws std::runtime_error if the speech engine
// is unavailable or the voice unknown. The `artgen-voice` helper does the speaking; its path is
// fixed at build time and may be overridden with the ARTGEN_VOICE_HELPER environment variable.
Sound speak(const std::string& text, const VoiceStyle& style = {});

}  // namespace artgen
