// The spoken lines of the generated pack against the time the games leave them: where one line
// follows another at a fixed moment (a tapped number and then its praise or try-again, the row of
// numbers counted aloud, a praise and then the counting, the almost or the finish), the first is
// heard to its end before the second begins. Lengths are measured on the pack's MP3 files as the
// stretch from the first to the last moment the voice is heard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "scenes/layouts/CommonLayout.h"
#include "scenes/layouts/QuizLayout.h"
#include "sound/mp3.h"

using namespace artgen;

namespace {

// When the voice is heard, in seconds from the start of its file.
struct Heard {
    double from = 0, to = 0;
    double length() const { return to - from; }
};

// Heard while a 10 ms stretch is within 40 dB of the loudest stretch of the line.
Heard heard(const Sound& s) {
    const std::size_t window = std::size_t(s.rate / 100) * s.channels;
    std::vector<double> rms;
    for (std::size_t i = 0; i + window <= s.samples.size(); i += window) {
        double sum = 0;
        for (std::size_t k = i; k < i + window; ++k) sum += double(s.samples[k]) * s.samples[k];
        rms.push_back(std::sqrt(sum / window));
    }
    const double loudest = rms.empty() ? 0 : *std::max_element(rms.begin(), rms.end());
    Heard h;
    if (loudest <= 0) return h;
    const double floor = loudest * std::pow(10.0, -40 / 20.0);
    std::size_t first = rms.size(), last = 0;
    for (std::size_t i = 0; i < rms.size(); ++i)
        if (rms[i] >= floor) first = std::min(first, i), last = i;
    h.from = first * 0.01;
    h.to = (last + 1) * 0.01;
    return h;
}

const std::map<std::string, Heard>& pack() {
    static const std::map<std::string, Heard> heardByPath = [] {
        std::map<std::string, Heard> m;
        std::vector<std::string> paths(std::begin(quiz::kNumberSounds), std::end(quiz::kNumberSounds));
        for (const char* p : common::kPraise) paths.push_back(p);
        for (const char* p : common::kTryAgain) paths.push_back(p);
        for (const char* p : common::kAlmost) paths.push_back(p);
        paths.push_back(common::kFinish);
        for (const std::string& path : paths) {
            std::ifstream in(std::filesystem::path(MOBBITY_TEST_ASSETS) / path, std::ios::binary);
            const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
            if (!bytes.empty()) m[path] = heard(decodeMp3(bytes));
        }
        return m;
    }();
    return heardByPath;
}

template <std::size_t N>
std::vector<std::string> group(const char* const (&paths)[N]) {
    return {std::begin(paths), std::end(paths)};
}

}  // namespace

TEST(VoiceLengths, EveryLineThatIsFollowedAtAFixedMomentEndsBeforeTheNextBegins) {
    const std::vector<std::string> numbers = group(quiz::kNumberSounds);
    const std::vector<std::string> praise = group(common::kPraise);
    const std::vector<std::string> tryAgain = group(common::kTryAgain);
    std::vector<std::string> judgements = praise;
    judgements.insert(judgements.end(), tryAgain.begin(), tryAgain.end());
    std::vector<std::string> closing = group(common::kAlmost);
    closing.push_back(common::kFinish);
    const struct {
        const char* sequence;
        std::vector<std::string> first, then;
        double after;  // seconds between the two starts
    } sequences[] = {
        {"finger math: the tapped card's number, then right or wrong", numbers, judgements, 0.4},
        {"missing numbers: the row counted aloud", numbers, numbers, 0.5},
        {"missing numbers: the praise for the last gap, then the counting", praise, numbers, 1.0},
        {"puzzle: the praise for a piece, then almost or finished", praise, closing, 0.7},
        {"memory: the praise for a pair, then almost or finished", praise, closing, 1.1},
        {"whose finger: the praise for the fifth member, then finished", praise, closing, 1.0},
    };
    for (const auto& s : sequences) {
        // The pair that comes closest: how long the first is still heard once the second is.
        double overlap = -1e9;
        std::string worst;
        for (const std::string& a : s.first)
            for (const std::string& b : s.then) {
                ASSERT_EQ(pack().count(a), 1u) << a;
                ASSERT_EQ(pack().count(b), 1u) << b;
                const double o = pack().at(a).to - (s.after + pack().at(b).from);
                if (o > overlap) overlap = o, worst = a + " runs into " + b;
            }
        EXPECT_LE(overlap, 0) << s.sequence << ": " << worst;
    }
}

TEST(VoiceLengths, ANumberIsSaidWithinFourTenthsOfASecond) {
    for (const char* path : quiz::kNumberSounds) {
        ASSERT_EQ(pack().count(path), 1u) << path;
        EXPECT_LE(pack().at(path).length(), 0.4) << path;
        EXPECT_GE(pack().at(path).length(), 0.15) << path;  // still a whole word
    }
}
