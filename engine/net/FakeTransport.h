#pragma once
#include <deque>
#include <functional>

#include "engine/net/Http.h"

namespace engine::net {

// A transport for tests: requests are recorded; a responder, when set, answers
// each one at once (the reply still arrives through the queue), otherwise they wait
// until the test completes them with Reply.
class FakeTransport final : public HttpTransport {
public:
    using Responder = std::function<HttpReply(const HttpRequest&)>;

    explicit FakeTransport(MainThreadQueue& queue) : queue_(queue) {}
    void Send(HttpRequest request, HttpDone done) override;

    void SetResponder(Responder responder) { responder_ = std::move(responder); }
    // Every request sent so far, oldest first.
    const std::deque<HttpRequest>& Sent() const { return sent_; }
    std::size_t Waiting() const { return waiting_.size(); }
    // Answers the oldest waiting request; false when none waits.
    bool Reply(HttpReply reply);

private:
    MainThreadQueue& queue_;
    Responder responder_;
    std::deque<HttpRequest> sent_;
    std::deque<HttpDone> waiting_;
};

}  // namespace engine::net
