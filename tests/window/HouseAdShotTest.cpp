#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "game/DataManager.h"
#include "tests/unit/engine/TempDir.h"
#include "tests/window/PanelSave.h"
#include "tests/window/WindowRun.h"

namespace windowtest {
namespace {

// Window positions of the 540x960 window (the 1080x1920 design at half size).
constexpr std::pair<int, int> kRight{498, 880}, kAdvClick{96, 390}, kAdvPlay{376, 637}, kCardClose{270, 844};

// The multiplier offer played through the house network: the sponsor card covers the
// window, offers its close after the wait, pays nothing when closed then, and grants the
// multiplier when a second card is watched to the end. The shots are kept in
// window-shots/ beside the test.
TEST(HouseAdShotTest, TheSponsorCardCoversTheWindowAndPaysOnlyWhenWatchedToTheEnd) {
    if (!HaveXvfb())
        GTEST_SKIP() << "xvfb-run is not installed (Debian packages xvfb and xauth)";
    TempDir dir;
    namespace fs = std::filesystem;
    PlayerData saved = PanelSave(2);
    saved.PageCount = 2;
    saved.IsShowAdvMul = true;
    saved.IsFirstClickAdvMult = false;
    WriteSave(dir.path(), saved);

    auto at = [](double t) { return std::to_string(t) + " "; };
    auto click = [&](double t, std::pair<int, int> p) {
        return at(t) + "click " + std::to_string(p.first) + " " + std::to_string(p.second) + "\n";
    };
    auto shot = [&](double t, const char* name) { return at(t) + "screenshot " + (dir / name) + ".png\n"; };
    const std::string script = click(3, kRight) + click(4, kAdvClick) + shot(4.8, "offer") +
                               click(5, kAdvPlay) + shot(6.5, "house-ad-card") + shot(12.5, "house-ad-closable") +
                               click(13, kCardClose) + shot(14, "house-ad-closed") + click(15, kAdvPlay) +
                               shot(33, "house-ad-rewarded");
    const WindowRun run = RunWindow(dir.path(), script, {"--fast", "--seconds", "35", "--ads", "house"});
    ASSERT_EQ(run.status, 0) << run.err << run.log;

    const auto offer = KeepShot(dir / "offer.png", "offer");
    const auto card = KeepShot(dir / "house-ad-card.png", "house-ad-card");
    const auto closable = KeepShot(dir / "house-ad-closable.png", "house-ad-closable");
    const auto closed = KeepShot(dir / "house-ad-closed.png", "house-ad-closed");
    KeepShot(dir / "house-ad-rewarded.png", "house-ad-rewarded");
    EXPECT_GT(DifferingFraction(offer, card, 24), 0.1) << "the card covers the window";
    // The close button's band (the bottom of the card) changes once the card may close.
    EXPECT_GT(DifferingFraction(card, closable, 24, 140, 810, 400, 880), 0.05);
    EXPECT_LT(DifferingFraction(offer, closed, 24), 0.05) << "closing returns to the offer";

    const auto after = DataManager::ReadDataFromLocal(dir / "data/ReadMe.json");
    ASSERT_TRUE(after);
    EXPECT_FLOAT_EQ(after->ADVMultiple, 2.0f) << "only the card watched to the end granted";
    EXPECT_EQ(after->CurMultAdvNum, saved.CurMultAdvNum - 1);
}

}  // namespace
}  // namespace windowtest
