/*
 * Works out where the game keeps its data and finds its assets, and holds the folders in use.
 * ResolveFolders only picks paths, asking the environment it is given; SystemFolders::Create runs
 * it on the real machine and then creates the data folder. AppFolders returns the installed
 * folders if there are any, and otherwise a fallback it builds once.
 */
#include "engine/base/Folders.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/base/FileIO.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// Stops at one character, so the root folder "/" is kept.
std::string StripTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string ExecutableDir() {
    std::error_code ec;
    // This Linux link names the running executable. If it cannot be read, the current folder is
    // used instead.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

// The installed object must outlive its use here; AppFolders hands out a reference to it.
Folders* g_installed = nullptr;

// <prefix>/share/starfold for an executable installed in <prefix>/bin.
std::string InstalledAssets(const std::string& executableDir) {
    // Purely a path computation: /opt/game/bin gives /opt/game/share/starfold, whether or not that
    // folder exists.
    return (std::filesystem::path(executableDir).parent_path() / "share" / "starfold")
        .lexically_normal()
        .string();
}

}  // namespace

FolderEnvironment FolderEnvironment::System() {
    FolderEnvironment env;
    env.getEnv = [](const char* name) -> std::optional<std::string> {
        // An empty variable counts as unset. ResolveFolders relies on this when it looks at the
        // first character of XDG_DATA_HOME, so any other `getEnv` must do the same.
        const char* value = std::getenv(name);
        if (!value || !*value)
            return std::nullopt;
        return std::string(value);
    };
    env.isDirectory = [](const std::string& path) {
        std::error_code ec;
        return std::filesystem::is_directory(path, ec);
    };
    env.executableDir = ExecutableDir();
    return env;
}

std::optional<ResolvedFolders> ResolveFolders(const FolderOverrides& overrides, const FolderEnvironment& env,
                                              std::string* error) {
    ResolvedFolders out;
    // The first source that applies wins. A relative XDG_DATA_HOME is passed over and HOME is
    // tried next.
    if (!overrides.dataDir.empty()) {
        out.dataPath = overrides.dataDir;
    } else if (auto dir = env.getEnv("STARFOLD_DATA_DIR")) {
        out.dataPath = *dir;
    } else if (auto xdg = env.getEnv("XDG_DATA_HOME"); xdg && xdg->front() == '/') {
        out.dataPath = *xdg + "/starfold";
    } else if (auto home = env.getEnv("HOME")) {
        out.dataPath = *home + "/.local/share/starfold";
    } else {
        if (error)
            *error = "no data folder: HOME is not set; pass --data-dir or set STARFOLD_DATA_DIR";
        return std::nullopt;
    }

    // Explicit choices are taken without checking that the folder exists, so a mistyped one is not
    // silently replaced by a guess. Only the two places derived from the executable are probed.
    if (!overrides.assetsDir.empty()) {
        out.assetsPath = overrides.assetsDir;
    } else if (auto dir = env.getEnv("STARFOLD_ASSETS_DIR")) {
        out.assetsPath = *dir;
    } else if (const std::string beside = env.executableDir + "/StreamingAssets"; env.isDirectory(beside)) {
        out.assetsPath = beside;
    } else if (const std::string installed = InstalledAssets(env.executableDir); env.isDirectory(installed)) {
        out.assetsPath = installed;
    } else {
        out.assetsPath = "/usr/share/starfold";
    }
    // Done last so that it covers every source: "/data//" becomes "/data".
    out.dataPath = StripTrailingSlashes(out.dataPath);
    out.assetsPath = StripTrailingSlashes(out.assetsPath);
    return out;
}

std::optional<SystemFolders> SystemFolders::Create(const FolderOverrides& overrides, std::string* error) {
    auto resolved = ResolveFolders(overrides, FolderEnvironment::System(), error);
    if (!resolved)
        return std::nullopt;
    // Only the data folder is created; the assets folder may still be missing.
    if (!EnsureDirectory(resolved->dataPath, error))
        return std::nullopt;
    return SystemFolders(std::move(*resolved));
}

Folders& AppFolders() {
    if (g_installed)
        return *g_installed;
    // Initialised on the first call that finds nothing installed, then kept for the rest of the
    // run. Later changes to the environment have no effect on it.
    static FixedFolders fallback = [] {
        std::string error;
        if (auto folders = SystemFolders::Create({}, &error)) {
            return FixedFolders(folders->PersistentDataPath(), folders->StreamingAssetsPath());
        }
        // Callers always need a folder, so failure is logged and both paths become the current
        // folder.
        Log::Error("folders: " + error + "; using the current folder");
        return FixedFolders(".", ".");
    }();
    return fallback;
}

void SetAppFolders(Folders* folders) {
    g_installed = folders;
}

}  // namespace engine
