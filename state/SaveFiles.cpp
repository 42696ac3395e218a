/*
 * Wraps the engine's file calls for saves, turning failed reads and writes into SaveFileError
 * while a missing file stays an ordinary empty result.
 */
#include "state/SaveFiles.h"

#include <filesystem>

#include "engine/base/FileIO.h"

namespace SaveFiles {

bool Exists(const std::string& path) {
    std::error_code ec;
    // The error_code overload does not throw; a failed lookup counts as not existing.
    return std::filesystem::exists(path, ec);
}

std::optional<std::string> Read(const std::string& path) {
    engine::FileRead read = engine::ReadRegularFile(path, kMaxSaveBytes);
    switch (read.status) {
        case engine::FileRead::Status::Missing:
            return std::nullopt;
        case engine::FileRead::Status::Failed:
            throw SaveFileError(read.error);
        case engine::FileRead::Status::Ok:
            break;
    }
    // A member of a local is not moved implicitly, so without std::move the bytes would be copied.
    return std::move(read.bytes);
}

bool IsBlank(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

void Write(const std::string& path, std::string_view bytes) {
    std::string error;
    if (!engine::WriteFileAtomic(path, bytes, &error))
        throw SaveFileError(error);
}

}  // namespace SaveFiles
