/*
 * Reads a table file into memory and replaces one on disk, reporting file failures as a TableError
 * that carries the path. Writing goes through a temporary file in a fixed order: create, write in
 * full, set the mode, flush, close, rename. Until the rename succeeds, the target keeps its old
 * content.
 */
#include "data/TableFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "data/TableError.h"
#include "engine/base/FileIO.h"

namespace TableFiles {

std::vector<uint8_t> ReadWhole(const std::string& path) {
    const engine::FileRead read = engine::ReadRegularFile(path, kMaxFileBytes);
    if (read.status == engine::FileRead::Status::Missing)
        throw TableError(path, "cannot open the file (" + std::string(std::strerror(ENOENT)) + ")");
    if (!read.Ok())
        throw TableError(path, read.problem);
    return std::vector<uint8_t>(read.bytes.begin(), read.bytes.end());
}

void WriteAtomically(const std::string& path, std::span<const uint8_t> bytes) {
    const std::filesystem::path target(path);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    // The temporary file sits beside the target because rename replaces atomically only within one
    // file system. For out/a.dat the template is out/.a.dat.XXXXXX, whose last six characters
    // mkstemp fills in.
    std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        throw TableError(
            path, "cannot create a temporary file in " + folder.string() + " (" + std::strerror(errno) + ")");
    }
    // Takes the error code by value, since close and remove may change errno before the message is
    // built.
    const auto fail = [&](int error, bool open) {
        if (open)
            ::close(fd);
        std::remove(temp.c_str());
        throw TableError(
            path, "cannot write the file (" + std::string(std::strerror(error)) + "); it was left unchanged");
    };
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        // A return of 0 is treated as EIO, or the loop could spin without progress.
        if (n <= 0)
            fail(n < 0 ? errno : EIO, true);
        written += static_cast<std::size_t>(n);
    }
    // mkstemp gives access to the owner alone, so the mode is widened here. The flush has to come
    // before the rename, or a crash could leave the target's name on incomplete data.
    if (::fchmod(fd, 0644) != 0 || ::fsync(fd) != 0)
        fail(errno, true);
    if (::close(fd) != 0)
        fail(errno, false);
    if (std::rename(temp.c_str(), path.c_str()) != 0)
        fail(errno, false);
}

}  // namespace TableFiles
