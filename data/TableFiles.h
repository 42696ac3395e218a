#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// File access of the table layer. Both throw TableError naming the path.
namespace TableFiles {

// Tables and their sources are at most a few MiB; a larger file is refused.
inline constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

// The whole of a regular file: a folder, a FIFO or any other kind of file,
// and a file above kMaxFileBytes, are refused without reading.
std::vector<uint8_t> ReadWhole(const std::string& path);

// Writes `bytes` to a temporary file in the target's folder, flushes it to
// disk and renames it over `path`, so that `path` holds either its old
// content or all of the new one. On failure the temporary file is removed.
void WriteAtomically(const std::string& path, std::span<const uint8_t> bytes);

}  // namespace TableFiles
