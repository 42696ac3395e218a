#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/DataManager.h"
#include "tests/unit/engine/TempDir.h"
#include "tests/window/WindowRun.h"

namespace windowtest {
namespace {

// Window positions of the 540x960 window (the 1080x1920 design at half size).
constexpr std::pair<int, int> kRight{498, 880}, kCentreCollect{140, 311}, kCentreAchieve{400, 311},
    kReturnCentre{376, 172}, kFirstFile{486, 238}, kFirstLog{270, 228},
    kPersonClose{386, 707}, kLogClose{270, 707};
// The top lines of a reading window's text.
constexpr int kTextX0 = 64, kTextY0 = 295, kTextX1 = 476, kTextY1 = 395;

// Share of the pixels of a region bright enough to be text.
double TextShare(const sdlbackend::RgbaImage& image, int x0, int y0, int x1, int y1) {
    int bright = 0, all = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
            bright += p[0] > 150 && p[1] > 150 && p[2] > 150;
            ++all;
        }
    }
    return static_cast<double>(bright) / all;
}

// A saved game at the centre page with three persons collected, two logs, three stars reached
// and half of the achievements in: the achievement for half of them comes in at the start.
// The sub-pages and their windows are opened by clicks, one screenshot each, kept in
// window-shots/ beside the test.
TEST(SidePagesShotsTest, EachSubPageAndReadingWindowOpensByClicksAndIsKept) {
    if (!HaveXvfb())
        GTEST_SKIP() << "xvfb-run is not installed (Debian packages xvfb and xauth)";
    TempDir dir;
    namespace fs = std::filesystem;
    fs::create_directories(dir / "data");
    PlayerData saved;
    saved.ListNews = NewList<bool>(7, false);
    saved.DelayInfo = NewList<int32_t>(3, 0);
    saved.Language = 3;
    saved.PageCount = 4;
    saved.ItemCollectInfos = NewList<Boolen>(3, Boolen{{true, true}});
    saved.ItemLoggerInfos = NewList<Boolen>(2, Boolen{{true, true}});
    saved.ItemStarMapInfos = NewList<bool>(3, true);
    saved.ItemStarMapUnlockedTime = NewList<std::string>(3, "2471-03-09");
    saved.CurStarMapProgress = 3;
    saved.AchieveUnlockInfo = NewList<bool>(20, true);
    DataManager::WriteDataToLocal(saved, dir / "data" + std::string(DataManager::kMainSave));

    std::vector<std::string> names;
    std::string script;
    double at = 1.6;
    auto shot = [&](const std::string& name) {
        names.push_back(name);
        script += std::to_string(at) + " screenshot " + (dir / (name + ".png")) + "\n";
        at += 0.5;
    };
    auto click = [&](std::pair<int, int> p) {
        script += std::to_string(at) + " click " + std::to_string(p.first) + " " + std::to_string(p.second) + "\n";
        at += 1.0;
    };
    shot("achievement-notice");
    at = 3.0;
    for (int page = 1; page <= 3; ++page) click(kRight);
    click(kCentreCollect);
    shot("collection");
    click(kFirstFile);
    shot("person-file");
    click(kPersonClose);
    click(kRight);
    shot("logs");
    click(kFirstLog);
    shot("log-text");
    click(kLogClose);
    click(kRight);
    shot("star-map");
    click(kReturnCentre);
    click(kCentreAchieve);
    shot("achievements");
    const WindowRun run = RunWindow(dir.path(), script, {"--fast", "--seconds", std::to_string(at + 1.0)});
    ASSERT_EQ(run.status, 0) << run.err << run.log;

    const fs::path kept = fs::current_path() / "window-shots";
    fs::create_directories(kept);
    std::vector<sdlbackend::RgbaImage> images;
    for (const std::string& name : names) {
        fs::copy_file(dir / (name + ".png"), kept / (name + ".png"), fs::copy_options::overwrite_existing);
        images.push_back(LoadImage(dir / (name + ".png")));
        ASSERT_EQ(images.back().width, 540) << name;
    }
    // Each window looks different from the one before it.
    for (std::size_t i = 1; i < images.size(); ++i)
        EXPECT_GT(DifferingFraction(images[i - 1], images[i], 24), 0.01) << names[i - 1] << " -> " << names[i];
    // The reading windows hold their text, a different one each.
    auto index = [&names](const char* name) {
        return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
    };
    const auto& person = images[index("person-file")];
    const auto& log = images[index("log-text")];
    EXPECT_GT(TextShare(person, kTextX0, kTextY0, kTextX1, kTextY1), 0.008);
    EXPECT_GT(TextShare(log, kTextX0, kTextY0, kTextX1, kTextY1), 0.008);
    EXPECT_GT(DifferingFraction(person, log, 24, kTextX0, kTextY0, kTextX1, kTextY1), 0.01);
    const auto after = DataManager::ReadDataFromLocal(dir / "data/ReadMe.json");
    ASSERT_TRUE(after);
    EXPECT_FALSE(after->IsNewAchieve) << "the achievements view was opened";
    ASSERT_GT(after->AchieveUnlockInfo->size(), 37u);
    EXPECT_TRUE((*after->AchieveUnlockInfo)[37]) << "half of the achievements were in";
}

}  // namespace
}  // namespace windowtest
