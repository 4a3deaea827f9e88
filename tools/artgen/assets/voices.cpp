// Spoken feedback shared by every game: praise, try-again, almost and finished lines. The praise is
// said a little quicker than the house voice: the puzzle says "almost" or "you did it" 0.7 s after
// praising the piece that snapped, and the praise is to be heard to its end first.
#include "framework/registry.h"
#include "scenes/layouts/CommonLayout.h"
#include "sound/voice.h"

ARTGEN_FAMILY(voices) {
    using namespace common;
    static const struct {
        const char* path;
        const char* text;
        bool brisk = false;
    } lines[] = {
        {kPraise[0], "Awesome!", true},
        {kPraise[1], "Good job!", true},
        {kPraise[2], "Great!", true},
        {kPraise[3], "Yeah!", true},
        {kTryAgain[0], "Oops!"},
        {kTryAgain[1], "Try again!"},
        {kAlmost[0], "Almost!"},
        {kAlmost[1], "You're almost there!"},
        {kAlmost[2], "You're on a roll!"},
        {kFinish, "Wow, you did it!"},
    };
    artgen::VoiceStyle brisk;
    brisk.wordsPerMinute = 165;
    for (const auto& l : lines) r.voice(l.path, l.text, l.brisk ? brisk : artgen::VoiceStyle{});
}
