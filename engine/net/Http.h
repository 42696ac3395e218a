#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class MainThreadQueue;
}

// HTTP for the online services: one request, one reply, delivered on the main thread.
namespace engine::net {

using Headers = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";  // "GET" or "POST"
    std::string url;
    Headers headers;
    std::string body;
    double timeoutSeconds = 10.0;                        // the whole exchange
    double connectTimeoutSeconds = 5.0;                  // reaching the server
    std::size_t maxReplyBytes = std::size_t{1} << 20;    // body
    std::size_t maxHeaderBytes = std::size_t{64} << 10;  // all reply headers together
};

struct HttpReply {
    int status = 0;  // 0 when no answer arrived
    Headers headers;
    std::string body;
    std::string error;  // empty when an answer arrived (whatever its status)

    // The value of the first header named `name` (case-insensitive), empty when absent.
    std::string Header(std::string_view name) const;
};

using HttpDone = std::function<void(HttpReply)>;

// Sends requests off the main thread; every reply (or failure) is handed to `done`
// through the main-thread queue, so it runs in a later frame, never inside Send.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual void Send(HttpRequest request, HttpDone done) = 0;
};

// libcurl: TLS peer and host verification on, http and https only, at most three
// redirects, the size limits enforced while receiving. Each request runs on its own
// worker thread; destroying the transport cancels what is in flight and waits for it
// (the cancelled requests report no reply).
std::unique_ptr<HttpTransport> MakeCurlTransport(MainThreadQueue& queue);

// `url` without user name, password, query and fragment: what a log line may show.
std::string RedactUrl(std::string_view url);

}  // namespace engine::net
