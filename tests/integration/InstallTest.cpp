/*
 * Installs the finished build into an empty prefix, checks which files arrive there and which stay
 * behind, then starts the installed game and reads its log to learn where it found its assets.
 * Shell gives the exit code of each command, and Slurp reads back the files they leave.
 */
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/unit/engine/TempDir.h"

namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int Shell(const std::string& command) {
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// `cmake --install` of this build into a fresh prefix, then the installed game, run
// from there with no folder flags, finds its packed tables and bundles.
TEST(Install, TheInstalledGameFindsItsAssetsAndHasADesktopEntry) {
    TempDir dir;
    const std::string prefix = dir / "prefix";
    // The output goes to a file so that a failed install can show its log in the test's message.
    ASSERT_EQ(Shell(std::string(STARFOLD_CMAKE) + " --install '" + STARFOLD_BUILD_DIR + "' --prefix '" +
                    prefix + "' >'" + (dir / "install.log") + "' 2>&1"),
              0)
        << Slurp(dir / "install.log");

    const std::string assets = prefix + "/share/starfold";
    EXPECT_TRUE(std::filesystem::exists(assets + "/AutoCreate/ChatItemData.data"));
    EXPECT_TRUE(std::filesystem::exists(assets + "/configdata"));
    EXPECT_TRUE(std::filesystem::exists(assets + "/uipanel"));
    EXPECT_TRUE(std::filesystem::exists(assets + "/starfold.png")) << "the window's icon";
    EXPECT_FALSE(std::filesystem::exists(assets + "/.bundles.stamp")) << "build stamps stay in the build";

    const std::string desktop = Slurp(prefix + "/share/applications/starfold.desktop");
    EXPECT_NE(desktop.find("[Desktop Entry]"), std::string::npos);
    // The newlines on both sides demand the whole line, so an Exec entry with a path or extra
    // arguments would fail.
    EXPECT_NE(desktop.find("\nExec=starfold\n"), std::string::npos) << desktop;
    EXPECT_NE(desktop.find("\nIcon=starfold\n"), std::string::npos) << desktop;
    EXPECT_TRUE(std::filesystem::exists(prefix + "/share/icons/hicolor/scalable/apps/starfold.svg"));
    EXPECT_TRUE(std::filesystem::exists(prefix + "/share/icons/hicolor/256x256/apps/starfold.png"));

    const std::string data = dir / "data";
    // The variable is removed so that the game cannot be pointed at another assets folder from
    // outside.
    EXPECT_EQ(Shell("env -u STARFOLD_ASSETS_DIR '" + prefix +
                    "/bin/starfold' --headless --fast --seconds 1 --data-dir '" + data +
                    "' </dev/null >/dev/null 2>&1"),
              0);
    const std::string log = Slurp(data + "/starfold.log");
    // The comma closes the path, so a longer path that merely begins the same way does not match.
    EXPECT_NE(log.find("assets in " + assets + ","), std::string::npos) << log;
    // One simulated second gives 45 frames.
    EXPECT_NE(log.find("headless run ended after 45 frames"), std::string::npos) << log;
}

}  // namespace
