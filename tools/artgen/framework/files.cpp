// Atomic file writing for the asset pack.
#include "framework/files.h"

#include <cstdio>
#include <stdexcept>

namespace artgen {

// Writes the bytes under the target's name with `.part` added, then renames. A short write or a
// failing fclose, which flushes what is still buffered, counts as failure and removes the `.part`
// file. Two simultaneous writers of one target would share that temporary name.
void writeFileAtomically(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::path tmp = file;
    tmp += ".part";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + tmp.string());
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (std::fclose(f) != 0 || !ok) {
        std::remove(tmp.c_str());
        throw std::runtime_error("cannot write " + tmp.string());
    }
    std::error_code ec;
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        std::remove(tmp.c_str());
        throw std::runtime_error("cannot rename " + tmp.string() + ": " + ec.message());
    }
}

}  // namespace artgen
