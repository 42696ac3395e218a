/*
 * Tests the text review against a local ReviewServer: the signed request, the reading of the
 * verdict and the rule that a text passes when no verdict can be had. SetUp supplies the address
 * and the credentials, and cases that need a fault change a copy of those settings or the server's
 * answer. Review turns the asynchronous callback into a return value, so most checks are a single
 * comparison. The HMAC function is tested by itself at the end, with fixed results.
 */
#include "services/ContentReview.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "OnlineFixture.h"
#include "ReviewServer.h"

namespace {

class ContentReviewTest : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        ServiceSettings settings = Services();
        settings.reviewHost = server.local.Url();
        settings.reviewAccessKey = kAk;
        settings.reviewSecretKey = kSk;
        settings.reviewAppId = "123456";
        SetServices(settings);
    }
    // The verdict for `text`; nothing when none came.
    std::optional<bool> Review(const std::string& text) {
        std::optional<bool> verdict;
        ContentSecurityTool::Instance().CheckContent(text, [&verdict](bool pass) { verdict = pass; });
        EXPECT_FALSE(verdict) << "the verdict arrives in a later frame";
        // The result of the wait is not checked: after a timeout the verdict stays empty, which
        // equals neither true nor false in the callers.
        Until([&verdict] { return verdict.has_value(); });
        return verdict;
    }

    ReviewServer server;
};

TEST_F(ContentReviewTest, TheSignedRequestCarriesTheTextAndTheVerdictFollowsTheMatches) {
    EXPECT_EQ(Review("星辰号"), true);
    EXPECT_EQ(server.content, "星辰号") << "the service read the text back from the escapes";
    EXPECT_EQ(server.type, "application/json");
    EXPECT_EQ(server.body.find_first_of("\x80\xff"), std::string::npos) << "an ASCII body: " << server.body;
    EXPECT_EQ(server.body.rfind(
                  "{\"app_id\":\"123456\",\"appid_src\":0,\"scene_type\":1204,\"cc_type\":1,\"msg_id\":", 0),
              0u)
        << server.body;
    const std::string ts = std::to_string(static_cast<int64_t>(clock.UtcSeconds()));
    EXPECT_NE(server.body.find("\"send_ts_sec\":" + ts), std::string::npos);
    EXPECT_EQ(server.auth.rfind(std::string("auth-v1/") + kAk + "/" + ts + "/5/", 0), 0u) << server.auth;
    // With a ten-digit timestamp this is 8 + 32 + 1 + 10 + 3 + 64 = 118: the prefix, the access
    // key, a slash, the time, "/5/" and the 64 hex digits of a SHA-256 signature.
    EXPECT_EQ(server.auth.size(), std::string("auth-v1/").size() + 32 + 1 + ts.size() + 3 + 64);
    // The match sits in the second detail, so a reader that stopped after the first would let the
    // text pass.
    EXPECT_EQ(Review("我的坏词号"), false) << "the second detail has a match";
    EXPECT_EQ(server.requests, 2);
}

TEST_F(ContentReviewTest, WithoutAVerdictTheTextPasses) {
    struct Case {
        const char* name;
        std::function<void(ReviewServer&, ServiceSettings&)> setup;
    };
    // The faults lie on either side, which is why a setup gets both the server and the settings.
    // The over-size reply is 2 << 20, or 2097152, opening brackets.
    const Case cases[] = {
        {"HTTP 500", [](ReviewServer& s, ServiceSettings&) { s.status = 500; }},
        {"a wrong secret key",
         [](ReviewServer&, ServiceSettings& c) { c.reviewSecretKey = "00000000000000000000000000000000"; }},
        {"not JSON", [](ReviewServer& s, ServiceSettings&) { s.reply = "<html>"; }},
        {"no review details",
         [](ReviewServer& s, ServiceSettings&) { s.reply = "{\"data\":{\"result\":{}}}"; }},
        {"details of the wrong kind",
         [](ReviewServer& s, ServiceSettings&) {
             // The array is where it should be, but its entry is a number and not an object.
             s.reply = "{\"data\":{\"result\":{\"review_details\":[7]}}}";
         }},
        {"over-size", [](ReviewServer& s, ServiceSettings&) { s.reply = std::string(2 << 20, '['); }},
        {"refused",
         [](ReviewServer&, ServiceSettings& c) {
             c.reviewHost = "http://127.0.0.1:" + std::to_string(ClosedPort());
         }},
        {"no address", [](ReviewServer&, ServiceSettings& c) { c.reviewHost.clear(); }},
    };
    const ServiceSettings original = Services();
    for (const Case& c : cases) {
        // Starts again from the good settings, so a fault from one row does not reach the next.
        ServiceSettings settings = original;
        server.status = 200;
        server.reply.reset();
        c.setup(server, settings);
        SetServices(settings);
        // A working service rejects this text, as the first test shows, so true can only come from
        // the missing verdict.
        EXPECT_EQ(Review("我的坏词号"), true) << c.name;
    }
}

// There is room for one callback only. Both requests still finish, so the second callback runs
// twice and the first one not at all.
TEST_F(ContentReviewTest, ANewCheckTakesOverTheCallbackOfOneInFlight) {
    std::vector<std::pair<int, bool>> verdicts;
    ContentSecurityTool::Instance().CheckContent("星辰号",
                                                 [&](bool pass) { verdicts.emplace_back(1, pass); });
    ContentSecurityTool::Instance().CheckContent("坏词", [&](bool pass) { verdicts.emplace_back(2, pass); });
    ASSERT_TRUE(Until([&] { return verdicts.size() == 2; }));
    EXPECT_EQ(verdicts[0].first, 2);
    EXPECT_EQ(verdicts[1].first, 2);
}

// The key comes first and the message second. An empty message is valid input and still gives 64
// digits.
TEST(Sha256HMACTest, GivesLowerCaseHex) {
    EXPECT_EQ(Sha256HMAC::Encrypt("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(Sha256HMAC::Encrypt("key", ""),
              "5d5d139563c95b5967b9bd9a8c9b233a9dedb45072794cd232dc1b74832607d0");
}

}  // namespace
