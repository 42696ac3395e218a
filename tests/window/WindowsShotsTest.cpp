#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/DataManager.h"
#include "tests/unit/engine/TempDir.h"
#include "tests/window/PanelSave.h"
#include "tests/window/WindowRun.h"

namespace windowtest {
namespace {

// Window positions of the 540x960 window (the 1080x1920 design at half size).
constexpr std::pair<int, int> kSetting{464, 32}, kReturn{464, 38}, kGameSet{270, 262}, kLanguage{379, 327},
    kRename{379, 552}, kReset{379, 627}, kDialogCancel{169, 582}, kEventFirst{270, 653}, kRight{498, 880},
    kAdvClick{96, 390}, kAdvClose{164, 637}, kAdvUnlock{96, 280}, kUnlockClose{164, 657};

// Opens the panel's windows one after another by clicks and keeps a screenshot of each in
// window-shots/ beside the test (the event window of a saved game, the settings list, the
// game settings in each language, the rename and the restart dialogs, the multiplier and the
// chapter-unlock offers of the view page).
TEST(WindowsShotsTest, EachWindowOpensByClicksAndIsKeptAsAScreenshot) {
    if (!HaveXvfb())
        GTEST_SKIP() << "xvfb-run is not installed (Debian packages xvfb and xauth)";
    TempDir dir;
    namespace fs = std::filesystem;
    PlayerData saved = PanelSave(2);
    saved.CurPopEventIdnex = 1;
    saved.PageCount = 2;
    saved.IsShowAdvMul = true;
    saved.IsShowUnlock = true;
    saved.CurUnlockPlanetNum = 3;
    WriteSave(dir.path(), saved);

    std::vector<std::string> names;
    std::string script;
    double at = 3.0;
    auto shot = [&](const std::string& name) {
        names.push_back(name);
        script += std::to_string(at) + " screenshot " + (dir / (name + ".png")) + "\n";
        at += 0.5;
    };
    auto click = [&](std::pair<int, int> p) {
        script += std::to_string(at) + " click " + std::to_string(p.first) + " " + std::to_string(p.second) + "\n";
        at += 1.0;
    };
    shot("event");
    click(kEventFirst);
    click(kSetting);
    shot("settings-list");
    click(kGameSet);
    shot("settings-en");
    for (const char* language : {"settings-ja", "settings-ko", "settings-zh"}) {
        click(kLanguage);
        shot(language);
    }
    click(kRename);
    shot("rename");
    click(kDialogCancel);
    click(kReset);
    shot("restart");
    click(kDialogCancel);
    click(kReturn);
    click(kReturn);
    shot("main");
    click(kRight);
    click(kAdvClick);
    shot("ad-multiplier");
    click(kAdvClose);
    click(kAdvUnlock);
    shot("ad-unlock");
    click(kUnlockClose);
    const WindowRun run = RunWindow(dir.path(), script, {"--fast", "--seconds", std::to_string(at + 1.0)});
    ASSERT_EQ(run.status, 0) << run.err << run.log;

    std::vector<sdlbackend::RgbaImage> images;
    for (const std::string& name : names) {
        images.push_back(KeepShot(dir / (name + ".png"), name));
        ASSERT_EQ(images.back().width, 540) << name;
    }
    // Each window looks different from the one before it.
    for (std::size_t i = 1; i < images.size(); ++i)
        EXPECT_GT(DifferingFraction(images[i - 1], images[i], 24), 0.01) << names[i - 1] << " -> " << names[i];
    // The languages differ where the texts are (the labels on the left of the game settings).
    EXPECT_GT(DifferingFraction(images[2], images[5], 24, 0, 80, 230, 600), 0.005) << "English and Chinese";
    const auto after = DataManager::ReadDataFromLocal(dir / "data/ReadMe.json");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->Language, 0) << "three presses from English reach simplified Chinese";
    EXPECT_EQ(after->CurPopEventIdnex, -1) << "the event was answered";
}

}  // namespace
}  // namespace windowtest
