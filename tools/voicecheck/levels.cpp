// voicecheck-levels: the levels of MP3 files from the asset pack, one line each, measured the way
// the generator levels them: sample rate, length, peak and RMS (dBFS), integrated loudness (LUFS,
// the measure the generator normalises to) and how much of the energy lies above 4 kHz (dB
// relative to the whole: the consonants' share; a muffled voice reads low here) and the median
// pitch of the voiced stretches.
//
//   voicecheck-levels FILE.mp3...
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "sound/filter.h"
#include "sound/loudness.h"
#include "sound/mp3.h"

namespace {

double db(double power) { return power > 0 ? 10 * std::log10(power) : -INFINITY; }

// Median pitch (Hz) over 40 ms frames that are loud and clearly periodic (normalised
// autocorrelation above 0.7 somewhere in 70..700 Hz); 0 when none is.
double medianPitch(const artgen::Sound& s) {
    const long n = long(s.frames()), w = long(0.04 * s.rate), hop = long(0.01 * s.rate);
    const long lo = s.rate / 700, hi = s.rate / 70;
    double loudest = 0;
    std::vector<double> energy;
    for (long at = 0; at + w + hi < n; at += hop) {
        double e = 0;
        for (long i = 0; i < w; ++i) e += double(s.samples[at + i]) * s.samples[at + i];
        energy.push_back(e);
        loudest = std::max(loudest, e);
    }
    std::vector<double> found;
    for (std::size_t f = 0; f < energy.size(); ++f) {
        if (energy[f] < loudest * 0.01) continue;  // more than 20 dB under the loudest frame
        const long at = long(f) * hop;
        std::vector<double> r(std::size_t(hi + 2), 0.0);
        double best = 0;
        for (long lag = lo; lag <= hi + 1; ++lag) {
            double xy = 0, yy = 0;
            for (long i = 0; i < w; ++i) {
                xy += double(s.samples[at + i]) * s.samples[at + i + lag];
                yy += double(s.samples[at + i + lag]) * s.samples[at + i + lag];
            }
            r[std::size_t(lag)] = xy / std::sqrt(energy[f] * yy + 1e-30);
            if (lag <= hi) best = std::max(best, r[std::size_t(lag)]);
        }
        if (best < 0.7) continue;
        // The first peak that comes close to the best is the period, not a multiple of it.
        long bestLag = 0;
        for (long lag = lo + 1; lag <= hi && !bestLag; ++lag) {
            const double v = r[std::size_t(lag)];
            if (v >= best - 0.05 && v >= r[std::size_t(lag - 1)] && v >= r[std::size_t(lag + 1)])
                bestLag = lag;
        }
        if (bestLag) found.push_back(double(s.rate) / bestLag);
    }
    if (found.empty()) return 0;
    std::nth_element(found.begin(), found.begin() + long(found.size() / 2), found.end());
    return found[found.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: voicecheck-levels FILE.mp3...\n");
        return 2;
    }
    std::printf("%-28s %6s %6s %8s %8s %8s %8s %8s\n", "file", "rate", "sec", "peak dB", "rms dB",
                "LUFS", ">4k dB", "pitch Hz");
    int failed = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        try {
            if (bytes.empty()) throw std::runtime_error("empty or missing");
            const artgen::Sound s = artgen::decodeMp3(bytes);
            double sum = 0, high = 0;
            artgen::Biquad a, b;
            a.highpass(4000);
            b.highpass(4000);
            for (float x : s.samples) {
                sum += double(x) * x;
                const double y = b(a(x));
                high += y * y;
            }
            const double n = double(s.samples.size());
            std::string name = argv[i];
            if (auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
            std::printf("%-28s %6d %6.2f %8.2f %8.2f %8.2f %8.2f %8.0f\n", name.c_str(), s.rate,
                        s.seconds(), 20 * std::log10(artgen::peak(s)), db(sum / n),
                        s.rate == artgen::kRate ? artgen::loudness(s) : NAN, db(high / sum),
                        medianPitch(s));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", argv[i], e.what());
            ++failed;
        }
    }
    return failed ? 1 : 0;
}
