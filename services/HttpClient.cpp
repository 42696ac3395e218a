/*
 * Sends each request with a completion handler that fills the shared argument record and then
 * calls the right callback. SendData stores its callback and raises the busy flag, while GetUrl
 * does neither and relies on the callback stored earlier. A request that cannot be sent goes
 * through the same handler, so callers see one kind of failure.
 */
#include "services/HttpClient.h"

#include "engine/base/MainThreadQueue.h"
#include "engine/net/Http.h"
#include "services/ServiceSettings.h"

void NetWorkHttp::SendData(const std::string& url, CallBack callBack, bool isPost, const std::string& json) {
    m_CallBack = callBack;
    m_IsBusy = true;
    Start(url, isPost, json, std::move(callBack), true);
}

void NetWorkHttp::GetUrl(const std::string& url) {
    Start(url, false, {}, nullptr, false);
}

void NetWorkHttp::Start(const std::string& url, bool isPost, const std::string& body, CallBack own,
                        bool clearsBusy) {
    engine::net::HttpRequest request;
    request.method = isPost ? "POST" : "GET";
    request.url = url;
    request.timeoutSeconds = Services().timeoutSeconds;
    if (isPost) {
        request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
        request.body = body;
    }
    // The handler holds a bare this, so it first checks the weak pointer, which expires together
    // with the client.
    auto finish = [this, alive = std::weak_ptr<int>(alive_), own = std::move(own), clearsBusy,
                   isPost](engine::net::HttpReply reply) {
        if (alive.expired())
            return;
        // Cleared before the callback runs, so a callback that sends the next request leaves the
        // flag raised.
        if (clearsBusy)
            m_IsBusy = false;
        // The record is reused: a success leaves the old ErrorMsg and a failed GET the old Json,
        // so HasError must be read first.
        if (reply.error.empty() && reply.status == 200) {
            m_CallBackArgs.HasError = false;
            m_CallBackArgs.Json = std::move(reply.body);
        } else {
            m_CallBackArgs.HasError = true;
            // A transport error keeps its own text; a reply with status 404 reads "HTTP/1.1 404".
            m_CallBackArgs.ErrorMsg =
                reply.error.empty() ? "HTTP/1.1 " + std::to_string(reply.status) : std::move(reply.error);
            // A server's error reply stays readable after a POST.
            if (isPost)
                m_CallBackArgs.Json = std::move(reply.body);
        }
        if (own)
            own(m_CallBackArgs);
        else if (m_CallBack)
            m_CallBack(m_CallBackArgs);
    };
    engine::net::HttpTransport* transport = ServiceTransport();
    if (!transport || url.empty()) {
        engine::net::HttpReply none;
        none.error = transport ? "no server address is set" : "the network is off";
        // Like a real failure, this one arrives in a later frame.
        engine::MainThread().Post(
            [finish = std::move(finish), none = std::move(none)]() mutable { finish(std::move(none)); });
        return;
    }
    transport->Send(std::move(request), std::move(finish));
}
