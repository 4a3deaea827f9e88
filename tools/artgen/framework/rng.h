// A small deterministic random generator for scattering grass, noise and the like. The standard
// library's distributions differ between library versions, so the pack would not be reproducible
// with them; this one gives the same numbers everywhere.
#pragma once

#include <cstdint>
#include <string_view>

namespace artgen {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    // Seeds from a name, so each generator has its own stream whatever runs before it.
    explicit Rng(std::string_view name) : state_(1469598103934665603ull) {
        for (unsigned char c : name) state_ = (state_ ^ c) * 1099511628211ull;
    }

    std::uint64_t next() {  // SplitMix64
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double uniform(double lo, double hi) { return lo + (hi - lo) * unit(); }
    // Uniform in [-1, 1).
    double signedUnit() { return 2.0 * unit() - 1.0; }

private:
    std::uint64_t state_;
};

}  // namespace artgen
