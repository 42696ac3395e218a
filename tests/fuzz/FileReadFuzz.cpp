// The file-reading paths of saves and tables, on real files. The first byte
// picks what stands at the path (a regular file holding the rest of the input,
// a folder, a FIFO, a symbolic link to the file or to itself, a file past the
// size limits); the second picks who reads it. Every reader must either give
// its result or a message naming the path, never block, crash or throw
// anything else.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/GameDataTableParser.h"
#include "data/TableError.h"
#include "data/TableFiles.h"
#include "engine/base/FileIO.h"
#include "state/SaveFiles.h"
#include "state/SaveLoad.h"
#include "state/SaveReport.h"

namespace {

std::string& Folder() {
    static std::string folder;
    return folder;
}

void Require(bool condition) {
    if (!condition)
        __builtin_trap();
}

bool Names(const std::string& message, const std::string& path) {
    return message.find(path) != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/starfold-fuzz-files-XXXXXX";
    if (!::mkdtemp(pattern))
        std::abort();
    Folder() = pattern;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(Folder(), ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const std::string& dir = Folder();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    const std::string path = dir + "/ReadMe.json";
    const std::string content(reinterpret_cast<const char*>(data) + 2, size - 2);
    const auto spill = [&](const std::string& target) {
        std::ofstream(target, std::ios::binary | std::ios::trunc) << content;
    };
    switch (data[0] % 6) {
        case 0:
            spill(path);
            break;
        case 1:
            std::filesystem::create_directory(path, ec);
            break;
        case 2:
            Require(::mkfifo(path.c_str(), 0644) == 0);
            break;
        case 3:
            spill(dir + "/target");
            std::filesystem::create_symlink(dir + "/target", path, ec);
            break;
        case 4:
            std::filesystem::create_symlink(path, path, ec);
            break;
        default:
            spill(path);
            std::filesystem::resize_file(path, TableFiles::kMaxFileBytes + 1 + content.size(), ec);
            break;
    }
    switch (data[1] % 4) {
        case 0: {
            const SaveLoad::Read read = SaveLoad::ReadFile(path);
            Require(!read.failed || Names(read.error, path));
            Require(!(read.failed && read.record));
            break;
        }
        case 1: {
            std::ostringstream out, err;
            const int status = RunSaveCommand({data[1] & 4 ? "show" : "check", path}, out, err);
            Require(status == 0 || status == 1);
            Require(status == 0 || Names(err.str(), path));
            Require(err.str().empty() || err.str().back() == '\n');
            break;
        }
        case 2:
            try {
                const std::vector<uint8_t> bytes = TableFiles::ReadWhole(path);
                Require(bytes.size() == content.size());
            } catch (const TableError& e) {
                Require(e.File() == path);
            }
            break;
        default:
            try {
                GameDataTableParser parser(path);
                while (!parser.Eof()) parser.Next();
            } catch (const TableError& e) {
                Require(Names(e.what(), path));
            }
            break;
    }
    return 0;
}
