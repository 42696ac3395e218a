/*
 * Plays the review service in tests on a local HTTP server. One POST handler records the body and
 * headers under the mutex, answers 401 when the signature does not match, and otherwise replies
 * with the banned word if the content holds it. A test sets the banned word, status or reply
 * before sending and reads the recorded fields afterwards.
 */
#pragma once
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "OnlineFixture.h"
#include "engine/crypto/Crypto.h"

inline constexpr const char* kAk = "0123456789abcdef0123456789abcdef";
inline constexpr const char* kSk = "fedcba9876543210fedcba9876543210";

// The review service: checks the "auth-v1" signature over the bytes it received
// with its own copy of the secret key, then flags the contents it was told to.
class ReviewServer {
public:
    ReviewServer() {
        local.server().Post("/gcs/api/v1/review_client", [this](const httplib::Request& req,
                                                                httplib::Response& res) {
            std::lock_guard lock(mutex);
            ++requests;
            body = req.body;
            type = req.get_header_value("Content-Type");
            auth = req.get_header_value("Agw-Auth");
            if (!SignatureHolds(req.body, auth)) {
                res.status = 401;
                res.set_content("{\"error\":\"bad signature\"}", "application/json");
                return;
            }
            const auto doc = nlohmann::json::parse(req.body, nullptr, false);
            content = doc["content_list"][0]["content"].get<std::string>();
            // The match list goes into the second of two entries and the first stays empty, so a
            // client that looked at the first entry alone would miss the banned word.
            nlohmann::json details = nlohmann::json::array();
            details.push_back({{"word_match_list", nlohmann::json::array()}});
            nlohmann::json matches = nlohmann::json::array();
            if (content.find(banned) != std::string::npos)
                matches.push_back({{"word", banned}});
            details.push_back({{"word_match_list", matches}});
            res.status = status;
            res.set_content(
                reply.value_or(nlohmann::json{{"data", {{"result", {{"review_details", details}}}}}}.dump()),
                "application/json");
        });
    }

    // Splits at the last slash: the text before it, which may hold slashes itself, is signed with
    // kSk, and the hex text of that result is the key for signing the body. A header without a
    // slash fails.
    static bool SignatureHolds(const std::string& body, const std::string& auth) {
        const std::size_t cut = auth.rfind('/');
        if (cut == std::string::npos)
            return false;
        const std::string prefix = auth.substr(0, cut);
        const std::string signingKey = engine::crypto::HexEncode(engine::crypto::HmacSha256(kSk, prefix));
        return auth.substr(cut + 1) ==
               engine::crypto::HexEncode(engine::crypto::HmacSha256(signingKey, body));
    }

    LocalServer local;
    std::mutex mutex;
    std::string banned = "坏词";
    int status = 200;
    // Sent word for word in place of the built JSON, but after the signature check, so a badly
    // signed request still gets 401.
    std::optional<std::string> reply;
    int requests = 0;
    std::string body, type, auth, content;
};
