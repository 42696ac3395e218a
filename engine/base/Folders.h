#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine {

// The two folders the game reads and writes: the persistent-data folder (saves,
// preferences, the log) and the streaming-assets folder (packed tables, bundles).
// Paths carry no trailing slash; the game appends "/ReadMe.json" and the like.
class Folders {
public:
    virtual ~Folders() = default;
    virtual std::string PersistentDataPath() const = 0;
    virtual std::string StreamingAssetsPath() const = 0;
};

// Folders given outright (tests, tools).
class FixedFolders final : public Folders {
public:
    FixedFolders(std::string dataPath, std::string assetsPath)
        : data_(std::move(dataPath)), assets_(std::move(assetsPath)) {}
    std::string PersistentDataPath() const override { return data_; }
    std::string StreamingAssetsPath() const override { return assets_; }

private:
    std::string data_;
    std::string assets_;
};

// Command-line choices; empty means "not given".
struct FolderOverrides {
    std::string dataDir;
    std::string assetsDir;
};

// What the resolution looks at, so that it can be tested without touching the machine.
struct FolderEnvironment {
    std::function<std::optional<std::string>(const char* name)> getEnv;
    std::function<bool(const std::string& path)> isDirectory;
    std::string executableDir;

    // The process environment, the real file system and this executable's folder.
    static FolderEnvironment System();
};

struct ResolvedFolders {
    std::string dataPath;
    std::string assetsPath;
};

// Data: --data-dir, else $STARFOLD_DATA_DIR, else $XDG_DATA_HOME/starfold (when absolute),
// else $HOME/.local/share/starfold. Assets: --assets-dir, else $STARFOLD_ASSETS_DIR, else
// "StreamingAssets" beside the executable when that folder exists, else <prefix>/share/starfold
// for an executable in <prefix>/bin (an installed game) when that exists, else /usr/share/starfold.
// Nothing when no data folder can be named (no HOME); `error` then says why.
std::optional<ResolvedFolders> ResolveFolders(const FolderOverrides& overrides, const FolderEnvironment& env,
                                              std::string* error = nullptr);

// The folders of a real run: resolved as above, with the data folder created when missing.
class SystemFolders final : public Folders {
public:
    static std::optional<SystemFolders> Create(const FolderOverrides& overrides,
                                               std::string* error = nullptr);
    std::string PersistentDataPath() const override { return folders_.dataPath; }
    std::string StreamingAssetsPath() const override { return folders_.assetsPath; }

private:
    explicit SystemFolders(ResolvedFolders folders) : folders_(std::move(folders)) {}
    ResolvedFolders folders_;
};

// The folders the game uses. Until one is installed: the system folders without
// overrides (the data folder is created on first use).
Folders& AppFolders();
// Installs `folders` (not owned); nullptr restores the default.
void SetAppFolders(Folders* folders);

}  // namespace engine
