// MP3 files through LAME: 44.1 kHz, constant bit rate, with the LAME info frame that carries the
// encoder delay and padding so that players which honour it play the sound without a gap (music
// loops rely on that). No ID3 tags, so the bytes depend on the samples alone.
#pragma once

#include <cstdint>
#include <vector>

#include "sound/sound.h"

namespace artgen {

// Kilobits per second: 0 picks the house rate (128 mono, 192 stereo).
std::vector<std::uint8_t> encodeMp3(const Sound& s, int kbps = 0);

// Decodes an MP3 back to samples, used to check what was written. When the file carries the info
// frame, the codec's delay and padding are cut, so the result lines up with what was encoded.
Sound decodeMp3(const std::vector<std::uint8_t>& mp3);

}  // namespace artgen
