#include "state/SaveFiles.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/base/FileIO.h"

namespace SaveFiles {

bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

std::optional<std::string> Read(const std::string& path) {
    if (!Exists(path))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        throw SaveFileError(path + ": cannot be opened: " + std::strerror(errno));
    const std::streamoff size = in.tellg();
    std::string bytes;
    if (size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        in.seekg(0);
        in.read(bytes.data(), size);
    }
    if (size < 0 || in.bad() || (size > 0 && in.gcount() != size))
        throw SaveFileError(path + ": cannot be read");
    return bytes;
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
