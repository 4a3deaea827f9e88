// artgen-voice: speaks one line with a freshly started espeak-ng engine (synchronous synthesis
// into a buffer) and writes the samples to standard output: the sample rate and the sample count
// as two 64-bit integers, then the 16-bit samples. The generator runs one of these per line, so
// no line depends on what the engine spoke before (espeak-ng carries voicing phase, pitch and echo
// memory from one utterance to the next, and cannot be restarted within a process).
//
//   artgen-voice VOICE WORDS_PER_MINUTE PITCH RANGE TEXT
#include <espeak-ng/speak_lib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

int collect(short* wav, int count, espeak_EVENT* events) {
    if (wav && count > 0 && events) {
        auto* out = static_cast<std::vector<short>*>(events->user_data);
        out->insert(out->end(), wav, wav + count);
    }
    return 0;
}

bool writeAll(const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= std::size_t(n);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: artgen-voice VOICE WORDS_PER_MINUTE PITCH RANGE TEXT\n");
        return 2;
    }
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr,
                                       espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) {
        std::fprintf(stderr, "artgen-voice: espeak-ng failed to start\n");
        return 3;
    }
    espeak_SetSynthCallback(collect);
    if (espeak_SetVoiceByName(argv[1]) != EE_OK) {
        std::fprintf(stderr, "artgen-voice: no voice %s\n", argv[1]);
        return 4;
    }
    espeak_SetParameter(espeakRATE, std::atoi(argv[2]), 0);
    espeak_SetParameter(espeakPITCH, std::atoi(argv[3]), 0);
    espeak_SetParameter(espeakRANGE, std::atoi(argv[4]), 0);
    // Breath noise in some variants draws on the C library's generator.
    std::srand(1);
    std::vector<short> pcm;
    const char* text = argv[5];
    if (espeak_Synth(text, std::strlen(text) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                     &pcm) != EE_OK ||
        espeak_Synchronize() != EE_OK) {
        std::fprintf(stderr, "artgen-voice: could not speak '%s'\n", text);
        return 5;
    }
    const std::int64_t header[2] = {rate, std::int64_t(pcm.size())};
    return writeAll(header, sizeof header) && writeAll(pcm.data(), pcm.size() * sizeof(short)) ? 0 : 6;
}
