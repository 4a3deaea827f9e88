/*
 * Judges whether a picture file is whole: a PNG is walked chunk by chunk against its checksums
 * without decoding pixels, and any other format is decoded in full. The walk gives back an empty
 * text for a whole file or else the reason, which goes into the failure note.
 */
#include "engine/render/picture_check.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/render/texture.h"

namespace eng {

namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// The casts come before the shifts, since a byte promoted to int could be shifted into its sign
// bit.
uint32_t bigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Why a PNG file is not whole, or nothing.
std::string pngDamage(std::ifstream& in) {
    unsigned char head[8];
    if (!in.read(reinterpret_cast<char*>(head), 8) || std::memcmp(head, kPngSignature, 8) != 0) return "no PNG signature";
    // Chunks pass through this fixed buffer, so a huge claimed length costs no memory: 150000
    // bytes are read as 65536, 65536 and 18928.
    std::vector<char> buffer(64 * 1024);
    bool imageData = false;
    for (;;) {
        unsigned char chunk[8];
        if (!in.read(reinterpret_cast<char*>(chunk), 8)) return imageData ? "cut short, before its end" : "cut short";
        const uint32_t length = bigEndian32(chunk);
        if (length > 0x7fffffffu) return "a chunk longer than PNG allows";
        const char type[5] = {char(chunk[4]), char(chunk[5]), char(chunk[6]), char(chunk[7]), 0};
        for (int i = 4; i < 8; ++i)
            if (!std::isalpha(chunk[i])) return "a chunk whose name is not four letters";
        // Ancillary chunks (a lower-case first letter) are skipped when damaged, as libpng does.
        const bool critical = (chunk[4] & 0x20) == 0;
        // The stored checksum covers the name and the data but not the length, so it starts from
        // the four name bytes.
        uLong crc = crc32(0L, chunk + 4, 4);
        for (uint32_t left = length; left > 0;) {
            const uint32_t n = std::min<uint32_t>(left, uint32_t(buffer.size()));
            if (!in.read(buffer.data(), n)) return std::string("cut short, in its ") + type + " chunk";
            if (critical) crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer.data()), n);
            left -= n;
        }
        unsigned char stored[4];
        if (!in.read(reinterpret_cast<char*>(stored), 4)) return std::string("cut short, in its ") + type + " chunk";
        if (critical && bigEndian32(stored) != uint32_t(crc)) return std::string("a wrong checksum in its ") + type + " chunk";
        if (std::strcmp(type, "IDAT") == 0) imageData = true;
        // The walk ends here, so bytes after this chunk are not looked at.
        if (std::strcmp(type, "IEND") == 0) return imageData ? "" : "no image data";
    }
}

}  // namespace

bool pictureIntact(const std::string& filePath) {
    std::ifstream in(filePath, std::ios::binary);
    unsigned char head[8] = {};
    if (!in || !in.read(reinterpret_cast<char*>(head), 8)) return false;  // the header reader said why
    // Back to the start, as the PNG walk reads the signature itself.
    in.seekg(0);
    if (std::memcmp(head, kPngSignature, 8) != 0) return decodePicture(filePath).valid();
    const std::string damage = pngDamage(in);
    if (damage.empty()) return true;
    noteAssetFailure(filePath, "not decodable (a damaged PNG: " + damage + ")");
    return false;
}

}  // namespace eng
