#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>

#include "engine/base/MainThreadQueue.h"
#include "engine/net/Http.h"
#include "tests/unit/engine/net/LocalServer.h"

namespace {

// Many requests in flight at once, each on its own worker: every reply reaches the
// main thread exactly once with its own body, and replies run only there.
TEST(HttpTransportThreads, ConcurrentRequestsEachGetTheirOwnReplyOnTheMainThread) {
    LocalServer server;
    server.server().Get(R"(/echo/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.matches[1].str(), "text/plain");
    });
    engine::MainThreadQueue queue;
    auto transport = engine::net::MakeCurlTransport(queue);
    const auto mainThread = std::this_thread::get_id();
    std::multiset<std::string> bodies;
    bool offThread = false;
    constexpr int kRequests = 24;
    for (int i = 0; i < kRequests; ++i) {
        engine::net::HttpRequest request;
        request.url = server.Url() + "/echo/" + std::to_string(i);
        transport->Send(request, [&, mainThread](engine::net::HttpReply reply) {
            offThread = offThread || std::this_thread::get_id() != mainThread;
            bodies.insert(reply.error.empty() ? reply.body : reply.error);
        });
    }
    ASSERT_TRUE(DrainUntil(queue, [&] { return bodies.size() == kRequests; }));
    EXPECT_FALSE(offThread);
    for (int i = 0; i < kRequests; ++i) EXPECT_EQ(bodies.count(std::to_string(i)), 1u) << i;
}

// Destroying the transport while requests are on their way waits for the workers
// and delivers nothing afterwards.
TEST(HttpTransportThreads, DestructionWhileRequestsAreInFlightIsClean) {
    LocalServer server;
    server.server().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        res.set_content("late", "text/plain");
    });
    engine::MainThreadQueue queue;
    std::atomic<int> replies{0};
    {
        auto transport = engine::net::MakeCurlTransport(queue);
        for (int i = 0; i < 8; ++i) {
            engine::net::HttpRequest request;
            request.url = server.Url() + "/slow";
            transport->Send(request, [&replies](engine::net::HttpReply) { ++replies; });
        }
    }
    queue.Drain();
    EXPECT_EQ(replies.load(), 0);
}

}  // namespace
