// The numbers spoken in the house voice, "zero" to "nine": the quiz games say a number card's
// number when it is counted aloud or dropped into its gap.
#include "framework/registry.h"
#include "scenes/layouts/QuizLayout.h"
#include "sound/voice.h"

ARTGEN_FAMILY(number_voices) {
    static const char* const words[quiz::kDigits] = {"zero", "one", "two",   "three", "four",
                                                     "five", "six", "seven", "eight", "nine"};
    for (int d = 0; d < quiz::kDigits; ++d) r.voice(quiz::kNumberSounds[d], words[d]);
}
