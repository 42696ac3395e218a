#include <gtest/gtest.h>

#include <algorithm>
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
constexpr std::pair<int, int> kRight{498, 880}, kCentreCollect{140, 311}, kCentreAchieve{400, 311},
    kReturnCentre{424, 172}, kFirstFile{486, 238}, kFirstLog{270, 228},
    kPersonClose{386, 707}, kLogClose{270, 707};
// The top lines of a reading window's text.
constexpr int kTextX0 = 64, kTextY0 = 295, kTextX1 = 476, kTextY1 = 395;

// The names of the screenshots, in the order the script takes them.
const std::vector<std::string> kShots = {"achievement-notice", "collection", "person-file", "logs",
                                         "log-text",           "star-map",   "achievements"};

// The input script: the sub-pages and their windows opened by clicks, a screenshot of each
// into `folder`.
std::string Script(const std::string& folder, double& end) {
    std::string script;
    std::size_t next = 0;
    double at = 1.6;
    auto shot = [&] {
        script += std::to_string(at) + " screenshot " + folder + "/" + kShots[next++] + ".png\n";
        at += 0.3;
    };
    auto click = [&](std::pair<int, int> p) {
        script += std::to_string(at) + " click " + std::to_string(p.first) + " " + std::to_string(p.second) + "\n";
        at += 0.7;
    };
    shot();  // the notice of the achievement that comes in at the start
    at = 2.5;
    for (int page = 1; page <= 3; ++page) click(kRight);
    click(kCentreCollect);
    shot();
    click(kFirstFile);
    shot();
    click(kPersonClose);
    click(kRight);
    shot();
    click(kFirstLog);
    shot();
    click(kLogClose);
    click(kRight);
    shot();
    click(kReturnCentre);
    click(kCentreAchieve);
    shot();
    end = at + 0.5;
    return script;
}

// A saved game at the centre page with three persons collected, two logs, three stars reached
// and half of the achievements in (the achievement for half of them comes in at the start),
// in each of the five languages. The sub-pages and their windows are opened by clicks, one
// screenshot each, kept in window-shots/ beside the test as <window>-<language>.png.
TEST(SidePagesShotsTest, EachSubPageAndReadingWindowOpensByClicksInEachLanguage) {
    if (!HaveXvfb())
        GTEST_SKIP() << "xvfb-run is not installed (Debian packages xvfb and xauth)";
    namespace fs = std::filesystem;
    struct Language {
        PlatLanguage id;
        const char* name;
    };
    const Language languages[] = {{PlatLanguage::zh_CN, "zh-CN"}, {PlatLanguage::zh_TW, "zh-TW"},
                                  {PlatLanguage::en, "en"}, {PlatLanguage::ja, "ja"}, {PlatLanguage::ko, "ko"}};
    std::vector<std::vector<sdlbackend::RgbaImage>> byLanguage;
    for (const Language& language : languages) {
        SCOPED_TRACE(language.name);
        TempDir dir;
        PlayerData saved = PanelSave(static_cast<int>(language.id));
        saved.PageCount = 4;
        saved.ItemCollectInfos = NewList<Boolen>(3, Boolen{{true, true}});
        saved.ItemLoggerInfos = NewList<Boolen>(2, Boolen{{true, true}});
        saved.ItemStarMapInfos = NewList<bool>(3, true);
        saved.ItemStarMapUnlockedTime = NewList<std::string>(3, "2471-03-09");
        saved.CurStarMapProgress = 3;
        saved.AchieveUnlockInfo = NewList<bool>(20, true);
        WriteSave(dir.path(), saved);

        double end = 0.0;
        const std::string script = Script(dir.path(), end);
        const WindowRun run = RunWindow(dir.path(), script, {"--fast", "--seconds", std::to_string(end)});
        ASSERT_EQ(run.status, 0) << run.err << run.log;

        std::vector<sdlbackend::RgbaImage>& images = byLanguage.emplace_back();
        for (const std::string& name : kShots) {
            const std::string shot = dir / (name + ".png");
            images.push_back(KeepShot(shot, name + "-" + language.name));
            ASSERT_EQ(images.back().width, 540) << name;
        }
        // Each window looks different from the one before it.
        for (std::size_t i = 1; i < images.size(); ++i)
            EXPECT_GT(DifferingFraction(images[i - 1], images[i], 24), 0.01) << kShots[i - 1] << " -> " << kShots[i];
        // The reading windows hold their text, a different one each.
        const auto& person = images[2];
        const auto& log = images[4];
        EXPECT_GT(TextShare(person, kTextX0, kTextY0, kTextX1, kTextY1), 0.008);
        EXPECT_GT(TextShare(log, kTextX0, kTextY0, kTextX1, kTextY1), 0.008);
        EXPECT_GT(DifferingFraction(person, log, 24, kTextX0, kTextY0, kTextX1, kTextY1), 0.01);
        const auto after = DataManager::ReadDataFromLocal(dir / "data/ReadMe.json");
        ASSERT_TRUE(after);
        EXPECT_FALSE(after->IsNewAchieve) << "the achievements view was opened";
        ASSERT_GT(after->AchieveUnlockInfo->size(), 37u);
        EXPECT_TRUE((*after->AchieveUnlockInfo)[37]) << "half of the achievements were in";
    }
    // The texts follow the language: every window differs between English and each other language.
    for (std::size_t l = 0; l < byLanguage.size(); ++l) {
        if (languages[l].id == PlatLanguage::en)
            continue;
        for (std::size_t i = 0; i < kShots.size(); ++i)
            EXPECT_GT(DifferingFraction(byLanguage[2][i], byLanguage[l][i], 24), 0.005)
                << kShots[i] << ": en and " << languages[l].name;
    }
}

}  // namespace
}  // namespace windowtest
