#include "services/ConsentFlow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AntiServer.h"
#include "OnlineFixture.h"
#include "engine/base/Log.h"
#include "services/AntiAddiction.h"
#include "services/AntiAddictionRules.h"

namespace {

constexpr const char* kName = "张三";
constexpr const char* kId = "11010519491231002X";

class ConsentFlowTest : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        UseServer(server.Url());
    }
    // Starts the kit with a counter as the enter-game action.
    void Start() {
        KoruManager& koru = KoruManager::Instance();
        koru.EnterGameAction = [this] { ++entered; };
        koru.Init(&view);
    }
    // A device that already verified with `birthday`.
    void Verified(const std::string& birthday) {
        prefs.SetInt("agreePrivacy", 1);
        prefs.SetInt("doAntiAddiction", 1);
        prefs.SetString("birthday", birthday);
    }
    bool KeyArrived() {
        return Until([] { return AntiManager::Instance().hasGetPubkey; });
    }
    // Agrees, waits for the server's key and confirms the panel with `name` and `id`.
    void AgreeAndVerify(const std::string& name = kName, const std::string& id = kId) {
        Start();
        KoruManager::Instance().OnPrivacyAgree();
        ASSERT_TRUE(KeyArrived());
        AntiManager::Instance().OnConfirm(true, name, id);
        ASSERT_TRUE(Until([this] { return view.Saw("loaded"); })) << "no verification reply";
    }

    AntiServer server;
    RecordingView view;
    int entered = 0;
};

TEST_F(ConsentFlowTest, TheFirstRejectionExplainsAndTheSecondClosesTheApp) {
    Start();
    EXPECT_EQ(view.events, (std::vector<std::string>{"privacy"}));
    KoruManager::Instance().OnPrivacyReject();
    EXPECT_EQ(view.events.back(), std::string("privacy msg ") + MsgConst::ANTI_AGREE_CONTINUE);
    KoruManager::Instance().OnPrivacyReject();
    EXPECT_EQ(view.events.back(), "close app");
    EXPECT_FALSE(prefs.HasKey("agreePrivacy"));
    EXPECT_EQ(entered, 0);
    EXPECT_EQ(server.keyRequests, 0);
}

TEST_F(ConsentFlowTest, ANewPlayerAgreesVerifiesWithTheServerAndEnters) {
    AgreeAndVerify();
    EXPECT_EQ(prefs.GetInt("agreePrivacy"), 1);
    EXPECT_EQ(server.lastUid, prefs.GetString("openid"));
    EXPECT_EQ(server.lastUid.size(), 16u);
    // The server opened what it got with its private key.
    EXPECT_EQ(server.name, kName);
    EXPECT_EQ(server.idCard, kId);
    EXPECT_EQ(server.wrapKey.size(), 5u);
    EXPECT_EQ(server.verifyBody.find(kId), std::string::npos) << "the number travels enciphered";
    EXPECT_EQ(server.verifyBody.find(kName), std::string::npos);
    EXPECT_EQ(server.verifyBody.rfind("{\"idCardNo\":", 0), 0u) << server.verifyBody;
    EXPECT_NE(server.verifyBody.find("\"encryptkey\""), std::string::npos);
    EXPECT_EQ(prefs.GetInt("doAntiAddiction"), 1);
    EXPECT_EQ(prefs.GetString("birthday"), "19491231");
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(view.Saw("destroy anti"));
    EXPECT_EQ(view.events, (std::vector<std::string>{"privacy", "close privacy", "anti", "loading", "loaded",
                                                     "destroy anti"}));
}

TEST_F(ConsentFlowTest, VerificationRepliesShowTheirMessages) {
    struct Case {
        const char* name;
        std::function<void(AntiServer&)> setup;
        const char* message;  // nullptr: no message at all
    };
    const Case cases[] = {
        {"code 400", [](AntiServer& s) { s.code = 400; }, MsgConst::ANTI_DATA_FORMATERROT},
        {"code 502", [](AntiServer& s) { s.code = 502; }, MsgConst::ANTI_DATA_FORMATERROT},
        {"code 500", [](AntiServer& s) { s.code = 500; }, MsgConst::ANTI_SERVER_ERROR},
        {"another person", [](AntiServer& s) { s.expectedId = "440524188001010014"; }, MsgConst::ANTI_DATA_NOTMATCH},
        {"code 302", [](AntiServer& s) { s.code = 302; }, MsgConst::ANTI_UNKNOWN_ERROR},
        {"born after the server's time", [](AntiServer& s) { s.birthday = "20300101"; }, MsgConst::ANTI_DATA_ERROR},
        {"no birthday", [](AntiServer& s) { s.birthday = "1949"; }, MsgConst::ANTI_DATA_ERROR},
        {"not JSON", [](AntiServer& s) { s.reply = "<html>busy</html>"; }, MsgConst::ANTI_UNKNOWN_ERROR},
        {"truncated JSON", [](AntiServer& s) { s.reply = "{\"code\":\"200\",\"data\":{\"birth"; },
         MsgConst::ANTI_UNKNOWN_ERROR},
        {"code of the wrong kind", [](AntiServer& s) { s.reply = "{\"code\":[200]}"; }, MsgConst::ANTI_UNKNOWN_ERROR},
        {"data of the wrong kind",
         [](AntiServer& s) { s.reply = "{\"code\":200,\"data\":[\"19491231\"]}"; }, MsgConst::ANTI_DATA_ERROR},
        {"a huge time", [](AntiServer& s) { s.reply = "{\"code\":200,\"data\":{\"birthday\":\"19491231\",\"time\":1e300}}"; },
         MsgConst::ANTI_DATA_ERROR},
        {"no code", [](AntiServer& s) { s.reply = "{\"msg\":\"ok\"}"; }, nullptr},
        {"HTTP 503", [](AntiServer& s) { s.status = 503; }, MsgConst::ANTI_UNKNOWN_ERROR},
        {"over-size", [](AntiServer& s) { s.reply = "{\"pad\":\"" + std::string(3 << 20, 'x') + "\"}"; },
         MsgConst::ANTI_UNKNOWN_ERROR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SingletonRegistry::ResetAll();
        prefs.DeleteAll();
        view.events.clear();
        server.Reset();
        AntiServer& s = server;
        Start();
        KoruManager::Instance().OnPrivacyAgree();
        ASSERT_TRUE(KeyArrived());
        c.setup(s);
        AntiManager::Instance().OnConfirm(true, kName, kId);
        ASSERT_TRUE(Until([this] { return view.Saw("loaded"); }));
        engine::MainThread().Drain();
        const std::string last = view.events.back();
        if (c.message)
            EXPECT_EQ(last, std::string("msg ") + c.message);
        else
            EXPECT_EQ(last, "loaded");
        EXPECT_EQ(entered, 0);
        EXPECT_NE(prefs.GetInt("doAntiAddiction"), 1);
    }
}

}  // namespace
