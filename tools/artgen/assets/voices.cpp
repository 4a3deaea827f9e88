// Spoken feedback shared by every game: praise, try-again, almost and finished lines.
#include "framework/registry.h"
#include "sound/voice.h"

ARTGEN_FAMILY(voices) {
    static const struct {
        const char* path;
        const char* text;
    } lines[] = {
        {"snd/awesome.mp3", "Awesome!"},
        {"snd/good_job.mp3", "Good job!"},
        {"snd/great.mp3", "Great!"},
        {"snd/yeah.mp3", "Yeah!"},
        {"snd/oops.mp3", "Oops!"},
        {"snd/try_again.mp3", "Try again!"},
        {"snd/almost.mp3", "Almost!"},
        {"snd/you're_almost_there.mp3", "You're almost there!"},
        {"snd/you're_on_a_roll.mp3", "You're on a roll!"},
        {"snd/wow_you_did_it.mp3", "Wow, you did it!"},
    };
    for (const auto& l : lines) r.voice(l.path, l.text);
}
