// Sung syllables: flat speech from the voice helper, analysed into pitch pulses and vowel, and
// laid down again pitch-synchronously at the note's pitch and length.
#include "sound/singing_kit.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <map>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <tuple>

#include "sound/filter.h"
#include "sound/music_kit.h"
#include "sound/synth.h"
#include "sound/voice.h"

namespace artgen {

namespace {

constexpr long kHop = 220;           // analysis frames every 5 ms
constexpr long kEnergyWindow = 882;  // each frame's level is measured over 20 ms
constexpr long kUnvoicedHalf = 176;  // grains of 8 ms where there is no pitch (noise, silence)

double toDb(double meanSquare) { return 10 * std::log10(meanSquare + 1e-20); }

// Mean square of `x` over kEnergyWindow centred on every frame.
std::vector<double> frameLevels(const std::vector<float>& x) {
    const long n = long(x.size()), frames = n / kHop + 1;
    std::vector<double> prefix(std::size_t(n) + 1, 0.0);
    for (long i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + double(x[i]) * x[i];
    std::vector<double> e(std::size_t(frames), 0.0);
    for (long f = 0; f < frames; ++f) {
        const long a = std::clamp(f * kHop - kEnergyWindow / 2, 0L, n);
        const long b = std::clamp(f * kHop + kEnergyWindow / 2, 0L, n);
        e[f] = b > a ? (prefix[b] - prefix[a]) / double(kEnergyWindow) : 0.0;
    }
    return e;
}

// The strongest normalised autocorrelation of `x` around sample `c` for lags in [lo, hi], with
// the lag refined between samples; {0, 0} where the window does not fit.
std::pair<double, double> bestCorrelation(const std::vector<float>& x, long c, long lo, long hi) {
    const long w = hi + hi / 4;  // a window of about two and a half periods
    const long n = long(x.size());
    if (c - w < 0 || c + w + hi + 1 >= n) return {0, 0};
    std::vector<double> r(std::size_t(hi - lo + 3), 0.0);
    for (long lag = lo - 1; lag <= hi + 1; ++lag) {
        double xy = 0, xx = 0, yy = 0;
        for (long i = c - w; i < c + w; ++i) {
            const double a = x[i], b = x[i + lag];
            xy += a * b, xx += a * a, yy += b * b;
        }
        r[std::size_t(lag - lo + 1)] = xy / std::sqrt(xx * yy + 1e-20);
    }
    std::size_t best = 1;
    for (std::size_t k = 1; k + 1 < r.size(); ++k)
        if (r[k] > r[best]) best = k;
    const double a = r[best - 1], b = r[best], cc = r[best + 1];
    const double den = a - 2 * b + cc;
    const double shift = std::fabs(den) > 1e-12 ? std::clamp(0.5 * (a - cc) / den, -0.5, 0.5) : 0.0;
    return {b, double(lo) - 1 + double(best) + shift};
}

// The syllable's spectral change from frame to frame (mean absolute change of eight band levels,
// in dB): low where a vowel holds still.
std::vector<double> spectralFlux(const std::vector<float>& x, std::size_t frames) {
    static const double centres[] = {350, 500, 700, 1000, 1400, 2000, 2800, 4000};
    std::vector<std::vector<double>> level(frames, std::vector<double>(std::size(centres), 0.0));
    for (std::size_t b = 0; b < std::size(centres); ++b) {
        Biquad band;
        band.bandpass(centres[b], 2.5);
        for (std::size_t i = 0; i < x.size(); ++i) {
            const double y = band(x[i]);
            const std::size_t f = std::min(frames - 1, i / std::size_t(kHop));
            level[f][b] += y * y;
        }
    }
    std::vector<double> flux(frames, 0.0);
    for (std::size_t f = 1; f < frames; ++f) {
        double d = 0;
        for (std::size_t b = 0; b < std::size(centres); ++b)
            d += std::fabs(toDb(level[f][b] / kHop) - toDb(level[f - 1][b] / kHop));
        flux[f] = d / double(std::size(centres));
    }
    if (frames > 1) flux[0] = flux[1];
    return flux;
}

// Runs job(0) .. job(count - 1) on a few threads (speaking is mostly waiting for the helper
// process); the first failure is rethrown once all are done.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::vector<std::exception_ptr> failed(count);
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t k; (k = next++) < count;) {
            try {
                job(k);
            } catch (...) {
                failed[k] = std::current_exception();
            }
        }
    };
    const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < helpers && t < count; ++t) threads.emplace_back(worker);
    worker();
    for (auto& t : threads) t.join();
    for (const auto& f : failed)
        if (f) std::rethrow_exception(f);
}

// Raised-cosine ramps: 0 -> 1 over [0, 1].
double rise(double x) { return x <= 0 ? 0 : x >= 1 ? 1 : 0.5 - 0.5 * std::cos(M_PI * x); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Lines of notes

std::vector<SungNote> sungLine(const std::string& tune, const std::string& syllables,
                               double atSeconds, double secondsPerBeat, int eighthsPerBar,
                               int transpose) {
    const std::vector<Note> notes = parseTune(tune, 0, eighthsPerBar);
    std::vector<std::string> words;
    std::istringstream in(syllables);
    for (std::string w; in >> w;) words.push_back(w);
    if (words.size() != notes.size()) {
        std::ostringstream m;
        m << "'" << syllables << "' has " << words.size() << " syllables for " << notes.size()
          << " notes";
        throw std::invalid_argument(m.str());
    }
    std::vector<SungNote> line;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        SungNote n;
        n.at = atSeconds + notes[i].beat * secondsPerBeat;
        n.seconds = notes[i].beats * secondsPerBeat;
        n.midi = notes[i].midi + transpose;
        n.syllable = words[i];
        // Syllables on the beat a little stronger than those between.
        n.velocity = std::fabs(notes[i].beat - std::round(notes[i].beat)) < 1e-9 ? 1.0 : 0.86;
        line.push_back(n);
    }
    return line;
}

// ---------------------------------------------------------------------------------------------
// The flat voice

namespace {

VoiceStyle flatStyle(const SingerStyle& style, int setting) {
    VoiceStyle voice;
    voice.voice = style.voice;
    voice.wordsPerMinute = style.wordsPerMinute;
    voice.pitch = std::clamp(setting, 0, 100);
    voice.range = 0;  // flat: the melody gives the pitch
    voice.tailSeconds = 0;
    return voice;
}

// The median pitch of a flat vowel, searched over the whole range of voices (45..500 Hz); the
// shortest strongly repeating period wins, so an octave below is not taken for the pitch.
double measurePitch(const std::vector<float>& x) {
    const long lo = long(kRate / 500), hi = long(kRate / 45);
    std::vector<double> found;
    const long n = long(x.size());
    for (long c = n / 4; c <= 3 * n / 4 && c - hi >= 0 && c + 2 * hi < n; c += std::max(1L, n / 8)) {
        const long w = 2 * hi;  // two of the longest periods
        std::vector<double> r(std::size_t(hi + 2), 0.0);
        for (long lag = lo - 1; lag <= hi + 1; ++lag) {
            double xy = 0, xx = 0, yy = 0;
            for (long i = c - w / 2; i < c + w / 2; ++i) {
                const double a = x[i], b = x[i + lag];
                xy += a * b, xx += a * a, yy += b * b;
            }
            r[std::size_t(lag)] = xy / std::sqrt(xx * yy + 1e-20);
        }
        const double best = *std::max_element(r.begin() + lo, r.begin() + hi + 1);
        if (best < 0.8) continue;
        for (long lag = lo; lag <= hi; ++lag)
            if (r[lag] > 0.92 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) {
                const double a = r[lag - 1], b = r[lag], cc = r[lag + 1], den = a - 2 * b + cc;
                found.push_back(kRate / (double(lag) + (std::fabs(den) > 1e-12 ? 0.5 * (a - cc) / den : 0)));
                break;
            }
    }
    if (found.empty()) throw std::runtime_error("the flat voice has no pitch");
    std::nth_element(found.begin(), found.begin() + found.size() / 2, found.end());
    return found[found.size() / 2];
}

}  // namespace

FlatVoice::FlatVoice(const SingerStyle& style) {
    inParallel(100 / kStep + 1, [&](std::size_t k) {
        hz_[k] = measurePitch(speak("ah", flatStyle(style, int(k) * kStep)).samples);
    });
    for (int k = 1; k <= 100 / kStep; ++k)
        if (!(hz_[k] > hz_[k - 1])) throw std::runtime_error("the flat voice's pitch does not rise with its setting");
}

int FlatVoice::settingFor(double hz) const {
    int best = 0;
    for (int p = 1; p <= 100; ++p)
        if (std::fabs(std::log(hzAt(p) / hz)) < std::fabs(std::log(hzAt(best) / hz))) best = p;
    return best;
}

double FlatVoice::hzAt(int setting) const {
    const int p = std::clamp(setting, 0, 100);
    const int k = std::min(p / kStep, 100 / kStep - 1);
    const double f = double(p - kStep * k) / kStep;
    return hz_[k] * std::pow(hz_[k + 1] / hz_[k], f);
}

SpokenSyllable speakSyllable(const std::string& text, const FlatVoice& voice, int setting,
                             bool dropCoda, const SingerStyle& style) {
    Sound raw = speak(text, flatStyle(style, setting));

    // Cut to the audible syllable.
    std::vector<double> level = frameLevels(raw.samples);
    const double loudest = *std::max_element(level.begin(), level.end());
    long first = 0, last = long(level.size()) - 1;
    while (first < last && toDb(level[first]) < toDb(loudest) - 45) ++first;
    while (last > first && toDb(level[last]) < toDb(loudest) - 45) --last;
    const long n0 = long(raw.samples.size());
    const long cutFrom = std::clamp((first - 2) * kHop, 0L, n0);
    const long cutTo = std::clamp((last + 2) * kHop, cutFrom, n0);

    SpokenSyllable s;
    s.sound.samples.assign(raw.samples.begin() + cutFrom, raw.samples.begin() + cutTo);
    const std::vector<float>& x = s.sound.samples;
    const long n = long(x.size());
    level = frameLevels(x);
    const std::size_t frames = level.size();

    // Voicing and pitch per frame, searched around the pitch the setting gives.
    const double expected = voice.hzAt(setting);
    const long lo = long(kRate / (expected * 1.2)), hi = long(kRate / (expected * 0.83)) + 1;
    std::vector<char> voiced(frames, 0);
    std::vector<double> lags;
    const double peakDb = toDb(*std::max_element(level.begin(), level.end()));
    for (std::size_t f = 0; f < frames; ++f) {
        if (toDb(level[f]) < peakDb - 32) continue;
        const auto [r, lag] = bestCorrelation(x, long(f) * kHop, lo, hi);
        if (r > 0.6) {
            voiced[f] = 1;
            lags.push_back(lag);
        }
    }
    if (lags.empty()) throw std::runtime_error("the syllable '" + text + "' has no voiced sound");
    std::nth_element(lags.begin(), lags.begin() + lags.size() / 2, lags.end());
    const double period = lags[lags.size() / 2];
    s.hz = kRate / period;

    // The vowel: the run of loud voiced frames around the loudest voiced frame.
    std::size_t core = 0;
    double coreLevel = -1;
    for (std::size_t f = 0; f < frames; ++f)
        if (voiced[f] && level[f] > coreLevel) coreLevel = level[f], core = f;
    auto inVowel = [&](std::size_t f) { return voiced[f] && toDb(level[f]) > toDb(coreLevel) - 12; };
    std::size_t va = core, vb = core;
    while (va > 0 && (inVowel(va - 1) || (va > 1 && inVowel(va - 2)))) --va;
    while (vb + 1 < frames && (inVowel(vb + 1) || (vb + 2 < frames && inVowel(vb + 2)))) ++vb;
    s.vowelStart = std::size_t(std::max(0L, long(va) * kHop - kHop / 2));
    s.vowelEnd = std::min(std::size_t(n), std::size_t(long(vb) * kHop + kHop / 2));

    // The hold: the steadiest stretch in the vowel's first two thirds (a diphthong is held on its
    // first vowel and glides to the second at the end of the note, as it is sung).
    const std::vector<double> flux = spectralFlux(x, frames);
    const std::size_t vowelFrames = vb - va + 1;
    const std::size_t holdFrames = std::max<std::size_t>(std::min<std::size_t>(6, vowelFrames),
                                                         std::size_t(0.3 * double(vowelFrames)));
    const std::size_t searched = std::size_t(0.7 * double(vowelFrames));
    const std::size_t lastStart = va + (searched > holdFrames ? searched - holdFrames : 0);
    std::size_t bestStart = va;
    double bestFlux = 1e300;
    for (std::size_t a = va; a <= lastStart; ++a) {
        double sum = 0;
        for (std::size_t f = a; f < a + holdFrames; ++f) sum += flux[std::min(f, frames - 1)];
        if (sum < bestFlux) bestFlux = sum, bestStart = a;
    }
    s.holdStart = std::max(s.vowelStart, std::size_t(bestStart) * kHop);
    s.holdEnd = std::min(s.vowelEnd, std::size_t(bestStart + holdFrames) * kHop);
    if (s.holdEnd <= s.holdStart) s.holdStart = s.vowelStart, s.holdEnd = s.vowelEnd;

    if (dropCoda) {
        // The closing consonant is left to the next syllable: end just after the vowel.
        const std::size_t end = std::min(std::size_t(n), s.vowelEnd + std::size_t(0.015 * kRate));
        s.sound.samples.resize(end);
    }

    // Pitch marks: one on every pulse of the voiced stretches (the peaks of the fundamental,
    // followed period by period), and a steady step through the rest.
    std::vector<float> smooth = x;
    {
        Biquad a, b;
        a.lowpass(1.4 * s.hz, 0.7071);
        b.lowpass(1.4 * s.hz, 0.7071);
        for (auto& v : smooth) v = float(b(a(v)));
    }
    auto voicedAt = [&](long i) {
        const long f = std::clamp((i + kHop / 2) / kHop, 0L, long(frames) - 1);
        return voiced[std::size_t(f)] != 0;
    };
    const long size = long(x.size());
    auto peakIn = [&](long a, long b) {
        a = std::clamp(a, 0L, size - 1), b = std::clamp(b, a + 1, size);
        long best = a;
        for (long i = a; i < b; ++i)
            if (smooth[i] > smooth[best]) best = i;
        return best;
    };
    const long p = long(std::lround(period));
    long at = 0;
    while (at < size) {
        if (voicedAt(at) && at + p < size) {
            long m = peakIn(at, at + p);
            for (;;) {
                s.marks.push_back({std::size_t(m), int(p), true});
                const long next = m + p;
                if (next + p / 4 >= size || !voicedAt(next)) {
                    at = m + p / 2 + 1;
                    break;
                }
                m = peakIn(next - p / 4, next + p / 4 + 1);
                if (m <= long(s.marks.back().at)) m = next;
            }
        } else {
            s.marks.push_back({std::size_t(at), int(kUnvoicedHalf), false});
            at += kUnvoicedHalf;
        }
    }
    return s;
}

// ---------------------------------------------------------------------------------------------
// Singing one syllable

Sound singSyllable(const SpokenSyllable& s, double seconds, double lead,
                   const std::function<double(double)>& hz) {
    const std::vector<float>& x = s.sound.samples;
    const double n = double(x.size());
    const double total = std::max(1.0, std::round(seconds * kRate));
    const double a = double(s.vowelStart), h0 = double(s.holdStart), h1 = double(s.holdEnd);
    const double b = std::min(double(s.vowelEnd), n), e = n;
    const double leadOut = std::clamp(std::round(lead * kRate), 0.0, total);

    // The time map from the sung syllable back to the spoken one: the onset squeezed into the
    // lead, the vowel's hold stretched to fill the note, the rest at its spoken speed (or all of
    // it quicker when the note is shorter than the spoken syllable).
    const double rest = total - leadOut;
    const double natural = std::max(1.0, e - a);
    double squeeze = 1, holdOut = h1 - h0;
    if (rest >= natural) {
        holdOut += rest - natural;
    } else {
        squeeze = std::max(0.45, rest / natural);
        holdOut *= squeeze;
    }
    std::vector<std::pair<double, double>> map;  // (sung sample, spoken sample)
    double u = 0;
    map.push_back({0, 0});
    u += leadOut;
    map.push_back({u, a});
    u += (h0 - a) * squeeze;
    map.push_back({u, h0});
    u += holdOut;
    map.push_back({u, h1});
    u += (b - h1) * squeeze;
    map.push_back({u, b});
    u += (e - b) * squeeze;
    map.push_back({u, e});
    auto spokenAt = [&](double t) {
        if (t <= 0) return 0.0;
        for (std::size_t k = 1; k < map.size(); ++k)
            if (t <= map[k].first) {
                const double span = map[k].first - map[k - 1].first;
                return span > 0 ? map[k - 1].second +
                                      (t - map[k - 1].first) / span * (map[k].second - map[k - 1].second)
                                : map[k].second;
            }
        return e;
    };

    // Overlap-add: a grain round the spoken pulse nearest each sung pulse.
    const long margin = 2048;
    std::vector<double> out(std::size_t(total) + 2 * margin, 0.0);
    double at = 0;
    while (at < total && !s.marks.empty()) {
        const double from = spokenAt(at);
        auto it = std::lower_bound(s.marks.begin(), s.marks.end(), from,
                                   [](const SpokenSyllable::Mark& m, double v) { return double(m.at) < v; });
        if (it == s.marks.end()) it = std::prev(s.marks.end());
        if (it != s.marks.begin() && from - double(std::prev(it)->at) < double(it->at) - from) --it;
        const SpokenSyllable::Mark& m = *it;
        const double step = m.voiced ? kRate / hz(at / kRate) : double(m.half);
        // A grain two spoken periods wide; when the pitch goes down, wide enough to bridge the
        // longer sung period.
        const long half = m.voiced ? long(std::min(2.0 * m.half, std::max(double(m.half), step)))
                                   : long(m.half);
        const long centre = long(std::lround(at)) + margin;
        for (long i = -half; i <= half; ++i) {
            const long src = long(m.at) + i;
            if (src < 0 || src >= long(x.size())) continue;
            const double w = 0.5 + 0.5 * std::cos(M_PI * double(i) / double(half));
            out[std::size_t(centre + i)] += w * x[std::size_t(src)];
        }
        at += std::max(16.0, step);
    }
    Sound r;
    r.samples.resize(std::size_t(total));
    for (std::size_t i = 0; i < r.samples.size(); ++i) r.samples[i] = float(out[i + margin]);
    return r;
}

// ---------------------------------------------------------------------------------------------
// Singing notes

namespace {

struct SyllableKey {
    std::string text;
    int pitch;
    bool dropCoda;
    bool operator<(const SyllableKey& o) const {
        return std::tie(text, pitch, dropCoda) < std::tie(o.text, o.pitch, o.dropCoda);
    }
};

// RMS over the syllable's hold.
double holdLevel(const SpokenSyllable& s) {
    double sum = 0;
    const std::size_t a = s.holdStart, b = std::max(s.holdEnd, a + 1);
    for (std::size_t i = a; i < b && i < s.sound.samples.size(); ++i)
        sum += double(s.sound.samples[i]) * s.sound.samples[i];
    return std::sqrt(sum / double(b - a)) + 1e-9;
}

}  // namespace

Sound sing(const std::vector<SungNote>& input, double seconds, const SingerStyle& style) {
    std::vector<SungNote> notes = input;
    std::stable_sort(notes.begin(), notes.end(),
                     [](const SungNote& a, const SungNote& b) { return a.at < b.at; });

    // Speak every distinct syllable once, several at a time.
    const FlatVoice voice(style);
    std::map<SyllableKey, std::size_t> index;
    std::vector<SyllableKey> keys;
    std::vector<std::size_t> keyOf;
    for (const SungNote& n : notes) {
        std::string text = n.syllable;
        const bool drop = !text.empty() && text.back() == '_';
        if (drop) text.pop_back();
        if (text.empty()) throw std::invalid_argument("a sung note without a syllable");
        const SyllableKey key{text, voice.settingFor(midiHz(n.midi)), drop};
        auto [it, fresh] = index.emplace(key, keys.size());
        if (fresh) keys.push_back(key);
        keyOf.push_back(it->second);
    }
    std::vector<SpokenSyllable> spoken(keys.size());
    inParallel(keys.size(), [&](std::size_t k) {
        spoken[k] = speakSyllable(keys[k].text, voice, keys[k].pitch, keys[k].dropCoda, style);
    });

    // One vowel loudness for all, as far as `evenness` says.
    std::vector<double> levels;
    for (const auto& s : spoken) levels.push_back(holdLevel(s));
    std::vector<double> sorted = levels;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const double typical = sorted.empty() ? 1 : sorted[sorted.size() / 2];

    auto leadOf = [&](std::size_t i) {
        return std::min(double(spoken[keyOf[i]].vowelStart) / kRate, style.maxLead);
    };
    Sound out = silence(seconds);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const SungNote& note = notes[i];
        const SpokenSyllable& syl = spoken[keyOf[i]];
        const bool fromPrev = i > 0 && std::fabs(notes[i - 1].at + notes[i - 1].seconds - note.at) < 1e-3;
        const bool intoNext =
            i + 1 < notes.size() && std::fabs(note.at + note.seconds - notes[i + 1].at) < 1e-3;
        const double lead = leadOf(i);
        const double start = note.at - lead;
        const double end = intoNext ? notes[i + 1].at - leadOf(i + 1) + style.crossfade
                                    : note.at + note.seconds;
        const double length = std::max(end - start, lead + 0.05);

        const double target = note.midi;
        const double prev = fromPrev ? notes[i - 1].midi : target;
        auto pitch = [&](double t) {
            const double v = t - lead;  // from the vowel's start
            double cents = (prev - target) * 100 * (1 - smoothstep(v, -0.01, style.glideSeconds));
            const double depth =
                style.vibratoCents * smoothstep(v, style.vibratoDelay, style.vibratoDelay + 0.3);
            cents += depth * std::sin(2 * M_PI * style.vibratoHz * (v - style.vibratoDelay));
            return midiHz(target + cents / 100);
        };
        Sound sung = singSyllable(syl, length, lead, pitch);

        // Shape: a soft start and end, or crossfades into the neighbouring syllables.
        const double gain =
            note.velocity * std::pow(typical / levels[keyOf[i]], std::clamp(style.evenness, 0.0, 1.0));
        const double in = fromPrev ? style.crossfade : style.attack;
        const double outFade = intoNext ? style.crossfade : style.release;
        const std::size_t frames = sung.frames();
        for (std::size_t f = 0; f < frames; ++f) {
            const double t = double(f) / kRate, left = double(frames - f) / kRate;
            double g = gain;
            g *= fromPrev ? std::sin(0.5 * M_PI * std::min(1.0, t / in)) : rise(t / in);
            g *= intoNext ? std::sin(0.5 * M_PI * std::min(1.0, left / outFade)) : rise(left / outFade);
            sung.samples[f] = float(sung.samples[f] * g);
        }
        mixInto(out, sung, start);
    }
    out.samples.resize(std::size_t(std::lround(seconds * kRate)));
    return out;
}

double voiceOnset(const Sound& s, double from, double to, double belowPeakDb) {
    const long hop = long(0.0025 * s.rate), window = long(0.005 * s.rate);
    const long a = std::max(0L, long(from * s.rate)), b = std::min(long(s.frames()), long(to * s.rate));
    std::vector<double> level;
    for (long f = a; f + window <= b; f += hop) {
        double sum = 0;
        for (long i = f; i < f + window; ++i)
            for (int ch = 0; ch < s.channels; ++ch) {
                const double v = s.samples[std::size_t(i) * s.channels + ch];
                sum += v * v;
            }
        level.push_back(sum / double(window * s.channels));
    }
    if (level.empty()) return -1;
    const double loudest = *std::max_element(level.begin(), level.end());
    if (loudest <= 0) return -1;
    const double threshold = loudest * std::pow(10.0, -belowPeakDb / 10);
    for (std::size_t k = 0; k < level.size(); ++k)
        if (level[k] >= threshold) return double(a + long(k) * hop) / s.rate;
    return -1;
}

}  // namespace artgen
