#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Replaces `path` with `bytes` so that a crash at any moment leaves either the old
// or the new content: the bytes go to a temporary file in the same folder, which is
// flushed to disk and then renamed over `path`. On failure the old file is untouched,
// the temporary file is removed, and `error` (when given) says what failed and where.
bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string* error = nullptr);

// The prefix of the temporary files of WriteFileAtomic for `path`.
std::string TemporaryPrefixOf(const std::string& path);

// Reading a file that must be a regular file of bounded size.
struct FileRead {
    enum class Status { Ok, Missing, Failed };
    Status status = Status::Missing;
    std::string bytes;    // Ok: the whole content
    std::string problem;  // Failed: what is wrong ("is a folder, not a regular file")
    std::string error;    // Failed: the path, then the problem
    bool Ok() const { return status == Status::Ok; }
};
// Reads `path` whole. Missing when nothing is there; Failed (with a message naming
// the path) for a folder, a FIFO, a device or any other non-regular file, a file
// larger than `maxBytes`, or a read error. Never blocks on a FIFO.
FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes);

// The whole content of a regular file of at most 64 MiB at `path`, or nothing
// when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

// Creates `path` and its missing parents; true when the folder exists afterwards.
bool EnsureDirectory(const std::string& path, std::string* error = nullptr);

}  // namespace engine
