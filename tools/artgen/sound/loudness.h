// Loudness: measuring how loud a sound is heard and bringing every sound to the level of its kind,
// so effects and voices sit at one loudness and music plays quieter underneath.
//
// The measure is the broadcast one (ITU-R BS.1770 integrated loudness: K-weighting, 400 ms
// blocks, absolute and relative gates), with mono counted as played on both speakers, which is
// how the game plays it. Sounds shorter than a block are measured as one block.
#pragma once

#include "sound/sound.h"

namespace artgen {

enum class Level { Effect, Voice, Music };

// Target loudness of each kind, in LUFS.
double targetLoudness(Level level);
// No sample may exceed this after normalising (dBFS), leaving room for the MP3 encoder's ripple.
constexpr double kPeakCeilingDb = -1.5;

// Integrated loudness in LUFS; -inf for silence.
double loudness(const Sound& s);

// Scales `s` to the target loudness of `level`, or less if the peak ceiling comes first.
// Returns the gain applied.
double normalise(Sound& s, Level level);

}  // namespace artgen
