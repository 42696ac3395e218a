#include "services/ShareCtrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/Clock.h"
#include "engine/base/Folders.h"
#include "tests/unit/engine/TempDir.h"

namespace {

namespace fs = std::filesystem;

class ShareCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        engine::SetTime(&clock);
        engine::SetAppFolders(&folders);
        Share().OnShared = [this](bool shared, const std::string& message) {
            outcomes.push_back(shared);
            messages.push_back(message);
        };
    }
    void TearDown() override {
        ShareCtrl::SetScreenCapture(nullptr);
        SingletonRegistry::ResetAll();
        engine::SetAppFolders(nullptr);
        engine::SetTime(nullptr);
    }
    static ShareCtrl& Share() { return ShareCtrl::Instance(); }
    void Do(ShareType type = ShareType::ScreemShare) {
        Share().Do_Share([this] { ++succeeded; }, [this] { ++cancelled; }, type);
    }
    static std::vector<fs::path> Files(const fs::path& dir) {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(dir)) files.push_back(e.path());
        std::sort(files.begin(), files.end());
        return files;
    }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    TempDir temp;
    engine::FixedFolders folders{temp.path(), temp.path()};
    engine::ManualClock clock{1767225600.0, 0.0};
    std::vector<bool> outcomes;
    std::vector<std::string> messages;
    int succeeded = 0, cancelled = 0;
};

TEST_F(ShareCtrlTest, AScreenShareSavesTheScreenshotAndTheTextAndSaysWhere) {
    std::string asked;
    ShareCtrl::SetScreenCapture([&](const std::string& path, ShareCtrl::CaptureDone done) {
        asked = path;
        std::ofstream(path) << "png";
        done(true, "");
    });
    Share().share_text = "I reached the fifth star";
    Do();
    const fs::path dir = fs::path(temp.path()) / "shares";
    const auto files = Files(dir);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].extension(), ".png");
    EXPECT_EQ(files[0].string(), asked);
    EXPECT_EQ(files[1].extension(), ".txt");
    EXPECT_EQ(files[0].stem(), files[1].stem());
    EXPECT_EQ(Read(files[1]).rfind("I reached the fifth star\n", 0), 0u);
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(cancelled, 0);
    ASSERT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_NE(messages[0].find(files[0].string()), std::string::npos);
    EXPECT_NE(messages[0].find(files[1].string()), std::string::npos);
    Do();
    EXPECT_EQ(Files(dir).size(), 4u) << "a second share does not overwrite the first";
}

TEST_F(ShareCtrlTest, FailuresCancelWithAMessageNamingWhatFailed) {
    struct Case {
        const char* what;
        bool blockFolder;
        bool captureFails;
        const char* named;
    };
    const Case cases[] = {
        {"a file where the folder should be", true, false, "cannot be made"},
        {"the screenshot fails", false, true, "the screenshot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = fs::path(temp.path()) / c.what;
        if (c.blockFolder)
            std::ofstream(dir) << "in the way";
        Share().folder = dir.string();
        ShareCtrl::SetScreenCapture([&](const std::string&, ShareCtrl::CaptureDone done) {
            done(!c.captureFails, "read-back failed");
        });
        outcomes.clear();
        messages.clear();
        succeeded = cancelled = 0;
        Do();
        EXPECT_EQ(succeeded, 0);
        EXPECT_EQ(cancelled, 1);
        ASSERT_EQ(outcomes, std::vector<bool>{false});
        EXPECT_NE(messages[0].find(c.named), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find(dir.string()), std::string::npos) << messages[0];
    }
}

TEST_F(ShareCtrlTest, WithoutAWindowOnlyTheTextIsSaved) {
    Share().img_path = "Share/Person_3";
    Do(ShareType::StarChildShare);
    const auto files = Files(fs::path(temp.path()) / "shares");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(Read(files[0]).find("Share/Person_3"), std::string::npos);
    EXPECT_EQ(succeeded, 1);
    EXPECT_NE(messages[0].find("no screenshot"), std::string::npos);
}

}  // namespace
