#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Singleton.h"

// Sends a text the player typed to the content-review service before it is used.
// The check fails open: without a working service, or with a reply it cannot
// read, every text passes it (the local word table still applies).
class ContentSecurityTool : public T_SingleTonBase<ContentSecurityTool> {
public:
    // One review request; `callback` gets true when the text may be used. A new call
    // replaces the callback of one in flight.
    void CheckContent(const std::string& content, std::function<void(bool)> callback);

    // The request body (ASCII only) and its "Agw-Auth" value for `content` at `sendTsSec`.
    struct SignedRequest {
        std::string body;
        std::string auth;
    };
    SignedRequest Sign(const std::string& content, int64_t sendTsSec) const;

    int scene_type = 1204;
    int cctype = 1;
    int appidsrc = 0;

private:
    friend class T_SingleTonBase<ContentSecurityTool>;
    ContentSecurityTool() = default;

    std::function<void(bool)> m_CallBack;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// HMAC-SHA-256 of `data` under `key` as 64 lower-case hexadecimal digits.
struct Sha256HMAC {
    static std::string Encrypt(std::string_view key, std::string_view data);
};

// The verdict of a review reply: false when any review detail has a word match;
// nothing when the body is not a review reply.
std::optional<bool> ParseReviewVerdict(std::string_view body);
