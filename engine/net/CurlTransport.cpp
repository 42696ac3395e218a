/*
 * Carries out HTTP requests with libcurl, each on its own worker thread. Send starts a worker that
 * runs the blocking Perform, whose callbacks fill an Exchange and stop the transfer on a size
 * limit or cancellation. The finished reply is posted to the main-thread queue, where `done` runs.
 * The workers share the transport's cancel flag, which the destructor sets before joining them;
 * the mutex guards the worker list.
 */
#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <list>
#include <mutex>
#include <thread>

#include "engine/base/MainThreadQueue.h"
#include "engine/net/Http.h"

namespace engine::net {

namespace {

std::once_flag gCurlInit;

// State of one transfer, handed to the callbacks as their user pointer. It lives on Perform's
// stack, so it needs no lock. The two flags record why a callback stopped, because curl itself
// reports just a generic write error.
struct Exchange {
    const HttpRequest* request = nullptr;
    const std::atomic<bool>* cancelled = nullptr;
    HttpReply reply;
    std::size_t headerBytes = 0;
    bool bodyTooLarge = false;
    bool headersTooLarge = false;
};

// Checks the limit before appending, so the stored body never exceeds maxReplyBytes. Returning a
// count other than the one received makes curl abort.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* x = static_cast<Exchange*>(user);
    const std::size_t bytes = size * count;
    if (x->reply.body.size() + bytes > x->request->maxReplyBytes) {
        x->bodyTooLarge = true;
        return 0;
    }
    x->reply.body.append(data, bytes);
    return bytes;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* x = static_cast<Exchange*>(user);
    const std::size_t bytes = size * count;
    // Not reset when a new response starts, so the limit covers the headers of all redirects
    // together.
    x->headerBytes += bytes;
    if (x->headerBytes > x->request->maxHeaderBytes) {
        x->headersTooLarge = true;
        return 0;
    }
    std::string_view line(data, bytes);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    if (line.starts_with("HTTP/")) {
        x->reply.headers.clear();  // a new response (after a redirect or a 100 Continue)
        return bytes;
    }
    // Lines without a colon, such as the blank one ending the headers, are skipped. "Content-Type:
    // text/html" is stored as "Content-Type" and "text/html".
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return bytes;
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    x->reply.headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
    return bytes;
}

// Curl calls this regularly during a transfer; a nonzero result aborts it with
// CURLE_ABORTED_BY_CALLBACK.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Exchange*>(user)->cancelled->load() ? 1 : 0;
}

// The lower bound matters because curl reads a timeout of 0 as its default, not as "at once": 0
// seconds becomes 1 ms, and 2.5 becomes 2500.
long Millis(double seconds) {
    return static_cast<long>(std::clamp(seconds, 0.001, 3600.0) * 1000.0);
}

// Blocks until the transfer ends, so it belongs on a worker. `request` and `cancelled` are used by
// reference throughout and must outlive the call.
HttpReply Perform(const HttpRequest& request, const std::atomic<bool>& cancelled) {
    Exchange x;
    x.request = &request;
    x.cancelled = &cancelled;
    CURL* curl = curl_easy_init();
    if (!curl) {
        x.reply.error = "the HTTP library could not start";
        return x.reply;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    curl_slist* headers = nullptr;
    for (const auto& [key, value] : request.headers)
        headers = curl_slist_append(headers, (key + ": " + value).c_str());
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for timeouts, which does not work with transfers on several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, Millis(request.timeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                     Millis(std::min(request.connectTimeoutSeconds, request.timeoutSeconds)));
    // Lets curl refuse early when the server announces its size; OnBody covers replies that do
    // not.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxReplyBytes));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &x);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &x);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &x);
    // Curl leaves the progress callback uncalled unless this is turned off, and cancelling depends
    // on it.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    if (request.method == "POST") {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // Curl keeps this pointer without copying, so the body must stay unchanged until the
        // transfer ends. The explicit size allows zero bytes inside it.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    } else if (request.method != "GET") {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    // The status has to be read before the handle is cleaned up; the header list is freed only now
    // because curl used it during the transfer.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);

    if (code == CURLE_OK) {
        x.reply.status = static_cast<int>(status);
        return x.reply;
    }
    // A fresh reply drops any partial headers and body and leaves the status at 0. The flags are
    // tested first, since they say more than the curl code.
    HttpReply failed;
    if (x.bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED)
        failed.error = "the reply is larger than " + std::to_string(request.maxReplyBytes) + " bytes";
    else if (x.headersTooLarge)
        failed.error =
            "the reply headers are larger than " + std::to_string(request.maxHeaderBytes) + " bytes";
    else if (code == CURLE_ABORTED_BY_CALLBACK)
        failed.error = "cancelled";
    else
        failed.error = errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(code));
    return failed;
}

class CurlTransport final : public HttpTransport {
public:
    explicit CurlTransport(MainThreadQueue& queue) : queue_(queue) {
        // The global setup must happen once per process, however many transports are made.
        std::call_once(gCurlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    }

    ~CurlTransport() override {
        cancelled_ = true;
        std::list<Worker> workers;
        {
            // Swapping lists does not move the nodes, so the `finished` pointers held by running
            // workers stay valid until the joins below are over.
            std::lock_guard lock(mutex_);
            workers.swap(workers_);
        }
        for (Worker& w : workers) w.thread.join();
    }

    void Send(HttpRequest request, HttpDone done) override {
        std::lock_guard lock(mutex_);
        // Finished threads are collected only here and in the destructor, so the last ones stay
        // listed until then.
        ReapFinished();
        Worker& worker = workers_.emplace_back();
        // Safe to hand to the thread because a list never moves its elements when others are added
        // or erased.
        std::atomic<bool>* finished = &worker.finished;
        worker.thread =
            std::thread([this, finished, request = std::move(request), done = std::move(done)]() mutable {
                HttpReply reply = Perform(request, cancelled_);
                if (!cancelled_) {
                    // The posted task owns the callback and the reply and refers to nothing in the
                    // transport, so it can run after the transport is gone.
                    queue_.Post([done = std::move(done), reply = std::move(reply)]() mutable {
                        if (done)
                            done(std::move(reply));
                    });
                }
                // Set last, so that joining a worker marked finished hardly waits.
                finished->store(true);
            });
    }

private:
    struct Worker {
        std::thread thread;
        std::atomic<bool> finished{false};
    };

    // Joins the workers that are done; called under the lock.
    void ReapFinished() {
        for (auto it = workers_.begin(); it != workers_.end();) {
            if (it->finished.load()) {
                // Must come before the erase: destroying a thread that is still joinable ends the
                // program.
                it->thread.join();
                it = workers_.erase(it);
            } else {
                ++it;
            }
        }
    }

    MainThreadQueue& queue_;
    std::atomic<bool> cancelled_{false};
    std::mutex mutex_;
    std::list<Worker> workers_;
};

}  // namespace

std::unique_ptr<HttpTransport> MakeCurlTransport(MainThreadQueue& queue) {
    return std::make_unique<CurlTransport>(queue);
}

}  // namespace engine::net
