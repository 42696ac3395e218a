/*
 * Tests sharing as a save to a folder: a share may write a picture, a screenshot and a text file,
 * then reports through the success or cancel callback and through OnShared. The screenshot and
 * picture writers are replaced by lambdas that create small files or fail on purpose. Each test
 * then compares the files on disk with the callbacks and with the message for the player.
 */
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

// Collects what a share reports: the two counters come from the callbacks given to Do_Share, and
// the two lists from OnShared, one entry per call.
class ShareCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the first Share() call, because OnShared is set on the instance in use from
        // then on.
        SingletonRegistry::ResetAll();
        engine::SetTime(&clock);
        engine::SetAppFolders(&folders);
        Share().OnShared = [this](bool shared, const std::string& message) {
            outcomes.push_back(shared);
            messages.push_back(message);
        };
    }
    void TearDown() override {
        // The hooks are static and hold lambdas that refer to a test's local variables, so they
        // must be gone before the next test.
        ShareCtrl::SetScreenCapture(nullptr);
        ShareCtrl::SetPictureWriter(nullptr);
        SingletonRegistry::ResetAll();
        engine::SetAppFolders(nullptr);
        engine::SetTime(nullptr);
    }
    static ShareCtrl& Share() { return ShareCtrl::Instance(); }
    void Do(ShareType type = ShareType::ScreemShare) {
        Share().Do_Share([this] { ++succeeded; }, [this] { ++cancelled; }, type);
    }
    // A directory iterator gives no fixed order. Sorting makes the order predictable: with equal
    // stems, .png comes before .txt.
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
    // Midnight UTC on 1 January 2026. The tests do not advance it, so shares made in one test see
    // the same time.
    engine::ManualClock clock{1767225600.0, 0.0};
    std::vector<bool> outcomes;
    std::vector<std::string> messages;
    int succeeded = 0, cancelled = 0;
};

TEST_F(ShareCtrlTest, AScreenShareSavesTheScreenshotAndTheTextAndSaysWhere) {
    std::string asked;
    // Writes a file where the share asked for it and reports success at once, inside the call.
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
    // The same stem shows that the two files belong to one share.
    EXPECT_EQ(files[0].stem(), files[1].stem());
    // A match at position 0 means the file starts with the shared text; more may follow it.
    EXPECT_EQ(Read(files[1]).rfind("I reached the fifth star\n", 0), 0u);
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(cancelled, 0);
    ASSERT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_NE(messages[0].find(files[0].string()), std::string::npos);
    EXPECT_NE(messages[0].find(files[1].string()), std::string::npos);
    // The clock has not moved, so the time alone cannot keep the second pair of names apart from
    // the first.
    Do();
    EXPECT_EQ(Files(dir).size(), 4u) << "a second share does not overwrite the first";
}

// Each case breaks one step and leaves the other working, so the message must name the step that
// failed and the folder as well. A failure calls the cancel callback once and success not at all.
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
        // An ordinary file takes the folder's name, so a folder cannot be created there.
        if (c.blockFolder)
            std::ofstream(dir) << "in the way";
        Share().folder = dir.string();
        ShareCtrl::SetScreenCapture([&](const std::string&, ShareCtrl::CaptureDone done) {
            done(!c.captureFails, "read-back failed");
        });
        // Share() is the same instance in both cases, so the results of the previous case are
        // cleared first.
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

// No screen capture is set here. The share still succeeds with one text file, which holds the
// picture's address, and the message says that the screenshot is missing.
TEST_F(ShareCtrlTest, WithoutAWindowOnlyTheTextIsSaved) {
    Share().img_path = "Share/Person_3";
    Do(ShareType::StarChildShare);
    const auto files = Files(fs::path(temp.path()) / "shares");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(Read(files[0]).find("Share/Person_3"), std::string::npos);
    EXPECT_EQ(succeeded, 1);
    EXPECT_NE(messages[0].find("no screenshot"), std::string::npos);
}

// With a window, the share of a picture saves the picture itself beside the screenshot;
// a screen share saves none, and a picture that cannot be drawn cancels the share.
TEST_F(ShareCtrlTest, ASharedPictureIsSavedItselfBesideTheScreenshot) {
    // One row per combination of share type and address. The third row has an address but is a
    // screen share, and the fourth has the right type but no address, so neither asks for a
    // picture.
    struct Case {
        ShareType type;
        const char* address;
        bool drawable;
        std::size_t pictures;  // files the writer was asked for
        bool shared;
    };
    const Case cases[] = {
        {ShareType::StarChildShare, "ui://MainPackage/Icon_Collect_3", true, 1, true},
        {ShareType::IMG, "ui://MainPackage/Icon_Collect_3", true, 1, true},
        {ShareType::ScreemShare, "ui://MainPackage/Icon_Collect_3", true, 0, true},
        {ShareType::StarChildShare, "", true, 0, true},
        {ShareType::StarChildShare, "ui://MainPackage/Nothing", false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " " + c.address);
        // The position in the table gives every case its own folder, case0 to case4, so the file
        // counts do not mix.
        const fs::path dir = fs::path(temp.path()) / ("case" + std::to_string(&c - cases));
        Share().folder = dir.string();
        Share().img_path = c.address;
        std::vector<std::string> asked;
        // Notes the request before deciding whether it fails, so the undrawable picture still
        // counts as one request.
        ShareCtrl::SetPictureWriter([&](const std::string& address, const std::string& path, std::string* error) {
            asked.push_back(path);
            EXPECT_EQ(address, c.address);
            if (!c.drawable) {
                *error = "no image there";
                return false;
            }
            std::ofstream(path) << "picture";
            return true;
        });
        int captures = 0;
        std::string screenshot;
        ShareCtrl::SetScreenCapture([&](const std::string& path, ShareCtrl::CaptureDone done) {
            ++captures;
            screenshot = path;
            std::ofstream(path) << "png";
            done(true, "");
        });
        outcomes.clear();
        messages.clear();
        succeeded = cancelled = 0;
        Do(c.type);
        ASSERT_EQ(asked.size(), c.pictures);
        ASSERT_EQ(outcomes, std::vector<bool>{c.shared});
        EXPECT_EQ(succeeded, c.shared ? 1 : 0);
        EXPECT_EQ(cancelled, c.shared ? 0 : 1);
        const auto files = Files(dir);
        // The picture is written before the screenshot is taken, so when it fails no capture is
        // requested. The message carries both the writer's error and the address.
        if (!c.shared) {
            EXPECT_EQ(captures, 0);
            EXPECT_NE(messages[0].find("no image there"), std::string::npos) << messages[0];
            EXPECT_NE(messages[0].find(c.address), std::string::npos) << messages[0];
            continue;
        }
        EXPECT_EQ(captures, 1);
        // Screenshot and text make two files, and a picture makes three.
        EXPECT_EQ(files.size(), 2 + c.pictures);
        if (c.pictures == 1) {
            EXPECT_TRUE(fs::exists(asked[0]));
            EXPECT_NE(asked[0], screenshot) << "the picture does not take the screenshot's file";
            EXPECT_NE(messages[0].find(asked[0]), std::string::npos) << "the player is told where: " << messages[0];
        }
    }
}

}  // namespace
