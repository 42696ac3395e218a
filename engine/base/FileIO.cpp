/*
 * Replaces files atomically, reads regular files with a size limit and creates folders, using
 * POSIX calls. Writing goes through a temporary file in strict order: create, set mode, write,
 * flush, close, rename, then flush the folder. Reading opens first and then judges the open
 * descriptor. Failures come back as return values with a message built from the system's error
 * text, and each exit path closes the descriptor it opened.
 */
#include "engine/base/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {

// Returns false so that callers can report and leave in one statement. The error number is passed
// in because building the message may change errno.
bool Fail(std::string* error, const std::string& what, const std::string& path, int err) {
    if (error)
        *error = what + " '" + path + "': " + std::strerror(err);
    return false;
}

// A bare file name has an empty parent, which stands for the current folder.
std::string ParentOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// write may accept only part of the bytes, so the view is shortened by what was taken until
// nothing is left. A call interrupted by a signal is repeated.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

std::string TemporaryPrefixOf(const std::string& path) {
    return path + ".tmp.";
}

bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string* error) {
    std::string temp = TemporaryPrefixOf(path) + "XXXXXX";
    // mkstemp overwrites the six X characters in `temp`, which from here on holds the real name
    // needed by unlink and rename.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return Fail(error, "cannot create a temporary file for", path, errno);
    auto abandon = [&](const char* what) {
        // Saved first, since close and unlink can overwrite errno.
        const int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return Fail(error, what, temp, err);
    };
    // mkstemp creates the file readable by its owner only; fchmod sets the final mode regardless
    // of the umask.
    if (::fchmod(fd, 0644) != 0)
        return abandon("cannot set the mode of");
    if (!WriteAll(fd, bytes))
        return abandon("cannot write");
    // The data must reach the disk before the rename, or a crash could leave the new name pointing
    // at incomplete content.
    if (::fsync(fd) != 0)
        return abandon("cannot flush");
    // `abandon` is not used from here on because it would close the descriptor a second time.
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return Fail(error, "cannot close", temp, err);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return Fail(error, "cannot replace", path, err);
    }
    // Make the rename itself durable.
    const int dir = ::open(ParentOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    // Failing to open the folder is not reported as an error: the new content is already in place
    // under `path`.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes) {
    FileRead result;
    auto fail = [&](std::string problem) {
        result.status = FileRead::Status::Failed;
        result.problem = std::move(problem);
        result.error = path + ": " + result.problem;
        return result;
    };
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        // The status starts as Missing, so the result goes back unchanged. Other errors, such as a
        // denied permission, count as Failed.
        if (err == ENOENT)
            return result;
        return fail(std::string("cannot be opened: ") + std::strerror(err));
    }
    struct stat info {};
    // Examining the descriptor rather than the path ensures that the file checked is the one read,
    // even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        const int err = errno;
        ::close(fd);
        return fail(std::string("cannot be examined: ") + std::strerror(err));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        const char* kind = S_ISDIR(info.st_mode)    ? "a folder"
                           : S_ISFIFO(info.st_mode) ? "a FIFO"
                           : S_ISSOCK(info.st_mode) ? "a socket"
                           : S_ISCHR(info.st_mode)  ? "a character device"
                           : S_ISBLK(info.st_mode)  ? "a block device"
                                                    : "a special file";
        return fail(std::string("is ") + kind + ", not a regular file");
    }
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    // Checked before the buffer is allocated. A file of exactly `maxBytes` is accepted.
    if (size > maxBytes) {
        ::close(fd);
        return fail("is " + std::to_string(size) + " bytes, more than the limit of " +
                    std::to_string(maxBytes));
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // A read may return less than asked, so `done` tracks the filled part. Bytes added to the file
    // after the size was taken are not read.
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            return fail(std::string("cannot be read: ") + std::strerror(err));
        }
        if (n == 0)
            break;  // the file shrank while it was read
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(done);
    result.status = FileRead::Status::Ok;
    result.bytes = std::move(bytes);
    return result;
}

std::optional<std::string> ReadFile(const std::string& path) {
    constexpr std::size_t kLimit = std::size_t{64} << 20;
    FileRead read = ReadRegularFile(path, kLimit);
    if (!read.Ok())
        return std::nullopt;
    return std::move(read.bytes);
}

bool EnsureDirectory(const std::string& path, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // The folder's existence decides, not the result of create_directories, which also returns
    // false when the folder was already there.
    std::error_code statError;
    if (std::filesystem::is_directory(path, statError))
        return true;
    if (error) {
        const std::error_code& cause = ec ? ec : statError;
        *error = "cannot create the folder '" + path + "': " + (cause ? cause.message() : "not a folder");
    }
    return false;
}

}  // namespace engine
