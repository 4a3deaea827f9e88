// MP3 encoding and decoding with libmp3lame.
#include "sound/mp3.h"

#include <lame/lame.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <stdexcept>

namespace artgen {

namespace {

// lame_init_params fills tables that LAME keeps in globals; two encoders starting at once would
// write them together. Encoding itself only reads them.
std::mutex& lameInit() {
    static std::mutex m;
    return m;
}

}  // namespace

std::vector<std::uint8_t> encodeMp3(const Sound& s, int kbps) {
    if (s.rate != kRate) throw std::invalid_argument("MP3s are written at 44.1 kHz");
    if (s.channels != 1 && s.channels != 2) throw std::invalid_argument("MP3 needs 1 or 2 channels");
    if (s.frames() == 0) throw std::invalid_argument("empty sound");
    if (kbps == 0) kbps = s.channels == 1 ? 128 : 192;

    lame_t g = lame_init();
    if (!g) throw std::runtime_error("LAME failed to start");
    struct Closer {
        lame_t g;
        ~Closer() { lame_close(g); }
    } closer{g};
    lame_set_in_samplerate(g, s.rate);
    lame_set_out_samplerate(g, s.rate);
    lame_set_num_channels(g, s.channels);
    lame_set_mode(g, s.channels == 1 ? MONO : JOINT_STEREO);
    lame_set_VBR(g, vbr_off);
    lame_set_brate(g, kbps);
    lame_set_quality(g, 2);
    lame_set_bWriteVbrTag(g, 1);
    lame_set_write_id3tag_automatic(g, 0);
    {
        std::lock_guard<std::mutex> lock(lameInit());
        if (lame_init_params(g) < 0) throw std::runtime_error("LAME rejected its settings");
    }

    const int frames = int(s.frames());
    std::vector<std::uint8_t> out(std::size_t(1.25 * frames + 7200) + 8192);
    int n;
    if (s.channels == 1) {
        n = lame_encode_buffer_ieee_float(g, s.samples.data(), nullptr, frames, out.data(),
                                          int(out.size()));
    } else {
        n = lame_encode_buffer_interleaved_ieee_float(g, s.samples.data(), frames, out.data(),
                                                      int(out.size()));
    }
    if (n < 0) throw std::runtime_error("LAME failed to encode");
    const int tail = lame_encode_flush(g, out.data() + n, int(out.size()) - n);
    if (tail < 0) throw std::runtime_error("LAME failed to flush");
    out.resize(std::size_t(n + tail));

    // The first frame was reserved for the info frame; fill it in now that the totals are known.
    std::uint8_t tag[2880];
    const std::size_t tagSize = lame_get_lametag_frame(g, tag, sizeof tag);
    if (tagSize == 0 || tagSize > out.size()) throw std::runtime_error("LAME wrote no info frame");
    std::memcpy(out.data(), tag, tagSize);
    return out;
}

Sound decodeMp3(const std::vector<std::uint8_t>& mp3) {
    hip_t h = hip_decode_init();
    if (!h) throw std::runtime_error("MP3 decoder failed to start");
    Sound s;
    std::vector<short> left(1152 * 4), right(1152 * 4);
    mp3data_struct info{};
    // The decoder holds the last frame back until it sees input after it: a tail of zeros (never a
    // frame header) lets it hand that frame out too.
    std::vector<unsigned char> data(mp3.begin(), mp3.end());
    data.insert(data.end(), 4096, 0);
    auto take = [&](int got) {
        if (got <= 0) return;
        s.rate = info.samplerate ? info.samplerate : kRate;
        s.channels = info.stereo ? info.stereo : 1;
        for (int i = 0; i < got; ++i) {
            s.samples.push_back(left[i] / 32768.0f);
            if (s.channels == 2) s.samples.push_back(right[i] / 32768.0f);
        }
    };
    // The decoder takes input in pieces and hands out at most one frame per call; a call with no
    // new input drains what it holds, and returns 0 once it needs more.
    std::size_t at = 0;
    int got = 0, delay = -1, padding = -1;
    for (;;) {
        const std::size_t n = std::min<std::size_t>(1024, data.size() - at);
        got = hip_decode1_headersB(h, data.data() + at, n, left.data(), right.data(), &info,
                                   &delay, &padding);
        at += n;
        while (got > 0) {
            take(got);
            got = hip_decode1_headersB(h, data.data(), 0, left.data(), right.data(), &info,
                                       &delay, &padding);
        }
        if (got < 0 || at >= data.size()) break;
    }
    hip_decode_exit(h);
    if (got < 0) throw std::runtime_error("undecodable MP3");
    // With the info frame's delay and padding known, cut what the codec added (the encoder's
    // delay and padding, and the decoder's own 529-sample delay), as a gapless player does.
    if (delay >= 0 && padding >= 0) {
        const std::size_t lead = std::size_t(delay) + 529, frames = s.frames();
        const std::size_t added = std::size_t(delay) + std::size_t(padding);
        if (frames >= lead && frames >= added) {
            const std::size_t keep = std::min(frames - added, frames - lead);
            s.samples = std::vector<float>(s.samples.begin() + lead * s.channels,
                                           s.samples.begin() + (lead + keep) * s.channels);
        }
    }
    return s;
}

}  // namespace artgen
