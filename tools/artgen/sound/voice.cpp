// The espeak-ng voice helper: each line is spoken by a fresh engine in the `artgen-voice` helper
// process (see voice_helper/main.cpp for why), then resampled from espeak's 22.05 kHz to 44.1 kHz,
// cleared of rumble and trimmed of silence. The helper is started with posix_spawn, which is safe
// from the generator's worker threads, so lines are spoken in parallel.
#include "sound/voice.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "sound/filter.h"

extern char** environ;

#ifndef ARTGEN_VOICE_HELPER
#define ARTGEN_VOICE_HELPER "artgen-voice"
#endif

namespace artgen {

namespace {

std::string helperPath() {
    const char* override = std::getenv("ARTGEN_VOICE_HELPER");
    return override && *override ? override : ARTGEN_VOICE_HELPER;
}

std::vector<char> readAll(int fd) {
    std::vector<char> bytes;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        bytes.insert(bytes.end(), buf, buf + n);
    }
    return bytes;
}

// Runs the helper and returns what it wrote; throws with its exit status on failure.
std::vector<char> runHelper(const std::vector<std::string>& args) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the speech helper");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int err = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (err != 0) {
        ::close(fds[0]);
        throw std::runtime_error("cannot start the speech helper " + args[0] + ": " +
                                 std::strerror(err));
    }
    std::vector<char> bytes = readAll(fds[0]);
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the speech helper failed (status " +
                                 std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) +
                                 ")");
    return bytes;
}

}  // namespace

Sound speak(const std::string& text, const VoiceStyle& style) {
    const std::vector<char> bytes =
        runHelper({helperPath(), style.voice, std::to_string(style.wordsPerMinute),
                   std::to_string(style.pitch), std::to_string(style.range), text});
    std::int64_t header[2];
    if (bytes.size() < sizeof header) throw std::runtime_error("espeak-ng returned nothing");
    std::memcpy(header, bytes.data(), sizeof header);
    const std::size_t count = std::size_t(header[1]);
    if (count == 0 || bytes.size() != sizeof header + count * sizeof(std::int16_t))
        throw std::runtime_error("espeak-ng said nothing for '" + text + "'");

    // Below 22.05 kHz the hiss of s, f and t would be cut off, and with it much of what tells one
    // short word from another.
    if (header[0] < kSpeechRate)
        throw std::runtime_error("espeak-ng speaks at " + std::to_string(header[0]) +
                                 " Hz, too low to keep the consonants");
    Sound raw;
    raw.rate = int(header[0]);
    raw.samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::int16_t v;
        std::memcpy(&v, bytes.data() + sizeof header + i * sizeof v, sizeof v);
        raw.samples[i] = v / 32768.0f;
    }
    Sound s = resample(raw, kRate);
    // Take out the rumble below the voice; it only costs loudness headroom.
    Biquad hp;
    hp.highpass(90);
    for (auto& x : s.samples) x = float(hp(x));
    trimSilence(s, -42, 0.02);
    mixInto(s, silence(style.tailSeconds), s.seconds());
    return s;
}

}  // namespace artgen
