#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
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
constexpr std::pair<int, int> kTipClose{270, 572}, kOfferClose{169, 572}, kRight{498, 880}, kLeft{42, 880},
    kBuySecondBuilding{456, 444}, kInstantButton{96, 336}, kTestPower{50, 75}, kEndRestart{180, 824},
    kEndShare{360, 824}, kWarningClose{270, 454};

struct Box {
    int x0, y0, x1, y1;
};
// The text of a centred window card (tip, offers), the instant-earnings button, the typed
// credits, the credits' buttons.
constexpr Box kCardText{72, 360, 468, 520}, kInstantText{16, 312, 176, 360}, kCreditsText{32, 160, 508, 710},
    kCreditsButtons{100, 800, 440, 848};

// The mean of the largest channel over the window, 0..255.
double MeanLevel(const sdlbackend::RgbaImage& image) {
    double sum = 0;
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4)
        sum += std::max({image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]});
    return image.width > 0 ? sum / (static_cast<double>(image.width) * image.height) : 0.0;
}

double Text(const sdlbackend::RgbaImage& image, Box b) {
    return TextShare(image, b.x0, b.y0, b.x1, b.y1);
}

// The language sheet's texts of one column (CN_content, EN_content, ...) by key.
std::map<std::string, std::string> SheetColumn(const std::string& column) {
    std::ifstream in(std::string(STARFOLD_SOURCE_DIR) + "/content/AutoLanguage/LanguageTextDic.tsv");
    std::map<std::string, std::string> texts;
    std::string line;
    std::size_t wanted = 0;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
        if (wanted == 0) {
            wanted = static_cast<std::size_t>(std::find(cells.begin(), cells.end(), column) - cells.begin());
            continue;
        }
        if (cells.size() > wanted)
            texts[cells[0]] = cells[wanted];
    }
    return texts;
}

std::size_t CodePoints(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Seconds from the credits' first frame until their buttons are there: a wait, each
// paragraph typed a letter a tenth of a second and followed by a pause, then "The End" fades in.
double RollSeconds(const std::map<std::string, std::string>& sheet, int ending) {
    double seconds = 3.0 + 1.2;
    for (int k = 0; k < 5; ++k) {
        const auto it = sheet.find("End_Content_" + std::to_string(ending) + "_" + std::to_string(k));
        if (it == sheet.end() || it->second.empty())
            break;
        seconds += 0.1 * static_cast<double>(CodePoints(it->second)) + 3.0;
    }
    return seconds;
}

// The names of the screenshots, in the order the script takes them.
const std::vector<std::string> kShots = {
    "tip",           "offline-earnings", "instant-button", "instant-earnings", "ending-fade", "ending-film",
    "credits-early", "credits-late",     "credits-end",    "warning",          "new-round"};

struct Language {
    PlatLanguage id;
    const char* name;
    const char* column;
    // The ending this language's run plays: 3 through the gate, 0 and 1 holding the tear.
    int ending;
};

// The save of a round at its last choice: the gate (rows 4498-4503 read) or the tear (rows
// 4507-4512), the next row waiting for power; a long time away to be paid for, and the
// New Year tip not yet shown.
PlayerData EndingSave(const Language& language) {
    PlayerData saved = PanelSave(static_cast<int>(language.id));
    saved.IsStart = true;
    saved.CurStarIndex = 3;  // a star that still sells the first buildings (the last star sells none of them)
    saved.PageCount = 4;
    saved.LastTime = "2020/01/01 00:00:00";
    saved.ExtraRate = 0.05f;  // 30 power for the ten minutes away: less than the second building costs
    const int first = language.ending == 3 ? 4498 : 4507;
    saved.CurChatIndex = first + 5;
    saved.ItemChatInfos = NewList<bool>(4516, false);
    for (int row = first; row <= saved.CurChatIndex; ++row)
        (*saved.ItemChatInfos)[static_cast<std::size_t>(row)] = true;
    if (language.ending == 1) {
        // The star map entries the remade ring leaves shown.
        saved.ItemStarMapInfos = NewList<bool>(18, false);
        for (int entry : {0, 2, 5, 9, 12, 17})
            (*saved.ItemStarMapInfos)[static_cast<std::size_t>(entry)] = true;
        saved.ItemStarMapUnlockedTime = NewList<std::string>(18, "2471-03-09");
    }
    return saved;
}

// Plays a round at its last choice through to the next round in a window, with the extra ad
// offers and the test mode on: the New Year tip and the offline-earnings offer at the start,
// the instant-earnings button (offered when a building costs more than the power there is)
// and its window, then the test power that answers the last choice, the fade to the ending's
// film, the film, the credits typed out (early, late, finished), the warning the share button
// leaves and the new round started from the credits. One screenshot each, kept in
// window-shots/ beside the test as <window>-<tag>.png; `prefs` is the run's preferences file.
void PlayToTheNextRound(const Language& language, const std::string& prefs, const std::string& tag,
                        std::vector<sdlbackend::RgbaImage>& images) {
    TempDir dir;
    WriteSave(dir.path(), EndingSave(language));
    std::ofstream(dir / "data/prefs.txt") << prefs;
    const double roll = RollSeconds(SheetColumn(language.column), language.ending);
    ASSERT_GT(roll, 20.0) << "the credits of ending " << language.ending << " have texts";

    std::string script;
    std::size_t next = 0;
    double at = 0.0;
    auto shot = [&](double when) {
        at = when;
        script += std::to_string(at) + " screenshot " + dir.path() + "/" + kShots[next++] + ".png\n";
    };
    auto click = [&](double when, std::pair<int, int> p) {
        at = when;
        script +=
            std::to_string(at) + " click " + std::to_string(p.first) + " " + std::to_string(p.second) + "\n";
    };
    shot(1.5);  // the tip lies over the offer
    click(2.0, kTipClose);
    shot(2.5);
    click(3.0, kOfferClose);
    click(3.5, kRight);
    click(4.3, kRight);
    click(5.1, kBuySecondBuilding);
    click(5.6, kLeft);
    shot(6.4);
    click(6.7, kInstantButton);
    shot(7.4);
    click(7.7, kOfferClose);
    click(8.2, kTestPower);                   // the power gain the last choice waits for
    const double credits = 8.2 + 2.0 + 12.0;  // the rows, the fade in, the film, the fades back
    shot(8.2 + 1.6);                          // the last rows are shown, the fade to the film half way
    shot(8.2 + 6.0);
    shot(credits + 0.35 * roll);
    shot(credits + 0.7 * roll);
    shot(credits + roll + 3.0);
    click(at + 0.3, kEndShare);
    shot(at + 0.7);
    click(at + 0.5, kWarningClose);
    click(at + 0.6, kEndRestart);
    shot(at + 3.0);
    const WindowRun run = RunWindow(
        dir.path(), script, {"--fast", "--seconds", std::to_string(at + 1.0), "--extra-ads", "--test-mode"});
    ASSERT_EQ(run.status, 0) << run.err << run.log;

    for (const std::string& name : kShots) {
        images.push_back(KeepShot(dir / (name + ".png"), name + "-" + tag));
        ASSERT_EQ(images.back().width, 540) << name;
    }
    std::map<std::string, const sdlbackend::RgbaImage*> by;
    for (std::size_t i = 0; i < kShots.size(); ++i) by[kShots[i]] = &images[i];
    for (const char* card : {"tip", "offline-earnings", "instant-earnings"})
        EXPECT_GT(Text(*by[card], kCardText), 0.006) << card << " holds its text";
    EXPECT_GT(DifferingFraction(*by["tip"], *by["offline-earnings"], 24, kCardText.x0, kCardText.y0,
                                kCardText.x1, kCardText.y1),
              0.01);
    EXPECT_GT(Text(*by["instant-button"], kInstantText), 0.01)
        << "the instant-earnings button shows its count";
    // Half way through the fade the panel is darkened, not gone; then the film plays in the
    // scene with the panel faded out, before the credits.
    const double fade = MeanLevel(*by["ending-fade"]) / MeanLevel(*by["instant-button"]);
    EXPECT_GT(fade, 0.05);
    EXPECT_LT(fade, 0.75);
    EXPECT_GT(DifferingFraction(*by["instant-earnings"], *by["ending-film"], 24), 0.1);
    EXPECT_GT(DifferingFraction(*by["ending-film"], *by["credits-early"], 24), 0.1);
    // The credits grow as they are typed, and end with their buttons.
    const double early = Text(*by["credits-early"], kCreditsText),
                 late = Text(*by["credits-late"], kCreditsText), end = Text(*by["credits-end"], kCreditsText);
    EXPECT_GT(early, 0.005);
    EXPECT_GT(late, early * 1.2);
    EXPECT_GT(end, late);
    EXPECT_LT(Text(*by["credits-late"], kCreditsButtons), 0.002) << "no buttons while the credits are typed";
    EXPECT_GT(Text(*by["credits-end"], kCreditsButtons), 0.01) << "the buttons come at the end";
    EXPECT_GT(DifferingFraction(*by["credits-end"], *by["warning"], 24), 0.01)
        << "the share leaves a warning";
    EXPECT_GT(DifferingFraction(*by["credits-end"], *by["new-round"], 24), 0.2) << "the credits went";

    const auto after = DataManager::ReadDataFromLocal(dir / "data/ReadMe.json");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->CurRound, 2) << "the credits' button started the next round";
    EXPECT_TRUE(after->IsTipNewYear);
}

const Language kLanguages[] = {{PlatLanguage::zh_CN, "zh-CN", "CN_content", 1},
                               {PlatLanguage::zh_TW, "zh-TW", "TW_content", 0},
                               {PlatLanguage::en, "en", "EN_content", 3},
                               {PlatLanguage::ja, "ja", "JA_content", 1},
                               {PlatLanguage::ko, "ko", "KO_content", 0}};
constexpr std::size_t kEnglish = 2;

TEST(EndScreensShotsTest, TheEndingAndItsOffersShowTheirTextsInEachLanguage) {
    if (!HaveXvfb())
        GTEST_SKIP() << "xvfb-run is not installed (Debian packages xvfb and xauth)";
    std::vector<std::vector<sdlbackend::RgbaImage>> byLanguage;
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        PlayToTheNextRound(language, "", language.name, byLanguage.emplace_back());
        if (::testing::Test::HasFatalFailure())
            return;
    }
    // The texts follow the language: each window with a text differs between English and each other language.
    for (std::size_t l = 0; l < byLanguage.size(); ++l) {
        if (l == kEnglish)
            continue;
        for (std::size_t i = 0; i < kShots.size(); ++i) {
            if (kShots[i] == "ending-film" || kShots[i] == "ending-fade")
                continue;
            EXPECT_GT(DifferingFraction(byLanguage[kEnglish][i], byLanguage[l][i], 24), 0.005)
                << kShots[i] << ": en and " << kLanguages[l].name;
        }
    }
}

// The English credits (the longest of the five) at the large text size: the whole roll is
// typed and its buttons come, as at the usual size, and the larger letters show.
TEST(EndScreensShotsTest, TheCreditsAtTheLargeTextSizeShowTheWholeRoll) {
    if (!HaveXvfb())
        GTEST_SKIP() << "xvfb-run is not installed (Debian packages xvfb and xauth)";
    std::vector<sdlbackend::RgbaImage> usual, large;
    PlayToTheNextRound(kLanguages[kEnglish], "", "en", usual);
    PlayToTheNextRound(kLanguages[kEnglish], "i\tui.text_size\t2\n", "en-large", large);
    ASSERT_EQ(usual.size(), kShots.size());
    ASSERT_EQ(large.size(), kShots.size());
    const std::size_t end =
        static_cast<std::size_t>(std::find(kShots.begin(), kShots.end(), "credits-end") - kShots.begin());
    EXPECT_GT(DifferingFraction(usual[end], large[end], 24, kCreditsText.x0, kCreditsText.y0, kCreditsText.x1,
                                kCreditsText.y1),
              0.02)
        << "the text size took";
}

// The built-in player, through the panel in a window, answers the last choice, sits through
// the film and the credits and starts the next round from the credits' button.
TEST(EndScreensShotsTest, TheBuiltInPlayerReachesTheCreditsAndStartsTheNextRound) {
    if (!HaveXvfb())
        GTEST_SKIP() << "xvfb-run is not installed (Debian packages xvfb and xauth)";
    const Language& language = kLanguages[0];
    TempDir dir;
    WriteSave(dir.path(), EndingSave(language));
    // The player buys buildings as it goes, so the power the last choice waits for takes it
    // about 200 seconds; then the film and the credits.
    const double seconds = 250.0 + 12.0 + RollSeconds(SheetColumn(language.column), language.ending) + 60.0;
    const std::string script =
        std::to_string(seconds - 0.5) + " screenshot " + dir.path() + "/autoplay.png\n";
    const WindowRun run =
        RunWindow(dir.path(), script, {"--fast", "--seconds", std::to_string(seconds), "--autoplay"});
    ASSERT_EQ(run.status, 0) << run.err << run.log;
    KeepShot(dir / "autoplay.png", "autoplay-next-round");
    const auto after = DataManager::ReadDataFromLocal(dir / "data/ReadMe.json");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->CurRound, 2) << run.log;
}

}  // namespace
}  // namespace windowtest
