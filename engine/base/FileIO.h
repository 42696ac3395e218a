#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Replaces `path` with `bytes` so that a crash at any moment leaves either the old
// or the new content: the bytes go to a temporary file in the same folder, which is
// flushed to disk and then renamed over `path`. On failure the old file is untouched,
// the temporary file is removed, and `error` (when given) says what failed and where.
bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string* error = nullptr);

// The whole content of `path`, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

// Creates `path` and its missing parents; true when the folder exists afterwards.
bool EnsureDirectory(const std::string& path, std::string* error = nullptr);

}  // namespace engine
