/*
 * Runs a local HTTP server that plays the other side of the anti-addiction requests. Its handlers
 * run on the server's threads while the test changes settings and reads what arrived, so they take
 * `mutex` before touching shared fields. A handler counts its request, keeps what it needs from
 * it, builds an answer from the settings and passes it to `Answer`, where delay, status and a
 * fixed reply are applied. Verification first goes through `Decipher`, whose result decides
 * between acceptance and refusal.
 */
#pragma once
#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "OnlineFixture.h"
#include "engine/crypto/Crypto.h"

// The anti-addiction server, as the kit expects it, on 127.0.0.1. It deciphers
// the verification request with its private key and answers from its settings;
// `reply` replaces any answer with a fixed body (hostile and malformed replies).
class AntiServer {
public:
    // `Key` sends the real public key, `NullKey` the text "null" in its place, and `NoKey` an
    // object without the field.
    enum class KeyMode { Key, NullKey, NoKey };

    AntiServer() {
        auto& s = local.server();
        s.Post("/queryPublicKey", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            keyRequests++;
            // With exceptions switched off, a malformed body parses to a discarded value that is
            // no object, and the uid becomes empty.
            const auto body = nlohmann::json::parse(req.body, nullptr, false);
            lastUid = body.is_object() && body.contains("uid") ? body["uid"].get<std::string>() : "";
            nlohmann::json out = nlohmann::json::object();
            if (keyMode == KeyMode::Key)
                out["pub-key"] = key.PublicPem();
            else if (keyMode == KeyMode::NullKey)
                out["pub-key"] = "null";
            Answer(res, out.dump());
        });
        s.Post("/queryIdentityAuth", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            verifyRequests++;
            verifyBody = req.body;
            // Has to run before the comparison below, which uses the name and number it extracts.
            // If either differs from the expected one, the answer is code 501 without any birthday
            // or time.
            Decipher(req.body);
            nlohmann::json out = {{"code", std::to_string(code)},
                                  {"data", {{"birthday", birthday}, {"time", serverTime}}}};
            if (name != expectedName || idCard != expectedId)
                out = {{"code", "501"}};
            Answer(res, out.dump());
        });
        s.Get("/querySvrTime", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex);
            timeRequests++;
            Answer(res, nlohmann::json{{"time", serverTime}}.dump());
        });
        s.Post("/queryHolidays", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            holidayRequests++;
            holidayBody = req.body;
            Answer(res, nlohmann::json{{"holidays", holidays}, {"time", serverTime}}.dump());
        });
    }

    std::string Url() const { return local.Url(); }

    // Back to the settings of a new server (the key stays).
    void Reset() {
        std::lock_guard lock(mutex);
        keyMode = KeyMode::Key;
        code = 200;
        birthday = "19491231";
        serverTime = 1749328200;
        expectedId = "11010519491231002X";
        reply.reset();
        status = 200;
        delayMs = 0;
    }

    LocalServer local;
    ServerKey key;
    std::mutex mutex;
    // Settings (set before the requests).
    KeyMode keyMode = KeyMode::Key;
    int code = 200;
    std::string birthday = "19491231";
    int64_t serverTime = 1749328200;  // Saturday 2025-06-07 20:30 UTC
    std::string holidays = "2025-10-01,2025-10-02";
    std::string expectedName = "张三";
    std::string expectedId = "11010519491231002X";
    // Replaces just the body: requests are still counted and deciphered, and `status` and
    // `delayMs` still apply.
    std::optional<std::string> reply;  // a fixed body for every endpoint
    int status = 200;
    int delayMs = 0;
    // What arrived.
    int keyRequests = 0, verifyRequests = 0, timeRequests = 0, holidayRequests = 0;
    std::string lastUid, verifyBody, holidayBody, name, idCard, wrapKey;

private:
    // Called with `mutex` held, so the delay also holds up other handlers, and delayed answers go
    // out one after another.
    void Answer(httplib::Response& res, const std::string& body) {
        if (delayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        res.status = status;
        res.set_content(reply.value_or(body), "application/json");
    }
    void Decipher(const std::string& body) {
        // Cleared first, so a request that cannot be deciphered does not match through values left
        // by the one before.
        name.clear();
        idCard.clear();
        const auto doc = nlohmann::json::parse(body, nullptr, false);
        if (!doc.is_object())
            return;
        // The AES key travels in two layers: the server's private key opens `encryptkey`, which
        // gives a short text, and its SHA-256 digest is the key for the fields.
        const auto wrapped = engine::crypto::Base64Decode(doc.value("encryptkey", ""));
        const auto k = wrapped ? key.Decrypt(*wrapped) : std::nullopt;
        if (!k)
            return;
        wrapKey = *k;
        const std::string aesKey = engine::crypto::Sha256(*k);
        const std::string iv(16, '\0');
        // A field that is missing or cannot be decrypted becomes an empty string, which then fails
        // the comparison with the expected values.
        auto open = [&](const char* field) {
            const auto c = engine::crypto::Base64Decode(doc.value(field, ""));
            const auto p = c ? engine::crypto::Aes256CbcDecrypt(*c, aesKey, iv) : std::nullopt;
            return p.value_or("");
        };
        name = open("name");
        idCard = open("idCardNo");
    }
};
