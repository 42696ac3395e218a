#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/DataManager.h"
#include "tests/unit/engine/TempDir.h"
#include "tests/window/PanelSave.h"
#include "tests/window/WindowRun.h"

namespace windowtest {
namespace {

// Window positions of the 540x960 window (the 1080x1920 design at half size).
constexpr int kTapX = 270, kTapY = 888, kLeftX = 42, kArrowY = 880;
// The chat list below the page title.
constexpr int kChatX0 = 16, kChatY0 = 196, kChatX1 = 524, kChatY1 = 790;

// The opening of a new game in each of the five languages (the language of the saved record),
// tapped through for a few seconds and turned back to the chat; one screenshot of the chat page per language, kept in
// window-shots/ beside the test.
TEST(ChatLanguagesShotTest, TheChatPageIsDrawnInEachLanguage) {
    if (!HaveXvfb())
        GTEST_SKIP() << "xvfb-run is not installed (Debian packages xvfb and xauth)";
    namespace fs = std::filesystem;
    struct Language {
        PlatLanguage id;
        const char* name;
    };
    const Language languages[] = {{PlatLanguage::zh_CN, "zh-CN"}, {PlatLanguage::zh_TW, "zh-TW"},
                                  {PlatLanguage::en, "en"}, {PlatLanguage::ja, "ja"}, {PlatLanguage::ko, "ko"}};
    std::string script;
    for (double at = 2.0; at < 9.0; at += 0.25)
        script += std::to_string(at) + " click " + std::to_string(kTapX) + " " + std::to_string(kTapY) + "\n";
    // The story has turned to the view page meanwhile: back to the chat.
    script += "9.2 click " + std::to_string(kLeftX) + " " + std::to_string(kArrowY) + "\n";
    std::vector<sdlbackend::RgbaImage> images;
    for (const Language& language : languages) {
        SCOPED_TRACE(language.name);
        TempDir dir;
        PlayerData saved = PanelSave(static_cast<int>(language.id));
        WriteSave(dir.path(), saved);
        const std::string shot = dir / "chat.png";
        const WindowRun run =
            RunWindow(dir.path(), script + "10.0 screenshot " + shot + "\n", {"--fast", "--seconds", "10.5"});
        ASSERT_EQ(run.status, 0) << run.err << run.log;
        images.push_back(KeepShot(shot, "chat-" + std::string(language.name)));
        ASSERT_EQ(images.back().width, 540);
        EXPECT_GT(TextShare(images.back(), kChatX0, kChatY0, kChatX1, kChatY1), 0.003) << "the chat is not blank";
        const auto after = DataManager::ReadDataFromLocal(dir / "data/ReadMe.json");
        ASSERT_TRUE(after);
        EXPECT_EQ(after->Language, static_cast<int>(language.id));
    }
    // Every language draws its chat differently from every other one.
    for (std::size_t a = 0; a < images.size(); ++a)
        for (std::size_t b = a + 1; b < images.size(); ++b)
            EXPECT_GT(DifferingFraction(images[a], images[b], 24, kChatX0, kChatY0, kChatX1, kChatY1), 0.005)
                << languages[a].name << " and " << languages[b].name;
}

}  // namespace
}  // namespace windowtest
