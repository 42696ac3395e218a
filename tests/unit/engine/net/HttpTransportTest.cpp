#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <optional>
#include <string>

#include "LocalServer.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/net/FakeTransport.h"
#include "engine/net/Http.h"

namespace {

using engine::net::HttpReply;
using engine::net::HttpRequest;

class HttpTransportTest : public ::testing::Test {
protected:
    // Sends `request` and waits for its reply on this thread's queue.
    HttpReply Exchange(HttpRequest request) {
        std::optional<HttpReply> reply;
        transport->Send(std::move(request), [&reply](HttpReply r) { reply = std::move(r); });
        EXPECT_FALSE(reply) << "the reply never arrives inside Send";
        EXPECT_TRUE(DrainUntil(queue, [&] { return reply.has_value(); })) << "no reply arrived";
        return reply.value_or(HttpReply{});
    }
    HttpRequest Get(const std::string& path) {
        HttpRequest r;
        r.url = server.Url() + path;
        return r;
    }

    engine::MainThreadQueue queue;
    LocalServer server;
    std::unique_ptr<engine::net::HttpTransport> transport = engine::net::MakeCurlTransport(queue);
};

TEST_F(HttpTransportTest, AnswersOfEveryStatusArriveWithBodyAndHeaders) {
    server.server().Get("/ok", [](const httplib::Request&, httplib::Response& res) {
        res.set_header("X-Answer", "42");
        res.set_content("{\"time\":1}", "application/json");
    });
    server.server().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("no such thing", "text/plain");
    });
    const HttpReply ok = Exchange(Get("/ok"));
    EXPECT_EQ(ok.error, "");
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, "{\"time\":1}");
    EXPECT_EQ(ok.Header("x-answer"), "42");
    EXPECT_EQ(ok.Header("Content-Type"), "application/json");
    const HttpReply missing = Exchange(Get("/missing"));
    EXPECT_EQ(missing.error, "");
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "no such thing");
}

TEST_F(HttpTransportTest, PostSendsTheBodyAndTheHeaders) {
    std::string body, type, auth;
    server.server().Post("/post", [&](const httplib::Request& req, httplib::Response& res) {
        body = req.body;
        type = req.get_header_value("Content-Type");
        auth = req.get_header_value("Agw-Auth");
        res.set_content("done", "text/plain");
    });
    HttpRequest request = Get("/post");
    request.method = "POST";
    request.body = "{\"uid\":\"abc\"}";
    request.headers = {{"Content-Type", "application/json"}, {"Agw-Auth", "auth-v1/x"}};
    const HttpReply reply = Exchange(request);
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(body, "{\"uid\":\"abc\"}");
    EXPECT_EQ(type, "application/json");
    EXPECT_EQ(auth, "auth-v1/x");
}

TEST_F(HttpTransportTest, FailuresArriveAsErrorsWithoutAStatus) {
    server.server().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        res.set_content("late", "text/plain");
    });
    server.server().Get("/big", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(5000, 'x'), "text/plain");
    });
    server.server().Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            const std::string chunk(1000, 'y');
            for (int i = 0; i < 10; ++i)
                if (!sink.write(chunk.data(), chunk.size()))
                    return false;
            sink.done();
            return true;
        });
    });
    server.server().Get("/headers", [](const httplib::Request&, httplib::Response& res) {
        for (int i = 0; i < 40; ++i) res.set_header("X-Pad-" + std::to_string(i), std::string(2000, 'h'));
        res.set_content("", "text/plain");
    });
    server.server().Get("/loop",
                        [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    server.server().Get("/tofile", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("file:///etc/passwd");
    });

    struct Case {
        const char* name;
        HttpRequest request;
        const char* errorHas;
    };
    HttpRequest slow = Get("/slow");
    slow.timeoutSeconds = 0.1;
    HttpRequest big = Get("/big");
    big.maxReplyBytes = 1000;
    HttpRequest chunked = Get("/chunked");
    chunked.maxReplyBytes = 4000;
    HttpRequest headers = Get("/headers");
    HttpRequest refused;
    refused.url = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x";
    HttpRequest tls;
    tls.url = "https://127.0.0.1:" + std::to_string(server.Port()) + "/ok";
    tls.timeoutSeconds = 0.3;
    HttpRequest scheme;
    scheme.url = "file:///etc/hostname";
    const Case cases[] = {
        {"time-out", slow, ""},
        {"over-size body", big, "larger than 1000 bytes"},
        {"over-size chunked body", chunked, "larger than 4000 bytes"},
        {"huge headers", headers, "headers are larger"},
        {"refused", refused, ""},
        {"endless redirects", Get("/loop"), ""},
        {"redirect to a file", Get("/tofile"), ""},
        {"TLS to a plain server", tls, ""},
        {"a scheme that is not http", scheme, ""},
    };
    for (Case c : cases) {
        c.request.timeoutSeconds = std::min(c.request.timeoutSeconds, 2.0);
        const HttpReply reply = Exchange(c.request);
        EXPECT_NE(reply.error, "") << c.name;
        EXPECT_EQ(reply.status, 0) << c.name;
        EXPECT_EQ(reply.body, "") << c.name;
        EXPECT_NE(reply.error.find(c.errorHas), std::string::npos) << c.name << ": " << reply.error;
    }
}

// A server certificate that no authority signed: the transport must refuse it.
TEST_F(HttpTransportTest, RefusesAServerWhoseCertificateItCannotVerify) {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(2048), &EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), &X509_free);
    ASSERT_TRUE(key && cert);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);
    ASSERT_GT(X509_sign(cert.get(), key.get(), EVP_sha256()), 0);

    httplib::SSLServer tlsServer(cert.get(), key.get());
    ASSERT_TRUE(tlsServer.is_valid());
    bool reached = false;
    tlsServer.Get("/ok", [&reached](const httplib::Request&, httplib::Response& res) {
        reached = true;
        res.set_content("secret", "text/plain");
    });
    const int port = tlsServer.bind_to_any_port("127.0.0.1");
    std::thread serving([&tlsServer] { tlsServer.listen_after_bind(); });
    while (!tlsServer.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    HttpRequest request;
    request.url = "https://127.0.0.1:" + std::to_string(port) + "/ok";
    request.timeoutSeconds = 3;
    const HttpReply reply = Exchange(request);
    tlsServer.stop();
    serving.join();
    EXPECT_NE(reply.error, "");
    EXPECT_EQ(reply.status, 0);
    EXPECT_EQ(reply.body, "");
    EXPECT_FALSE(reached) << "no request may reach a server that was not verified";
}

TEST_F(HttpTransportTest, DestroyingTheTransportCancelsWhatIsInFlight) {
    server.server().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        res.set_content("late", "text/plain");
    });
    bool called = false;
    HttpRequest request = Get("/slow");
    transport->Send(request, [&called](HttpReply) { called = true; });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    transport.reset();
    queue.Drain();
    EXPECT_FALSE(called);
}

TEST(RedactUrlTest, KeepsSchemeHostAndPathOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://host.example/gcs/api?ak=secret#frag", "https://host.example/gcs/api"},
        {"http://user:pass@127.0.0.1:8080/queryPublicKey", "http://127.0.0.1:8080/queryPublicKey"},
        {"http://127.0.0.1/a@b", "http://127.0.0.1/a@b"},
        {"", ""},
    };
    for (const auto& [url, shown] : cases) EXPECT_EQ(engine::net::RedactUrl(url), shown) << url;
}

TEST(FakeTransportTest, RecordsRequestsAndDeliversRepliesThroughTheQueue) {
    engine::MainThreadQueue queue;
    engine::net::FakeTransport fake(queue);
    std::vector<int> statuses;
    HttpRequest request;
    request.url = "http://server/x";
    fake.Send(request, [&](HttpReply r) { statuses.push_back(r.status); });
    EXPECT_EQ(fake.Waiting(), 1u);
    HttpReply reply;
    reply.status = 201;
    EXPECT_TRUE(fake.Reply(reply));
    EXPECT_FALSE(fake.Reply(reply)) << "nothing else waits";
    EXPECT_TRUE(statuses.empty()) << "delivered through the queue";
    queue.Drain();
    fake.SetResponder([](const HttpRequest& r) {
        HttpReply answer;
        answer.status = r.url.ends_with("/y") ? 204 : 500;
        return answer;
    });
    request.url = "http://server/y";
    fake.Send(request, [&](HttpReply r) { statuses.push_back(r.status); });
    queue.Drain();
    EXPECT_EQ(statuses, (std::vector<int>{201, 204}));
    ASSERT_EQ(fake.Sent().size(), 2u);
    EXPECT_EQ(fake.Sent()[1].url, "http://server/y");
}

}  // namespace
