// Spoken feedback shared by every game: praise, try-again, almost and finished lines.
#include "framework/registry.h"
#include "scenes/layouts/CommonLayout.h"
#include "sound/voice.h"

// Registers the spoken lines by pairing each clip path with the words it says; a single pass over
// the table hands both to the registry, so wording changes belong there and each path must keep
// its own text.
ARTGEN_FAMILY(voices) {
    using namespace common;
    static const struct {
        const char* path;
        const char* text;
    } lines[] = {
        {kPraise[0], "Awesome!"},
        {kPraise[1], "Good job!"},
        {kPraise[2], "Great!"},
        {kPraise[3], "Yeah!"},
        {kTryAgain[0], "Oops!"},
        {kTryAgain[1], "Try again!"},
        {kAlmost[0], "Almost!"},
        {kAlmost[1], "You're almost there!"},
        {kAlmost[2], "You're on a roll!"},
        {kFinish, "Wow, you did it!"},
    };
    for (const auto& l : lines) r.voice(l.path, l.text);
}
