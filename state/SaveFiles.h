#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "state/JsonReader.h"

// A save file that cannot be read, parsed or written; what() names the file
// and, for a parse error, the byte offset and member.
class SaveFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace SaveFiles {

// A save is a few hundred KiB at the end of the game; anything far larger is not one.
inline constexpr std::size_t kMaxSaveBytes = std::size_t{32} << 20;

bool Exists(const std::string& path);
// The bytes of `path`; none when it does not exist. Throws SaveFileError when
// it exists but cannot be read: not a regular file (a folder, a FIFO), larger
// than kMaxSaveBytes, no permission. The message names the path.
std::optional<std::string> Read(const std::string& path);
// True for a text with nothing in it but a byte-order mark and white space:
// such a file holds no record.
bool IsBlank(std::string_view text);
// Replaces `path` atomically (temporary file in the same folder, flushed,
// renamed over it): the file holds the old or the new bytes at every moment.
// Throws SaveFileError when the write fails; the old file then stays.
void Write(const std::string& path, std::string_view bytes);

// Decodes `text` with the record's DecodeRecord overload; a format error
// becomes a SaveFileError naming `source`.
template <class T>
std::shared_ptr<T> Decode(std::string_view text, const std::string& source) {
    auto record = std::make_shared<T>();
    try {
        DecodeRecord(text, *record);
    } catch (const savejson::FormatError& e) {
        throw SaveFileError(source + ": " + e.what());
    }
    return record;
}

}  // namespace SaveFiles
