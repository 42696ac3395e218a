/*
 * Checks which data and assets folders ResolveFolders picks when several sources compete. A
 * command-line value beats the STARFOLD variable, which beats the defaults. FakeMachine supplies
 * the variables and folders, so the results do not depend on the computer that runs the tests.
 */
#include "engine/base/Folders.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

struct FakeMachine {
    std::map<std::string, std::string> env;
    std::set<std::string> dirs;

    engine::FolderEnvironment Environment() const {
        engine::FolderEnvironment e;
        // Both lambdas hold `this`, so the FakeMachine must outlive the environment it returns;
        // they look things up when called, not when created.
        e.getEnv = [this](const char* name) -> std::optional<std::string> {
            auto it = env.find(name);
            if (it == env.end())
                return std::nullopt;
            return it->second;
        };
        e.isDirectory = [this](const std::string& path) { return dirs.count(path) != 0; };
        e.executableDir = "/opt/game/bin";
        return e;
    }
};

}  // namespace

TEST(Folders, DataFolderPrecedence) {
    const struct {
        // A trailing slash is dropped, so "/env/" gives "/env". Overrides are used as they stand,
        // while XDG_DATA_HOME gets /starfold appended. The last case has no HOME, which a flag
        // makes unnecessary.
        std::map<std::string, std::string> env;
        std::string flag;
        std::string expected;
    } cases[] = {
        {{{"HOME", "/home/ann"}}, "", "/home/ann/.local/share/starfold"},
        {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/xdg"}}, "", "/xdg/starfold"},
        // A relative XDG_DATA_HOME is invalid and ignored.
        {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "rel"}}, "", "/home/ann/.local/share/starfold"},
        {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/xdg"}, {"STARFOLD_DATA_DIR", "/env/"}}, "", "/env"},
        {{{"STARFOLD_DATA_DIR", "/env"}}, "/flag/dir/", "/flag/dir"},
    };
    for (const auto& c : cases) {
        FakeMachine machine{c.env, {}};
        auto folders = engine::ResolveFolders({c.flag, ""}, machine.Environment());
        ASSERT_TRUE(folders) << c.expected;
        EXPECT_EQ(folders->dataPath, c.expected);
    }
}

TEST(Folders, AssetsFolderPrecedence) {
    FakeMachine machine{{{"HOME", "/h"}}, {}};
    // No folder exists on this machine, so the system-wide path is the last resort and is returned
    // unchecked. Each step below adds a stronger source while the weaker ones stay in place, which
    // proves the order.
    EXPECT_EQ(engine::ResolveFolders({}, machine.Environment())->assetsPath, "/usr/share/starfold");
    // Installed under a prefix: <prefix>/bin/starfold finds <prefix>/share/starfold.
    machine.dirs.insert("/opt/game/share/starfold");
    EXPECT_EQ(engine::ResolveFolders({}, machine.Environment())->assetsPath, "/opt/game/share/starfold");
    machine.dirs.insert("/opt/game/bin/StreamingAssets");
    EXPECT_EQ(engine::ResolveFolders({}, machine.Environment())->assetsPath, "/opt/game/bin/StreamingAssets");
    machine.env["STARFOLD_ASSETS_DIR"] = "/env/assets";
    // This path is not among `dirs`: an override is taken without a check that the folder exists.
    EXPECT_EQ(engine::ResolveFolders({}, machine.Environment())->assetsPath, "/env/assets");
    EXPECT_EQ(engine::ResolveFolders({"", "/flag"}, machine.Environment())->assetsPath, "/flag");
}

TEST(Folders, NoHomeAndNoOverrideIsAnError) {
    FakeMachine machine;
    std::string error;
    EXPECT_FALSE(engine::ResolveFolders({}, machine.Environment(), &error));
    // The message has to name the option that gets the user out of this.
    EXPECT_NE(error.find("--data-dir"), std::string::npos) << error;
    EXPECT_TRUE(engine::ResolveFolders({"/given", ""}, machine.Environment()));
}
