/*
 * Records each request, then either asks the responder for a reply inside Send or stores the
 * callback until Reply takes the oldest. Both paths post the callback to the queue rather than
 * calling it directly.
 */
#include "engine/net/FakeTransport.h"

#include "engine/base/MainThreadQueue.h"

namespace engine::net {

void FakeTransport::Send(HttpRequest request, HttpDone done) {
    sent_.push_back(request);
    if (!responder_) {
        // An empty callback still takes a place, so replies stay matched to requests.
        waiting_.push_back(std::move(done));
        return;
    }
    HttpReply reply = responder_(request);
    queue_.Post([done = std::move(done), reply = std::move(reply)]() mutable {
        if (done)
            done(std::move(reply));
    });
}

bool FakeTransport::Reply(HttpReply reply) {
    if (waiting_.empty())
        return false;
    HttpDone done = std::move(waiting_.front());
    waiting_.pop_front();
    queue_.Post([done = std::move(done), reply = std::move(reply)]() mutable {
        if (done)
            done(std::move(reply));
    });
    return true;
}

}  // namespace engine::net
