/*
 * Sends a text to the review service and reports through a callback whether it may be used.
 * CheckContent takes the time once, has Sign build the body and its authorisation from it, and
 * posts both; ParseReviewVerdict reads the answer. Only a readable reply with a word match refuses
 * the text; with no network, no address or a failed request it passes.
 */
#include "services/ContentReview.h"

#include <nlohmann/json.hpp>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/crypto/Crypto.h"
#include "engine/net/Http.h"
#include "services/ServiceSettings.h"

namespace {

constexpr int kAuthExpirySeconds = 5;

}  // namespace

std::string Sha256HMAC::Encrypt(std::string_view key, std::string_view data) {
    return engine::crypto::HexEncode(engine::crypto::HmacSha256(key, data));
}

ContentSecurityTool::SignedRequest ContentSecurityTool::Sign(const std::string& content,
                                                             int64_t sendTsSec) const {
    const ServiceSettings& s = Services();
    // The ordered type writes members in the order they are set here; the plain json type would
    // sort them by name.
    nlohmann::ordered_json item;
    item["content_id"] = "name";
    item["content_type"] = 1;
    item["content"] = content;
    item["desc"] = "";
    nlohmann::ordered_json body;
    body["app_id"] = s.reviewAppId;
    body["appid_src"] = appidsrc;
    body["scene_type"] = scene_type;
    body["cc_type"] = cctype;
    body["msg_id"] = s.reviewMessageId;
    body["send_ts_sec"] = sendTsSec;
    body["content_list"] = nlohmann::ordered_json::array({item});
    SignedRequest out;
    // ASCII only (\u escapes), so that the signed bytes are the sent bytes.
    out.body = body.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
    // Signing takes two steps: the secret key signs this prefix, such as "auth-v1/<access
    // key>/1700000000/5", and the result signs the body. That result is used as its 64 hex
    // characters, not as the 32 raw bytes. The prefix and the body must carry the same time.
    const std::string prefix = "auth-v1/" + s.reviewAccessKey + "/" + std::to_string(sendTsSec) + "/" +
                               std::to_string(kAuthExpirySeconds);
    const std::string signingKey = Sha256HMAC::Encrypt(s.reviewSecretKey, prefix);
    out.auth = prefix + "/" + Sha256HMAC::Encrypt(signingKey, out.body);
    return out;
}

void ContentSecurityTool::CheckContent(const std::string& content, std::function<void(bool)> callback) {
    m_CallBack = std::move(callback);
    const ServiceSettings& s = Services();
    engine::net::HttpTransport* transport = ServiceTransport();
    // The reply may come after this object is gone. The weak pointer tells, and it has to be
    // tested before m_CallBack is reached through `this`.
    auto deliver = [this, alive = std::weak_ptr<int>(alive_)](bool verdict) {
        if (alive.expired() || !m_CallBack)
            return;
        m_CallBack(verdict);
    };
    if (!transport || s.reviewHost.empty()) {
        engine::Log::Info(std::string("content review: ") +
                          (transport ? "no service address is set" : "the network is off") +
                          "; the text passes");
        // Posted so that the callback does not run inside CheckContent, before the caller has
        // finished its own step.
        engine::MainThread().Post([deliver] { deliver(true); });
        return;
    }
    const auto sendTsSec = static_cast<int64_t>(engine::Time().UtcSeconds());
    SignedRequest signedRequest = Sign(content, sendTsSec);
    engine::net::HttpRequest request;
    request.method = "POST";
    request.url = s.ReviewUrl();
    request.timeoutSeconds = s.timeoutSeconds;
    request.headers = {{"Content-Type", "application/json"}, {"Agw-Auth", signedRequest.auth}};
    // The body is moved unchanged, since the signature in Agw-Auth covers exactly these bytes;
    // formatting it again would invalidate the signature.
    request.body = std::move(signedRequest.body);
    // Copied before the request is moved away, and redacted because it ends up in the log.
    const std::string shown = engine::net::RedactUrl(request.url);
    transport->Send(std::move(request), [deliver, shown](engine::net::HttpReply reply) {
        if (!reply.error.empty() || reply.status != 200) {
            engine::Log::Warning(
                "content review: no verdict from " + shown + " (" +
                (reply.error.empty() ? "HTTP " + std::to_string(reply.status) : reply.error) +
                "); the text passes");
            deliver(true);
            return;
        }
        engine::Log::Debug("content review: reply of " + std::to_string(reply.body.size()) + " bytes");
        const auto verdict = ParseReviewVerdict(reply.body);
        if (!verdict) {
            // Failing open here as for every other failure, so the player's rename is never left hanging.
            engine::Log::Error("content review: the reply cannot be read; the text passes");
            deliver(true);
            return;
        }
        deliver(*verdict);
    });
}

// Has three outcomes: true when no words matched, false at the first match, and nothing when a
// level of the expected structure is missing. An empty review_details list gives true. An entry
// whose word_match_list is absent or not a list counts as having no match, but an entry that is
// not an object makes the reply unreadable unless an earlier one already matched.
std::optional<bool> ParseReviewVerdict(std::string_view body) {
    const auto doc = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
    if (!doc.is_object())
        return std::nullopt;
    const auto data = doc.find("data");
    if (data == doc.end() || !data->is_object())
        return std::nullopt;
    const auto result = data->find("result");
    if (result == data->end() || !result->is_object())
        return std::nullopt;
    const auto details = result->find("review_details");
    if (details == result->end() || !details->is_array())
        return std::nullopt;
    for (const auto& item : *details) {
        if (!item.is_object())
            return std::nullopt;
        const auto matches = item.find("word_match_list");
        if (matches != item.end() && matches->is_array() && !matches->empty())
            return false;
    }
    return true;
}
