#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// File access of the table layer. Both throw TableError naming the path.
namespace TableFiles {

std::vector<uint8_t> ReadWhole(const std::string& path);

// Writes `bytes` to a temporary file in the target's folder, flushes it to
// disk and renames it over `path`, so that `path` holds either its old
// content or all of the new one. On failure the temporary file is removed.
void WriteAtomically(const std::string& path, std::span<const uint8_t> bytes);

}  // namespace TableFiles
