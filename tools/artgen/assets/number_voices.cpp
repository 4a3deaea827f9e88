// The numbers spoken in the house voice, "zero" to "nine": the quiz games say a number card's
// number when it is tapped or counted aloud. A tapped card is judged 0.4 s after it says its number
// and the row is counted half a second a number, so each is said briskly enough to be heard to its
// end within 0.4 s.
#include "framework/registry.h"
#include "scenes/layouts/QuizLayout.h"
#include "sound/voice.h"

ARTGEN_FAMILY(number_voices) {
    static const char* const words[quiz::kDigits] = {"zero", "one", "two",   "three", "four",
                                                     "five", "six", "seven", "eight", "nine"};
    artgen::VoiceStyle quick;
    quick.wordsPerMinute = 220;
    for (int d = 0; d < quiz::kDigits; ++d) r.voice(quiz::kNumberSounds[d], words[d], quick);
}
