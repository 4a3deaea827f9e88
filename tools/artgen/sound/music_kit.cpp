// Instruments, tune notation, the beat-grid mix, the room and the loop fold.
#include "sound/music_kit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "sound/filter.h"
#include "sound/synth.h"

namespace artgen {

namespace {

// Notes are rendered one at a time into mono buffers, either from sums of decaying sines or from a
// per-sample callback with filtered noise. Tune text becomes notes timed in beats, and an
// arrangement turns each beat into an exact frame and adds the rendered sound to a growing stereo
// buffer. Asking for the loop sends that buffer through the reverb first and wraps the overhang
// second, so the reverb's tail is carried round as well. Filter and oscillator state lives inside
// each call; only the arrangement keeps anything between calls. A separate measurement compares
// the samples either side of a loop point.
constexpr double kTwoPi = 2 * M_PI;
constexpr double kHighest = 16000;  // partials above this are left out (and MP3 drops them)

// A decaying sine by recurrence: a phasor turned and shrunk a little every sample, so a note's
// many partials cost a complex multiply each instead of a sine and an exponential.
class Phasor {
public:
    Phasor(double hz, double tau, double gain = 1, double phase = 0)
        : re_(gain * std::cos(phase)), im_(gain * std::sin(phase)) {
        // A `tau` of zero or less means no decay: the shrink factor is then exactly 1 and the sine
        // holds its level for as long as it is stepped, which the bass and pad rely on.
        const double shrink = tau > 0 ? std::exp(-1.0 / (tau * kRate)) : 1.0;
        const double w = kTwoPi * hz / kRate;
        c_ = shrink * std::cos(w);
        s_ = shrink * std::sin(w);
    }
    // This sample's value, then a step on.
    double next() {
        // The imaginary part is the sine, so a partial with phase 0 starts at exactly zero.
        const double v = im_;
        // The new real part waits in a local because the next line still needs the old `re_`;
        // storing it early would spoil the rotation.
        const double re = re_ * c_ - im_ * s_;
        im_ = re_ * s_ + im_ * c_;
        re_ = re;
        return v;
    }

private:
    // `re_` and `im_` are the current point; `c_` and `s_` are one sample's rotation with the
    // decay already multiplied in.
    double re_, im_, c_ = 1, s_ = 0;
};

// A sine partial of a struck tone: `ratio` times the fundamental, decaying with `tau`.
struct Partial {
    double ratio, gain, tau;
};

// A struck tone: sine partials with their own decays, a short rounded attack, `seconds` long
// with its last 30 ms faded.
Sound struck(double hz, double seconds, double attack, const std::vector<Partial>& partials) {
    // Dropped partials cost nothing later, and none can pass half the sample rate and alias. The
    // music box's 17.55 partial, for example, goes once the note is above about 911 Hz.
    std::vector<Phasor> heard;
    for (const Partial& p : partials)
        if (hz * p.ratio < kHighest) heard.emplace_back(hz * p.ratio, p.tau, p.gain);
    Sound s = silence(seconds);
    for (std::size_t i = 0; i < s.frames(); ++i) {
        double v = 0;
        for (Phasor& p : heard) v += p.next();
        s.samples[i] = float(v * smoothstep(double(i) / kRate, 0, attack));
    }
    fadeOut(s, 0.03);
    return s;
}

// Seconds for a decay of time constant `tau` to fall by about 48 dB, where it is lost under the
// rest of the music (and the last of it is faded).
double ringFor(double tau) { return 5.5 * tau; }

}  // namespace

// Fractional notes are valid, and singing uses them for glides and vibrato. Twelve notes double
// the frequency, so 81 gives 880 Hz.
double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12); }

// ---------------------------------------------------------------------------------------------
// Instruments

Sound musicBox(double hz, double velocity) {
    // Tines ring longer the lower they are. Their first overtone (a cantilever's, 6.27 times the
    // fundamental) gives the strike its shimmer and dies quickly.
    const double tau = std::clamp(1.1 * std::pow(523.25 / hz, 0.45), 0.4, 2.0);
    // Velocity acts twice: here it raises the overtones and strike noise from 0.55 to 1 of their
    // strength, and at the end it scales the whole note.
    const double bright = 0.55 + 0.45 * velocity;
    Sound s = struck(hz, ringFor(tau), 0.0015,
                     {{1, 1, tau}, {2, 0.1, tau * 0.35}, {3, 0.035, tau * 0.2},
                      {6.27, 0.28 * bright, 0.12}, {17.55, 0.06 * bright, 0.025}});
    // The seed comes from the pitch, so repeating a note repeats its strike noise exactly.
    Noise noise(std::uint64_t(hz * 1000));
    Biquad band;
    band.bandpass(2800, 1.2);
    // 600 samples are about 13.6 ms, nearly seven time constants of the 2 ms decay, so the noise
    // has fallen to about a thousandth when it stops.
    for (std::size_t i = 0; i < std::min<std::size_t>(s.frames(), 600); ++i)
        s.samples[i] += float(0.12 * bright * band(noise.white()) * std::exp(-double(i) / kRate / 0.002));
    applyGain(s, velocity);
    return s;
}

Sound marimba(double hz, double velocity) {
    // The decay halves for every two octaves up: 0.42 s at 440 Hz, 0.21 s at 1760 Hz. The clamp
    // keeps extreme pitches from ringing too long or vanishing.
    const double tau = std::clamp(0.42 * std::pow(440 / hz, 0.5), 0.15, 1.0);
    Sound s = struck(hz, ringFor(tau), 0.002,
                     {{1, 1, tau}, {3.93, 0.1 * (0.5 + velocity), tau * 0.25},
                      {9.2, 0.03 * velocity, tau * 0.08}});
    // The mallet's soft knock.
    Noise noise(std::uint64_t(hz * 977));
    Biquad soft;
    soft.lowpass(1400, 0.7);
    // The knock decays over 4 ms, so 1200 samples (about 27 ms) again end it near a thousandth of
    // its start.
    for (std::size_t i = 0; i < std::min<std::size_t>(s.frames(), 1200); ++i)
        s.samples[i] += float(0.25 * soft(noise.white()) * std::exp(-double(i) / kRate / 0.004));
    applyGain(s, velocity);
    return s;
}

Sound softBass(double hz, double seconds, double velocity) {
    const double release = 0.18;
    // Only the fundamental is steady; the two overtones die away, so a held note starts with some
    // edge and settles into a plain sine.
    Phasor first(hz, 0), second(2 * hz, 0.3, 0.28), third(3 * hz, 0.15, 0.06);
    Sound s = silence(seconds + release + 0.02);
    for (std::size_t i = 0; i < s.frames(); ++i) {
        const double t = double(i) / kRate;
        // Three factors: a 12 ms attack, a sag from full level towards 0.65, and a release that
        // begins at `seconds`. The envelope reaches zero before the buffer ends, so no separate
        // fade is needed.
        const double env = smoothstep(t, 0, 0.012) * (0.65 + 0.35 * std::exp(-t / 0.25)) *
                           (1 - smoothstep(t, seconds, seconds + release));
        s.samples[i] = float(velocity * env * (first.next() + second.next() + third.next()));
    }
    return s;
}

Sound warmPad(const std::vector<double>& hz, double seconds, double velocity) {
    const double swell = 0.35, release = 0.8;
    std::vector<Phasor> voices;
    for (std::size_t i = 0; i < hz.size(); ++i) {
        // A second voice a few cents sharp makes the chord breathe.
        voices.emplace_back(hz[i], 0);
        // The ratio 1.004 is about 7 cents, which beats 1.76 times a second at 440 Hz. The phase
        // differs for each chord note so the second voices don't start aligned; the slow swell
        // hides their nonzero first sample.
        voices.emplace_back(hz[i] * 1.004, 0, 0.7, 1.3 + double(i));
        voices.emplace_back(2 * hz[i], 0, 0.18);
    }
    // Dividing by the chord size keeps big chords from growing louder. The minimum of 1 lets an
    // empty chord give silence instead of dividing by zero.
    const double n = double(std::max<std::size_t>(1, hz.size()));
    Sound s = silence(seconds + release + 0.02);
    for (std::size_t i = 0; i < s.frames(); ++i) {
        const double t = double(i) / kRate;
        const double env = smoothstep(t, 0, swell) * (1 - smoothstep(t, seconds, seconds + release));
        double v = 0;
        for (Phasor& p : voices) v += p.next();
        s.samples[i] = float(velocity * env * v / n);
    }
    return s;
}

Sound softKick(double velocity) {
    Osc body;
    // With a fixed seed, kicks of equal velocity are identical, unlike the shaker, whose seed the
    // caller supplies.
    Noise noise(41);
    Biquad muffle;
    muffle.lowpass(320, 0.7);
    Sound s = render(0.38, [&](double t) {
        const double thump = body.sine(glide(t, 0, 130, 0.08, 48)) * std::exp(-t / 0.09);
        const double pad = muffle(noise.white()) * std::exp(-t / 0.012);
        return float(velocity * smoothstep(t, 0, 0.002) * (thump + 0.25 * pad));
    });
    fadeOut(s, 0.06);
    return s;
}

Sound shaker(std::uint64_t seed, double velocity) {
    Noise noise(seed);
    // In series the two filters leave a band of roughly 4.5 to 11 kHz. Both carry state from
    // sample to sample, so they must be fed in time order.
    Biquad high, soft;
    high.highpass(4500, 0.7);
    soft.lowpass(11000, 0.7);
    Sound s = render(0.11, [&](double t) {
        const double env = smoothstep(t, 0, 0.008) * std::exp(-t / 0.022);
        return float(velocity * env * soft(high(noise.white())));
    });
    fadeOut(s, 0.03);
    return s;
}

Sound woodBlock(double hz, double velocity) {
    Biquad soften;
    soften.lowpass(5000, 0.6);
    Sound s = render(0.13, [&](double t) {
        const double v = 0.72 * std::sin(kTwoPi * hz * t) * std::exp(-t / 0.022) +
                         0.28 * std::sin(kTwoPi * 2.76 * hz * t) * std::exp(-t / 0.009);
        // The attack ramp is applied before the lowpass, so the filter rounds the onset too.
        return float(velocity * soften(v * smoothstep(t, 0, 0.0008)));
    });
    fadeOut(s, 0.03);
    return s;
}

// ---------------------------------------------------------------------------------------------
// Tunes

std::vector<Note> parseTune(const std::string& tune, double startBeat, int eighthsPerBar) {
    std::vector<Note> notes;
    std::istringstream words(tune);
    std::string w;
    // `at` counts beats while `inBar` counts eighths, two to the beat.
    double at = startBeat, inBar = 0;
    int bar = 1;
    while (words >> w) {
        if (w == "|") {
            // The tolerance allows fractional lengths such as 1.5. The check runs only at a bar
            // line, so a final bar is checked only when a bar line follows it.
            if (std::fabs(inBar - eighthsPerBar) > 1e-9) {
                std::ostringstream m;
                m << "bar " << bar << " of '" << tune << "' holds " << inBar << " eighths, not "
                  << eighthsPerBar;
                throw std::invalid_argument(m.str());
            }
            inBar = 0;
            ++bar;
            continue;
        }
        const std::size_t dash = w.find('-');
        if (dash == std::string::npos || dash == 0 || dash + 1 == w.size())
            throw std::invalid_argument("tune word '" + w + "' is not PITCH-EIGHTHS");
        const std::string pitch = w.substr(0, dash);
        double eighths = 0;
        try {
            eighths = std::stod(w.substr(dash + 1));
        } catch (const std::exception&) {
            throw std::invalid_argument("tune word '" + w + "' has no length");
        }
        if (eighths <= 0) throw std::invalid_argument("tune word '" + w + "' has no length");
        if (pitch != "r") {
            // The table is indexed from A, but octave numbers change at C, which is why A and B
            // hold 9 and 11 rather than values below C.
            static const int semitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
            const char letter = char(std::toupper(static_cast<unsigned char>(pitch[0])));
            if (letter < 'A' || letter > 'G') throw std::invalid_argument("tune word '" + w + "' has no pitch");
            std::size_t i = 1;
            int shift = 0;
            // The letter has already been taken, so a `b` here can only be a flat: `Bb3` is B
            // lowered by one.
            if (i < pitch.size() && (pitch[i] == '#' || pitch[i] == 'b')) shift = pitch[i++] == '#' ? 1 : -1;
            if (i >= pitch.size() || !std::isdigit(static_cast<unsigned char>(pitch[i])))
                throw std::invalid_argument("tune word '" + w + "' has no octave");
            const int octave = std::stoi(pitch.substr(i));
            // C5 gives 12 * 6 + 0 = 72 and Bb3 gives 12 * 4 + 11 - 1 = 58. Halving turns eighths
            // into beats.
            notes.push_back({at, eighths / 2, 12 * (octave + 1) + semitone[letter - 'A'] + shift});
        }
        // Rests reach this point too, so they move time on and count towards the bar.
        at += eighths / 2;
        inBar += eighths;
    }
    return notes;
}

// ---------------------------------------------------------------------------------------------
// The mix and the loop

Arrangement::Arrangement(double bpm, int beatsPerBar, int bars)
    : beatsPerBar_(beatsPerBar), bars_(bars) {
    // 105 bpm gives exactly 25200 frames a beat; 110 gives 24054.5 and is refused.
    const double frames = kRate * 60.0 / bpm;
    if (bpm <= 0 || beatsPerBar <= 0 || bars <= 0 || std::fabs(frames - std::round(frames)) > 1e-9)
        throw std::invalid_argument("a loop's beat must be a whole number of samples");
    beatFrames_ = std::size_t(std::llround(frames));
    mix_.channels = 2;
    // `loopFrames()` depends on `beatFrames_`, so the beat must be set first. Starting at full
    // length keeps empty bars as silence.
    mix_.samples.assign(loopFrames() * 2, 0.0f);
}

void Arrangement::place(const Sound& mono, double beat, double gain, double pan) {
    if (mono.channels != 1 || mono.rate != kRate) throw std::invalid_argument("place a mono 44.1 kHz sound");
    if (beat < 0) throw std::invalid_argument("a note before the start of the piece");
    const std::size_t start = std::size_t(std::llround(beat * double(beatFrames_)));
    // Pan becomes an angle from 0 to a quarter turn, so the squares of the two gains always sum to
    // `gain` squared and loudness holds across the field. The centre gives each side about 0.707.
    const double a = (std::clamp(pan, -1.0, 1.0) + 1) * M_PI / 4;
    const float l = float(gain * std::cos(a)), r = float(gain * std::sin(a));
    const std::size_t need = (start + mono.frames()) * 2;
    // The buffer only grows; whatever passes the last bar stays here until `loop()` folds it.
    if (mix_.samples.size() < need) mix_.samples.resize(need, 0.0f);
    for (std::size_t i = 0; i < mono.frames(); ++i) {
        mix_.samples[2 * (start + i)] += l * mono.samples[i];
        mix_.samples[2 * (start + i) + 1] += r * mono.samples[i];
    }
}

Sound Arrangement::loop() const {
    // The stored mix is left untouched, so more sounds can be placed and the loop rendered again.
    return foldLoop(roomWet_ > 0 ? room(mix_, 0.5, roomWet_) : mix_, loopFrames());
}

Sound foldLoop(const Sound& s, std::size_t loopFrames) {
    if (loopFrames == 0) throw std::invalid_argument("an empty loop");
    Sound out;
    out.rate = s.rate;
    out.channels = s.channels;
    out.samples.assign(loopFrames * s.channels, 0.0f);
    // The remainder lets a long tail wrap more than once: with a loop of 100 frames, frame 250 is
    // added to frame 50. A sound shorter than the loop is padded with silence.
    for (std::size_t f = 0; f < s.frames(); ++f)
        for (int ch = 0; ch < s.channels; ++ch)
            out.samples[(f % loopFrames) * s.channels + ch] += s.samples[f * s.channels + ch];
    return out;
}

Sound room(const Sound& in, double size, double wet) {
    if (in.channels != 2) throw std::invalid_argument("the room takes a stereo sound");
    // Parallel lowpass-feedback combs and series allpasses with mutually prime delays, the right
    // channel's a little longer than the left's for width.
    static const int combDelays[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int allpassDelays[] = {556, 441, 341, 225};
    const int spread = 23;
    // The clamp keeps feedback between 0.7 and 0.98. It must stay below 1, or the combs would
    // never die away and the ring length below would have no meaning.
    const double feedback = 0.7 + 0.28 * std::clamp(size, 0.0, 1.0), damp = 0.2;
    // The ring: until the longest comb has fallen by 60 dB, plus the allpasses' smear.
    const double passes = std::log(1e-3) / std::log(feedback);
    // At size 0.5 the feedback is 0.84, so about 39.6 passes of 1640 samples plus 4000 add roughly
    // 1.56 s.
    const std::size_t ring = std::size_t(passes * (combDelays[7] + spread)) + 4000;
    const std::size_t frames = in.frames() + ring;

    // `buf` is a ring exactly one delay long, so the slot at `at` holds the oldest sample until it
    // is overwritten. `store` is the memory of the lowpass in the feedback path.
    struct Comb {
        std::vector<float> buf;
        std::size_t at = 0;
        double store = 0;
    };
    struct Allpass {
        std::vector<float> buf;
        std::size_t at = 0;
    };
    Sound out;
    out.channels = 2;
    out.samples.assign(frames * 2, 0.0f);
    for (int ch = 0; ch < 2; ++ch) {
        std::vector<Comb> combs;
        for (int d : combDelays) combs.push_back({std::vector<float>(d + ch * spread, 0.0f)});
        std::vector<Allpass> allpasses;
        for (int d : allpassDelays) allpasses.push_back({std::vector<float>(d + ch * spread, 0.0f)});
        for (std::size_t f = 0; f < frames; ++f) {
            // Both output channels are fed the same sum of left and right; only the delay lengths
            // differ. The small factor offsets the build-up of eight recirculating combs.
            const double x = f < in.frames()
                                 ? 0.015 * (double(in.samples[2 * f]) + in.samples[2 * f + 1])
                                 : 0.0;
            double y = 0;
            for (Comb& c : combs) {
                // Read before writing: this slot still holds the value from one full delay ago.
                const double o = c.buf[c.at];
                // Each trip round the comb is smoothed again, so high frequencies die sooner than
                // low ones.
                c.store = o * (1 - damp) + c.store * damp;
                c.buf[c.at] = float(x + c.store * feedback);
                if (++c.at == c.buf.size()) c.at = 0;
                y += o;
            }
            for (Allpass& a : allpasses) {
                const double b = a.buf[a.at];
                // This must use `y` while it is still the stage's input; two lines on it becomes
                // the output that feeds the next allpass.
                a.buf[a.at] = float(y + b * 0.5);
                if (++a.at == a.buf.size()) a.at = 0;
                y = b - y;
            }
            const double dry = f < in.frames() ? in.samples[2 * f + ch] : 0.0;
            // A `wet` of 0.15 gives 0.85 of the dry sound plus 0.45 of the reverb. Past the
            // input's end only the reverb is left.
            out.samples[2 * f + ch] = float((1 - wet) * dry + wet * 3 * y);
        }
    }
    return out;
}

Seam measureSeam(const Sound& loop, std::size_t at, double window) {
    Seam seam;
    const std::size_t n = loop.frames();
    // A loop of fewer than four frames returns the defaults: no steps and -200 dB on both sides.
    if (n < 4) return seam;
    const long w = std::max(1L, long(window * loop.rate));
    auto sample = [&](long f, int ch) {
        // The remainder of a negative number is negative in C++, hence the second one: with 1000
        // frames, -1 becomes 999, the loop's last frame.
        return double(loop.samples[std::size_t(((f % long(n)) + long(n)) % long(n)) * loop.channels + ch]);
    };
    const long a = long(at % n);
    double before = 0, after = 0;
    for (int ch = 0; ch < loop.channels; ++ch) {
        seam.jump = std::max(seam.jump, std::fabs(sample(a, ch) - sample(a - 1, ch)));
        // The step into frame `a` is left out because it is `jump` itself. A jump well above
        // `localStep` stands out from the waveform around it, as a click would.
        for (long f = a - w; f <= a + w; ++f)
            if (f != a) seam.localStep = std::max(seam.localStep, std::fabs(sample(f, ch) - sample(f - 1, ch)));
        for (long f = a - w; f < a; ++f) before += sample(f, ch) * sample(f, ch);
        for (long f = a; f < a + w; ++f) after += sample(f, ch) * sample(f, ch);
    }
    auto db = [&](double energy) {
        const double rms = std::sqrt(energy / (double(w) * loop.channels));
        // The floor keeps silence at a finite -200 dB instead of minus infinity, so the two levels
        // can still be subtracted.
        return rms > 1e-10 ? 20 * std::log10(rms) : -200.0;
    };
    seam.levelBeforeDb = db(before);
    seam.levelAfterDb = db(after);
    return seam;
}

}  // namespace artgen
