// Writing files into the asset pack.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace artgen {

// Writes `bytes` to a temporary file beside `file` and renames it over `file`, so a reader (or a
// crashed run) never sees half a file. Throws std::runtime_error on failure.
void writeFileAtomically(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

}  // namespace artgen
