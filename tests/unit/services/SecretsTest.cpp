/*
 * Runs privacy consent, identity verification and a content review against two local servers, with
 * preferences and log written to a temporary folder, then searches everything written for the
 * secrets used. The flow comes first, then the preferences are saved and the log closed, and last
 * the folder and the captured log lines are joined into one text. Each secret must be absent from
 * that text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AntiServer.h"
#include "OnlineFixture.h"
#include "ReviewServer.h"
#include "engine/base/Log.h"
#include "services/AntiAddiction.h"
#include "services/ConsentFlow.h"
#include "services/ContentReview.h"
#include "services/HttpClient.h"
#include "tests/unit/engine/TempDir.h"

namespace {

// A whole verification and a review with the preferences and the log in files:
// afterwards neither the data folder nor any log line holds the identity, the
// per-request key or the service keys.
TEST_F(OnlineFixture, NoIdentityOrKeyReachesTheLogOrTheDataFolder) {
    TempDir data;
    engine::FilePrefs filePrefs(data / "prefs.txt");
    // Replaces the fixture's in-memory preferences, so that stored values end up in a file the
    // search can read.
    engine::SetPreferences(&filePrefs);
    ASSERT_TRUE(engine::Log::OpenFile(data / "starfold.log"));
    std::vector<std::string> lines;
    const int sink =
        engine::Log::AddSink([&lines](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });

    AntiServer anti;
    ReviewServer review;
    ServiceSettings settings = Services();
    settings.antiHost = anti.Url();
    settings.reviewHost = review.local.Url();
    settings.reviewAccessKey = kAk;
    settings.reviewSecretKey = kSk;
    SetServices(settings);

    RecordingView view;
    KoruManager::Instance().Init(&view);
    KoruManager::Instance().OnPrivacyAgree();
    // The confirmation waits until the public key has arrived.
    ASSERT_TRUE(Until([] { return AntiManager::Instance().hasGetPubkey; }));
    AntiManager::Instance().OnConfirm(true, anti.expectedName, anti.expectedId);
    ASSERT_TRUE(Until([&view] { return view.Saw("destroy anti"); }));
    // A failing verification logs too.
    anti.code = 501;
    AntiManager::Instance().OnConfirm(true, anti.expectedName, anti.expectedId);
    // Compares the last event, so the wait ends when the mismatch message is the newest thing
    // shown.
    ASSERT_TRUE(
        Until([&view] { return view.events.back() == std::string("msg ") + MsgConst::ANTI_DATA_NOTMATCH; }));
    std::optional<bool> verdict;
    ContentSecurityTool::Instance().CheckContent("星辰号", [&verdict](bool pass) { verdict = pass; });
    ASSERT_TRUE(Until([&verdict] { return verdict.has_value(); }));
    ASSERT_TRUE(filePrefs.Save());
    engine::Log::RemoveSink(sink);
    engine::Log::CloseFile();
    // filePrefs is a local of this test, so the fixture's own preferences go back in before it is
    // destroyed.
    engine::SetPreferences(&prefs);

    // An empty key would be found at the start of any text, so the search below needs a real one.
    ASSERT_EQ(anti.wrapKey.size(), 5u);
    ASSERT_EQ(filePrefs.GetString("birthday"), "19491231") << "the flow ran to its end";
    // The stored birthday 19491231 is allowed: it does not contain the longer fragment 1101051949.
    const std::string secrets[] = {anti.expectedId, "1101051949", anti.expectedName, kSk, anti.wrapKey};
    std::string everything;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path())) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        everything += entry.path().string() + "\n" + text.str() + "\n";
    }
    for (const std::string& line : lines) everything += line + "\n";
    // Proves the search has something to look through; an empty text would pass it without showing
    // anything.
    ASSERT_NE(everything.find("anti-addiction"), std::string::npos) << "the log was written";
    for (const std::string& secret : secrets)
        EXPECT_EQ(everything.find(secret), std::string::npos) << "found \"" << secret << "\" in:\n"
                                                              << everything;
}

}  // namespace
