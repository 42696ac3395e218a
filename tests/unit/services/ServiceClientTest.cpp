/*
 * Tests the HTTP client, the network time, the reply parsers and the settings loader without a
 * network. Client tests send through a fake transport: a request is recorded, the test hands over
 * an answer, and the callback runs when the main-thread queue is drained. The parser tests feed
 * JSON text directly, and the settings test writes one file again and again and loads it after
 * each change.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "OnlineFixture.h"
#include "engine/net/FakeTransport.h"
#include "services/AntiAddictionReplies.h"
#include "services/HttpClient.h"
#include "services/NetTime.h"
#include "services/ServiceSettings.h"
#include "tests/unit/engine/TempDir.h"

namespace {

using Args = NetWorkHttp::CallBackArgs;

// The fixture's service layer with the fake transport in place of the real one, so that a test
// decides when and how each request is answered.
class ServiceClientTest : public OnlineFixture {
protected:
    void SetUp() override {
        // The base goes first because it installs the real transport; in the other order it would
        // replace the fake.
        OnlineFixture::SetUp();
        SetServiceTransport(&fake);
    }
    // Builds a reply by hand. Status 0 with an error text describes a request that got no HTTP
    // response, such as a refused connection.
    static engine::net::HttpReply Answer(int status, std::string body, std::string error = "") {
        engine::net::HttpReply r;
        r.status = status;
        r.body = std::move(body);
        r.error = std::move(error);
        return r;
    }

    // Shares the main-thread queue with the client, so answers given with Reply reach the
    // callbacks when that queue is drained.
    engine::net::FakeTransport fake{engine::MainThread()};
};

// The client keeps one body text across requests. The 404 to the POST overwrites it, while the
// failed GET after it leaves it alone, so the third callback still sees the POST's error body.
TEST_F(ServiceClientTest, FailedPostsKeepTheServersErrorBodyAndFailedGetsTheLastGoodOne) {
    NetWorkHttp& http = NetWorkHttp::Instance();
    std::vector<Args> seen;
    auto record = [&seen](const Args& a) { seen.push_back(a); };
    http.SendData("http://s/get", record, false, "");
    EXPECT_TRUE(http.IsBusy());
    fake.Reply(Answer(200, "{\"time\":1}"));
    engine::MainThread().Drain();
    EXPECT_FALSE(http.IsBusy());
    http.SendData("http://s/post", record, true, "{\"a\":1}");
    // Both answers are queued before the single drain below, which must deliver them in order.
    fake.Reply(Answer(404, "{\"msg\":\"no such path\"}"));
    http.SendData("http://s/get", record, false, "");
    fake.Reply(Answer(0, "", "Connection refused"));
    engine::MainThread().Drain();

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_FALSE(seen[0].HasError);
    EXPECT_EQ(seen[0].Json, "{\"time\":1}");
    EXPECT_TRUE(seen[1].HasError);
    EXPECT_EQ(seen[1].Json, "{\"msg\":\"no such path\"}") << "a POST's error body stays readable";
    EXPECT_NE(seen[1].ErrorMsg.find("404"), std::string::npos);
    EXPECT_TRUE(seen[2].HasError);
    EXPECT_EQ(seen[2].ErrorMsg, "Connection refused");
    EXPECT_EQ(seen[2].Json, "{\"msg\":\"no such path\"}") << "a failed GET leaves the body as it was";

    ASSERT_EQ(fake.Sent().size(), 3u);
    EXPECT_EQ(fake.Sent()[1].method, "POST");
    EXPECT_EQ(fake.Sent()[1].body, "{\"a\":1}");
    EXPECT_EQ(fake.Sent()[1].headers,
              (engine::net::Headers{{"Content-Type", "application/x-www-form-urlencoded"}}));
    // The timeout comes from the current settings, which the fixture set to 2 seconds.
    EXPECT_DOUBLE_EQ(fake.Sent()[0].timeoutSeconds, Services().timeoutSeconds);
}

// Two requests are open at once and are answered in the order they were sent: K belongs to the key
// request and T to the time request. A single shared callback would send both to the later one.
TEST_F(ServiceClientTest, EachReplyGoesToTheCallbackOfItsOwnRequest) {
    NetWorkHttp& http = NetWorkHttp::Instance();
    std::vector<std::string> got;
    http.SendData(
        "http://s/key", [&got](const Args& a) { got.push_back("key " + a.Json); }, true, "{}");
    http.SendData(
        "http://s/time", [&got](const Args& a) { got.push_back("time " + a.Json); }, false, "");
    fake.Reply(Answer(200, "K"));
    fake.Reply(Answer(200, "T"));
    engine::MainThread().Drain();
    EXPECT_EQ(got, (std::vector<std::string>{"key K", "time T"}));
}

// The first request has a transport but an empty address, the second an address but no transport.
// Both must report an error through the queue, not from inside SendData, so a caller is not called
// back before SendData returns.
TEST_F(ServiceClientTest, WithoutTransportOrAddressRequestsFailInALaterFrame) {
    std::vector<Args> seen;
    NetWorkHttp::Instance().SendData(
        "", [&seen](const Args& a) { seen.push_back(a); }, false, "");
    SetServiceTransport(nullptr);
    NetWorkHttp::Instance().SendData(
        "http://s/x", [&seen](const Args& a) { seen.push_back(a); }, false, "");
    EXPECT_TRUE(seen.empty());
    engine::MainThread().Drain();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].HasError && seen[1].HasError);
    // The empty address was refused before it reached the transport, although the fake was still
    // installed then.
    EXPECT_TRUE(fake.Sent().empty());
}

TEST_F(ServiceClientTest, NetworkTimeReadsTheServerTimestampAndGivesZeroOnFailure) {
    std::vector<uint64_t> times;
    NetTime& net = NetTime::Instance();
    // Registers the callback once; the request stays unanswered and the cases below are passed
    // straight to callBack.
    net.GetCurNetTime([&times](uint64_t t) { times.push_back(t); });
    struct Case {
        Args args;
        // Empty means the callback is not called at all, which differs from being called with 0,
        // the sign of a failed request.
        std::optional<uint64_t> delivered;
    };
    const Case cases[] = {
        {{false, "", "{\"server_timestamp\":1749328200}"}, 1749328200},
        {{false, "", "{\"server_timestamp\":\"1749328200\"}"}, 1749328200},
        {{true, "timed out", ""}, 0},
        {{false, "", "{\"server_timestamp\":-5}"}, std::nullopt},
        {{false, "", "{\"time\":1}"}, std::nullopt},
        {{false, "", "[1749328200]"}, std::nullopt},
    };
    for (const Case& c : cases) {
        times.clear();
        net.callBack(c.args);
        if (c.delivered)
            EXPECT_EQ(times, std::vector<uint64_t>{*c.delivered}) << c.args.Json;
        else
            EXPECT_TRUE(times.empty()) << c.args.Json;
    }
}

// Malformed JSON and unusable numbers give an empty result, while a missing or mistyped field can
// still give a reply with that field absent. The checks keep these two outcomes apart.
TEST(ServiceRepliesTest, HostileRepliesReadAsNothingOrAsAbsentFields) {
    EXPECT_FALSE(ParsePublicKeyReply("{\"pub-key\":"));
    EXPECT_FALSE(ParsePublicKeyReply("\"pub-key\""));
    // A key that is present but not text counts as empty; a reply without the field is a different
    // kind, NoKey.
    EXPECT_EQ(ParsePublicKeyReply("{\"pub-key\":null}")->kind, PublicKeyReply::Kind::EmptyKey);
    EXPECT_EQ(ParsePublicKeyReply("{\"pub-key\":17}")->kind, PublicKeyReply::Kind::EmptyKey);
    EXPECT_EQ(ParsePublicKeyReply("{\"pubkey\":\"x\"}")->kind, PublicKeyReply::Kind::NoKey);

    // The last character is the letter O, not a zero. The next number is above 2147483647, the
    // largest 32-bit int. A whole number written as text, like 501 below, is accepted.
    EXPECT_FALSE(ParseVerifyReply("{\"code\":\"20O\"}"));
    EXPECT_FALSE(ParseVerifyReply("{\"code\":99999999999}"));
    EXPECT_EQ(ParseVerifyReply("{\"code\":\"501\"}")->code, 501);
    // The last second of year 9999 is 253402300799, so this time is dropped. The code is still
    // read, and the numeric birthday becomes an empty text.
    const auto big = ParseVerifyReply("{\"code\":200,\"data\":{\"birthday\":5,\"time\":\"99999999999999\"}}");
    ASSERT_TRUE(big);
    EXPECT_EQ(big->birthday, "");
    EXPECT_FALSE(big->time) << "beyond year 9999";

    EXPECT_FALSE(ParseServerTimeReply("{\"time\":\"noon\"}"));
    // The result is an optional inside an optional: the outer one says whether the reply could be
    // read, the inner one whether it held a time. Here the outer is set and the inner empty.
    const auto noTime = ParseServerTimeReply("{\"when\":1}");
    ASSERT_TRUE(noTime) << "a reply without a time is still a reply";
    EXPECT_FALSE(*noTime);
    EXPECT_EQ(ParseServerTimeReply("{\"time\":1.5e9}"), std::nullopt) << "not a whole number";
    EXPECT_EQ(**ParseServerTimeReply("{\"time\":1749328200}"), 1749328200);

    const auto listed = ParseHolidaysReply("{\"holidays\":[\"2025-10-01\"],\"time\":\"x\"}");
    ASSERT_TRUE(listed);
    // The list is handed on as JSON text, not as separate dates.
    EXPECT_EQ(listed->holidays, "[\"2025-10-01\"]");
    EXPECT_FALSE(listed->time);
    EXPECT_FALSE(ParseHolidaysReply("{\"holidays\":null}")->holidays);
}

TEST(ServiceSettingsTest, TheFileSetsWhatItNamesAndTheFlagReplacesBothAddresses) {
    TempDir dir;
    std::string warning;
    // A missing file is a normal case: no warning and the defaults, and without a host the review
    // address is empty too.
    const ServiceSettings missing = LoadServiceSettings(dir / "services.json", "", &warning);
    EXPECT_EQ(warning, "");
    EXPECT_EQ(missing.antiHost, "");
    EXPECT_EQ(missing.ReviewUrl(), "");

    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before it is loaded.
    std::ofstream(dir / "services.json")
        << R"({"anti_host":"https://anti.example/","review_host":"https://review.example",)"
        << R"("review_ak":"0123456789abcdef0123456789abcdef","timeout_seconds":3,"gameName":"Starfold"})";
    const ServiceSettings file = LoadServiceSettings(dir / "services.json", "", &warning);
    EXPECT_EQ(warning, "");
    // The trailing slash is cut, so that a path starting with a slash can be appended without
    // doubling it.
    EXPECT_EQ(file.antiHost, "https://anti.example");
    EXPECT_EQ(file.ReviewUrl(), "https://review.example/gcs/api/v1/review_client");
    EXPECT_EQ(file.reviewAccessKey, "0123456789abcdef0123456789abcdef");
    EXPECT_DOUBLE_EQ(file.timeoutSeconds, 3.0);
    EXPECT_EQ(file.gameName, "Starfold");
    EXPECT_EQ(file.companyName, ServiceSettings{}.companyName);

    const ServiceSettings local =
        LoadServiceSettings(dir / "services.json", "http://127.0.0.1:8080", &warning);
    EXPECT_EQ(local.antiHost, "http://127.0.0.1:8080");
    EXPECT_EQ(local.reviewHost, "http://127.0.0.1:8080");

    // Two bad values among three: each is named in the warning and keeps its default, while the
    // good secret key is still taken.
    std::ofstream(dir / "services.json") << R"({"anti_host":7,"timeout_seconds":-1,"review_sk":"x"})";
    const ServiceSettings bad = LoadServiceSettings(dir / "services.json", "", &warning);
    EXPECT_NE(warning.find("services.json"), std::string::npos);
    EXPECT_NE(warning.find("\"anti_host\" is not a text"), std::string::npos) << warning;
    EXPECT_NE(warning.find("timeout_seconds"), std::string::npos) << warning;
    EXPECT_EQ(warning.find("\"x\""), std::string::npos) << "values are not repeated: " << warning;
    EXPECT_EQ(bad.antiHost, "");
    EXPECT_DOUBLE_EQ(bad.timeoutSeconds, 10.0);
    EXPECT_EQ(bad.reviewSecretKey, "x");

    // Emptied so that the text found below must come from this load.
    warning.clear();
    std::ofstream(dir / "services.json") << "{\"anti_host\": ";
    EXPECT_EQ(LoadServiceSettings(dir / "services.json", "", &warning).antiHost, "");
    EXPECT_NE(warning.find("not a JSON object"), std::string::npos) << warning;
}

}  // namespace
