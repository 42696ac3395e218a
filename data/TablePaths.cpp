/*
 * Builds table paths from a streaming-assets folder that is either the override or the one beside
 * the running executable.
 */
#include "data/TablePaths.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace TablePaths {
namespace {

std::string BesideProgram() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without the link, the folder is taken relative to the working directory.
    if (error)
        return "StreamingAssets";
    return (program.parent_path() / "StreamingAssets").string();
}

std::optional<std::string>& Override() {
    static std::optional<std::string> folder;
    return folder;
}

}  // namespace

const std::string& StreamingAssets() {
    // Worked out once, on the first call, while the override is looked up afresh on each call.
    static const std::string beside = BesideProgram();
    return Override() ? *Override() : beside;
}

void SetStreamingAssets(std::string folder) {
    Override() = std::move(folder);
}
void ResetStreamingAssets() {
    Override().reset();
}

std::string PathOf(std::string_view subFolder, std::string_view fileName) {
    std::string path = StreamingAssets();
    // Nothing is inserted between the parts, so the sub-folder has to bring its own slashes, as
    // "/AutoConfig/" does.
    path += subFolder;
    path += fileName;
    return path;
}

}  // namespace TablePaths
