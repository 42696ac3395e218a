/*
 * Plays the privacy agreement, the identity check and the play-time check end to end: KoruManager
 * and AntiManager send real HTTP requests to a local AntiServer, and a RecordingView writes down
 * as short strings what the screens were told. Preferences carry the state from one start to the
 * next, and agreePrivacy, doAntiAddiction and birthday decide where a start begins. Replies come
 * back asynchronously, so the tests wait with Until before they read events or counters. A test
 * that starts the flow more than once resets the singletons and clears the events in between,
 * because SetUp runs only once per test.
 */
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
#include "services/HttpClient.h"

namespace {

// Written in Chinese characters because the panel refuses a Latin name: "Zhang" with this same
// number ends in ANTI_NAME_ERROR.
constexpr const char* kName = "张三";
// Digits 7 to 14 hold the birthday, 19491231, which the server reply must match later on. The
// check digit works out: the weighted sum of the first 17 digits is 167, 167 mod 11 is 2, and
// remainder 2 is written X.
constexpr const char* kId = "11010519491231002X";

class ConsentFlowTest : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        // Has to happen before Start, since a device that already verified sends its time request
        // as a result of Init.
        UseServer(server.Url());
    }
    // Starts the kit with a counter as the enter-game action.
    void Start() {
        KoruManager& koru = KoruManager::Instance();
        // Set before Init because Init itself runs the action for a verified device; set later,
        // that one call would be missed.
        koru.EnterGameAction = [this] { ++entered; };
        koru.Init(&view);
    }
    // A device that already verified with `birthday`.
    void Verified(const std::string& birthday) {
        prefs.SetInt("agreePrivacy", 1);
        prefs.SetInt("doAntiAddiction", 1);
        // Year, month and day without separators, the same form the flow stores after a successful
        // verification.
        prefs.SetString("birthday", birthday);
    }
    bool KeyArrived() {
        return Until([] { return AntiManager::Instance().hasGetPubkey; });
    }
    // Agrees, waits for the server's key and confirms the panel with `name` and `id`.
    void AgreeAndVerify(const std::string& name = kName, const std::string& id = kId) {
        Start();
        KoruManager::Instance().OnPrivacyAgree();
        // A failed ASSERT leaves only this helper. The calling test goes on, so its own
        // expectations will fail as well.
        ASSERT_TRUE(KeyArrived());
        AntiManager::Instance().OnConfirm(true, name, id);
        // "loaded" is recorded when the reply has been dealt with, whether it was good or bad, so
        // this wait also ends for a refused verification.
        ASSERT_TRUE(Until([this] { return view.Saw("loaded"); })) << "no verification reply";
    }

    // GoogleTest builds a new fixture for each test, so the server, the events and the entered
    // count start fresh there. Within one test they carry over from case to case unless the loop
    // resets them.
    AntiServer server;
    RecordingView view;
    int entered = 0;
};

// The first refusal only adds a message to the open panel and the second asks the view to close
// the app. Neither stores agreePrivacy, so the next start asks again, and the server hears nothing
// before the player agrees.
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
    // The uid the server sees is the openid kept in the preferences, so it has to be stored by the
    // time the verification is sent.
    EXPECT_EQ(server.lastUid, prefs.GetString("openid"));
    EXPECT_EQ(server.lastUid.size(), 16u);
    // The server opened what it got with its private key.
    EXPECT_EQ(server.name, kName);
    EXPECT_EQ(server.idCard, kId);
    EXPECT_EQ(server.wrapKey.size(), 5u);
    EXPECT_EQ(server.verifyBody.find(kId), std::string::npos) << "the number travels enciphered";
    EXPECT_EQ(server.verifyBody.find(kName), std::string::npos);
    // rfind with position 0 can only match at the very start, so a result of 0 means the body
    // begins with this field. This pins the order of the fields as well as their presence.
    EXPECT_EQ(server.verifyBody.rfind("{\"idCardNo\":", 0), 0u) << server.verifyBody;
    EXPECT_NE(server.verifyBody.find("\"encryptkey\""), std::string::npos);
    EXPECT_EQ(prefs.GetInt("doAntiAddiction"), 1);
    EXPECT_EQ(prefs.GetString("birthday"), "19491231");
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(view.Saw("destroy anti"));
    // Comparing the whole list also shows that no message appeared on the way and that loading
    // ended before the panel was destroyed.
    EXPECT_EQ(view.events, (std::vector<std::string>{"privacy", "close privacy", "anti", "loading", "loaded",
                                                     "destroy anti"}));
}

// Whatever goes wrong with the reply, the outcome must be the same apart from the message: loading
// ends, the enter-game action does not run and the device is not marked as verified.
TEST_F(ConsentFlowTest, VerificationRepliesShowTheirMessages) {
    struct Case {
        const char* name;
        std::function<void(AntiServer&)> setup;
        const char* message;  // nullptr: no message at all
    };
    // The rows run from result codes through the person's data and the shape of the JSON to the
    // transport. Code 502 shares its message with 400 while 500 has its own, and a reply without a
    // code ends the loading without a message. The over-size body is padded with 3 << 20, or
    // 3145728, characters.
    const Case cases[] = {
        {"code 400", [](AntiServer& s) { s.code = 400; }, MsgConst::ANTI_DATA_FORMATERROT},
        {"code 502", [](AntiServer& s) { s.code = 502; }, MsgConst::ANTI_DATA_FORMATERROT},
        {"code 500", [](AntiServer& s) { s.code = 500; }, MsgConst::ANTI_SERVER_ERROR},
        {"another person", [](AntiServer& s) { s.expectedId = "440524188001010014"; },
         MsgConst::ANTI_DATA_NOTMATCH},
        {"code 302", [](AntiServer& s) { s.code = 302; }, MsgConst::ANTI_UNKNOWN_ERROR},
        {"born after the server's time", [](AntiServer& s) { s.birthday = "20300101"; },
         MsgConst::ANTI_DATA_ERROR},
        {"no birthday", [](AntiServer& s) { s.birthday = "1949"; }, MsgConst::ANTI_DATA_ERROR},
        {"not JSON", [](AntiServer& s) { s.reply = "<html>busy</html>"; }, MsgConst::ANTI_UNKNOWN_ERROR},
        {"truncated JSON", [](AntiServer& s) { s.reply = "{\"code\":\"200\",\"data\":{\"birth"; },
         MsgConst::ANTI_UNKNOWN_ERROR},
        {"code of the wrong kind", [](AntiServer& s) { s.reply = "{\"code\":[200]}"; },
         MsgConst::ANTI_UNKNOWN_ERROR},
        {"data of the wrong kind", [](AntiServer& s) { s.reply = "{\"code\":200,\"data\":[\"19491231\"]}"; },
         MsgConst::ANTI_DATA_ERROR},
        {"a huge time",
         [](AntiServer& s) {
             // 1e300 is valid JSON but far beyond the largest int64_t, about 9.2e18. Converting it
             // without a range check would be undefined behaviour, so it has to end as a data
             // error.
             s.reply = "{\"code\":200,\"data\":{\"birthday\":\"19491231\",\"time\":1e300}}";
         },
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
        // Without this, the "loaded" of the previous case would satisfy the wait below before the
        // new reply has come.
        view.events.clear();
        server.Reset();
        AntiServer& s = server;
        Start();
        KoruManager::Instance().OnPrivacyAgree();
        ASSERT_TRUE(KeyArrived());
        // Applied only after the key has arrived: a fixed reply answers the key request too, and
        // with no key the verification under test would not be sent.
        c.setup(s);
        AntiManager::Instance().OnConfirm(true, kName, kId);
        ASSERT_TRUE(Until([this] { return view.Saw("loaded"); }));
        // A message, if there is one, is recorded after "loaded", so queued work runs before the
        // last event is read.
        engine::MainThread().Drain();
        const std::string last = view.events.back();
        if (c.message)
            EXPECT_EQ(last, std::string("msg ") + c.message);
        else
            EXPECT_EQ(last, "loaded");
        // The count is not reset between cases, so zero here covers the earlier ones too.
        EXPECT_EQ(entered, 0);
        EXPECT_NE(prefs.GetInt("doAntiAddiction"), 1);
    }
}

TEST_F(ConsentFlowTest, TheConfirmButtonChecksTheEntriesInOrderBeforeAnythingIsSent) {
    struct Case {
        bool ticked;
        const char* name;
        const char* id;
        const char* message;
    };
    // Rows with two faults fix the order of the checks. With both fields empty the number is
    // reported first, and with both wrong the number again comes before the name. The wrong number
    // has the 17 leading digits of kId but ends in 1 instead of X.
    const Case cases[] = {
        {false, kName, kId, MsgConst::ANTI_NEED_AGREE},
        {true, "", "", MsgConst::ANTI_IDCARD_EMPTY},
        {true, "", kId, MsgConst::ANTI_NAME_EMPTY},
        {true, "Zhang", "110105194912310021", MsgConst::ANTI_IDCARD_ERROR},
        {true, "Zhang", kId, MsgConst::ANTI_NAME_ERROR},
    };
    Start();
    KoruManager::Instance().OnPrivacyAgree();
    ASSERT_TRUE(KeyArrived());
    // One panel serves all rows, since a refused entry leaves it open for the next try.
    for (const Case& c : cases) {
        AntiManager::Instance().OnConfirm(c.ticked, c.name, c.id);
        EXPECT_EQ(view.events.back(), std::string("msg ") + c.message) << c.name << " / " << c.id;
    }
    engine::MainThread().Drain();
    EXPECT_EQ(server.verifyRequests, 0);
}

TEST_F(ConsentFlowTest, WithoutAUsableServerKeyNoVerificationIsSent) {
    struct Case {
        const char* name;
        std::function<void(AntiServer&)> setup;
    };
    const Case cases[] = {
        {"\"null\" key", [](AntiServer& s) { s.keyMode = AntiServer::KeyMode::NullKey; }},
        {"no key field", [](AntiServer& s) { s.keyMode = AntiServer::KeyMode::NoKey; }},
        {"not JSON", [](AntiServer& s) { s.reply = "pub-key"; }},
        {"a key that is no key",
         [](AntiServer& s) { s.reply = "{\"pub-key\":\"-----BEGIN PUBLIC KEY-----\"}"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SingletonRegistry::ResetAll();
        view.events.clear();
        server.Reset();
        // With the agreement stored, the start skips the privacy panel and asks for the key at
        // once, so the setup above must already be in place.
        prefs.SetInt("agreePrivacy", 1);
        c.setup(server);
        const int before = server.keyRequests;
        Start();
        // Waits for the request and an idle client instead of hasGetPubkey, which need not be set
        // when the answer holds no usable key.
        ASSERT_TRUE(Until([&] { return server.keyRequests > before && !NetWorkHttp::Instance().IsBusy(); }));
        AntiManager::Instance().OnConfirm(true, kName, kId);
        engine::MainThread().Drain();
        const std::string last = view.events.back();
        // The refusal may come at once or only after loading has begun. Both ways are accepted as
        // long as the last event is the error message.
        if (last == "loading") {
            ASSERT_TRUE(Until([this] { return view.Saw("loaded"); }));
            engine::MainThread().Drain();
        }
        EXPECT_EQ(view.events.back(), std::string("msg ") + MsgConst::ANTI_UNKNOWN_ERROR);
        EXPECT_EQ(entered, 0);
    }
    EXPECT_EQ(server.verifyRequests, 0) << "an unreadable key stops the request before it is sent";
}

TEST_F(ConsentFlowTest, AVerifiedDeviceEntersAtOnceAndIsCheckedAgainstTheServersClock) {
    struct Case {
        const char* birthday;
        int64_t serverTime;
        bool minorMessage;
    };
    // The hours are the plain UTC reading of the seconds: 1749330000 is 157.875 days after the
    // start of 2025, which is June 7 at 21:00. The second row is 1800 seconds earlier, at 20:30.
    // Together they show that the hour open to minors ends at 21:00 sharp, with 21:00 itself
    // already outside.
    const Case cases[] = {
        {"19491231", 1749330000, false},  // an adult, Saturday 21:00
        {"20100101", 1749328200, false},  // a minor, Saturday 20:30
        {"20100101", 1749330000, true},   // a minor, Saturday 21:00
        {"20100101", 1749069000, true},   // a minor, Wednesday 20:30
        {"20100101", 1759350600, false},  // a minor, Wednesday 2025-10-01 20:30, a holiday
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.birthday) + " at " + std::to_string(c.serverTime));
        SingletonRegistry::ResetAll();
        view.events.clear();
        prefs.DeleteAll();
        server.Reset();
        server.serverTime = c.serverTime;
        Verified(c.birthday);
        // The key ends in the year of the server's time, 2025 in each row. With the list in place
        // the October row passes on a Wednesday and no holiday request is needed.
        prefs.SetString("holidays2025", "2025-10-01");
        entered = 0;
        const int timeRequests = server.timeRequests;
        Start();
        // Read without any wait, so the action must have run inside Init and not in answer to a
        // reply.
        EXPECT_EQ(entered, 1) << "enters before the server answers";
        ASSERT_TRUE(
            Until([&] { return server.timeRequests > timeRequests && !NetWorkHttp::Instance().IsBusy(); }));
        EXPECT_EQ(view.Saw("minor"), c.minorMessage);
        EXPECT_EQ(entered, 1) << "the action runs once";
        EXPECT_EQ(server.keyRequests, 0);
    }
    EXPECT_EQ(server.holidayRequests, 0) << "the year's list was stored";
}

TEST_F(ConsentFlowTest, TheYearsHolidaysAreFetchedOnceAndUsedFromTheNextCheckOn) {
    server.serverTime = 1759350600;  // Wednesday 2025-10-01 20:30, a holiday
    Verified("20100101");
    Start();
    ASSERT_TRUE(Until([this] { return !prefs.GetString("holidays2025").empty(); }));
    EXPECT_EQ(prefs.GetString("holidays2025"), server.holidays);
    // The year comes from the server's time, and the list is stored under that same year.
    EXPECT_EQ(server.holidayBody, "{\"years\":2025}");
    EXPECT_TRUE(view.Saw("minor")) << "the first check had no list yet";

    // Plays a restart on the same device: the managers are rebuilt while the preferences, and with
    // them the fetched list, stay.
    SingletonRegistry::ResetAll();
    view.events.clear();
    Start();
    // One time request for each start; the server's counters are not reset in this test.
    ASSERT_TRUE(Until([this] { return server.timeRequests == 2 && !NetWorkHttp::Instance().IsBusy(); }));
    EXPECT_FALSE(view.Saw("minor"));
    EXPECT_EQ(server.holidayRequests, 1);
}

// No age can be worked out from a birthday that lies ahead of the server's time, so the stored
// verification is dropped and the panel opens again with the data error.
TEST_F(ConsentFlowTest, AStoredBirthdayAfterTheServersTimeSendsTheDeviceBackToVerification) {
    Verified("20300101");
    Start();
    ASSERT_TRUE(Until([this] { return view.Saw("anti"); }));
    EXPECT_EQ(prefs.GetInt("doAntiAddiction"), 0);
    EXPECT_EQ(view.events.back(), std::string("msg ") + MsgConst::ANTI_DATA_ERROR);
}

TEST_F(ConsentFlowTest, OfflineAVerifiedPlayerIsCheckedByTheLocalClockWithOneLogLine) {
    std::vector<std::string> warnings;
    // Only lines of Warning and above are kept, so lower levels do not disturb the count of one
    // below.
    const int sink = engine::Log::AddSink([&warnings](engine::LogLevel level, std::string_view text) {
        if (level >= engine::LogLevel::Warning)
            warnings.emplace_back(text);
    });
    UseServer("http://127.0.0.1:" + std::to_string(ClosedPort()));
    Verified("20100101");
    // Half an hour takes the fixture's clock from 20:30, when a minor may play, to 21:00, when the
    // message is due.
    clock.Jump(1800.0);  // the local clock says Saturday 21:00
    Start();
    EXPECT_EQ(entered, 1);
    ASSERT_TRUE(Until([this] { return view.Saw("minor"); }));
    engine::Log::RemoveSink(sink);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("获取网络时间超时，使用本地时间"), std::string::npos) << warnings[0];
}

TEST_F(ConsentFlowTest, DocumentsCarryTheSettingsAndScrollBackWhenAnotherIsShown) {
    ServiceSettings settings = Services();
    // The settings are copied, changed and put back whole, so the server address from SetUp stays
    // in force.
    settings.companyName = "Starfold Works";
    settings.email = "help@starfold.example";
    SetServices(settings);
    Start();
    KoruManager& koru = KoruManager::Instance();
    koru.ShowXieyi(XieyiType::YSZC);
    EXPECT_EQ(view.events.back(), "doc 隐私政策 top");
    EXPECT_NE(view.lastDocument.find("Starfold Works"), std::string::npos);
    EXPECT_NE(view.lastDocument.find("help@starfold.example"), std::string::npos);
    EXPECT_EQ(view.lastDocument.find("{"), std::string::npos) << "every placeholder filled";
    // The view adds "top" when it is told to scroll back. Showing the same document again keeps
    // the reader's place, and only a change of document goes back to the start.
    koru.ShowXieyi(XieyiType::YSZC);
    EXPECT_EQ(view.events.back(), "doc 隐私政策");
    koru.ShowXieyi(XieyiType::YHXY);
    EXPECT_EQ(view.events.back(), "doc 用户协议 top");
    EXPECT_NE(view.lastDocument.find("Starfold Works"), std::string::npos);
}

}  // namespace
