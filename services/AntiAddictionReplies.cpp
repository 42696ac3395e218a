/*
 * Turns JSON reply bodies into typed results. Each parser passes the body through Object, looks
 * members up with Field and narrows whole numbers with Whole. A body that is not an object yields
 * nothing; whether a bad member also does depends on the parser, so callers test the outer result
 * before the fields.
 */
#include "services/AntiAddictionReplies.h"

#include <charconv>
#include <limits>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// With exceptions off, malformed text parses to a discarded value, which is not an object either,
// so one test covers broken JSON, arrays and bare values.
std::optional<json> Object(std::string_view body) {
    json doc = json::parse(body.begin(), body.end(), nullptr, false);
    if (!doc.is_object())
        return std::nullopt;
    return doc;
}

// A whole number given as a JSON number or as decimal text, within [lo, hi].
std::optional<int64_t> Whole(const json& v, int64_t lo, int64_t hi) {
    int64_t n = 0;
    if (v.is_number_integer()) {
        // Without this check a large unsigned value would wrap: 18446744073709551615 would be read
        // as -1 and could pass the range test.
        if (v.is_number_unsigned() &&
            v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return std::nullopt;
        n = v.get<int64_t>();
    } else if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
        // from_chars stops at the first character it cannot use, so "12a" gives 12 with text left
        // over and is refused.
        if (ec != std::errc() || end != s.data() + s.size() || s.empty())
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (n < lo || n > hi)
        return std::nullopt;
    return n;
}

// Unix seconds from year 1 to 9999, so that any accepted value converts to a date.
constexpr int64_t kMinSeconds = -62135596800;
constexpr int64_t kMaxSeconds = 253402300799;

const json* Field(const json& obj, const char* key) {
    const auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

}  // namespace

std::optional<PublicKeyReply> ParsePublicKeyReply(std::string_view body) {
    const auto doc = Object(body);
    if (!doc)
        return std::nullopt;
    PublicKeyReply reply;
    const json* key = Field(*doc, "pub-key");
    if (!key)
        return reply;
    const std::string text = key->is_string() ? key->get<std::string>() : std::string();
    if (key->is_null() || text.empty() || text == "null") {
        reply.kind = PublicKeyReply::Kind::EmptyKey;
        return reply;
    }
    reply.kind = PublicKeyReply::Kind::Key;
    reply.pem = text;
    return reply;
}

std::optional<VerifyReply> ParseVerifyReply(std::string_view body) {
    const auto doc = Object(body);
    if (!doc)
        return std::nullopt;
    VerifyReply reply;
    if (const json* code = Field(*doc, "code")) {
        // The int limits make the cast below lossless. A code outside them or of another kind
        // discards the whole reply, whereas an unreadable time only leaves its field empty.
        const auto n = Whole(*code, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        if (!n)
            return std::nullopt;
        reply.code = static_cast<int>(*n);
    }
    if (const json* data = Field(*doc, "data"); data && data->is_object()) {
        if (const json* b = Field(*data, "birthday"); b && b->is_string())
            reply.birthday = b->get<std::string>();
        if (const json* t = Field(*data, "time"))
            reply.time = Whole(*t, kMinSeconds, kMaxSeconds);
    }
    return reply;
}

std::optional<std::optional<int64_t>> ParseServerTimeReply(std::string_view body) {
    const auto doc = Object(body);
    if (!doc)
        return std::nullopt;
    const json* t = Field(*doc, "time");
    // The missing time needs an explicit empty inner optional: a plain nullopt would empty the
    // outer one, which stands for a failed parse, as with a null or out-of-range time.
    if (!t)
        return std::optional<int64_t>();
    const auto n = Whole(*t, kMinSeconds, kMaxSeconds);
    if (!n)
        return std::nullopt;
    return std::optional<int64_t>(*n);
}

std::optional<HolidaysReply> ParseHolidaysReply(std::string_view body) {
    const auto doc = Object(body);
    if (!doc)
        return std::nullopt;
    HolidaysReply reply;
    // Text is kept as sent and a list becomes its JSON text, so a date in ["2024-01-01"] can still
    // be found by a substring search.
    if (const json* h = Field(*doc, "holidays")) {
        if (h->is_string())
            reply.holidays = h->get<std::string>();
        else if (!h->is_null())
            reply.holidays = h->dump(-1, ' ', true, json::error_handler_t::replace);
    }
    if (const json* t = Field(*doc, "time"))
        reply.time = Whole(*t, kMinSeconds, kMaxSeconds);
    return reply;
}

std::optional<uint64_t> ParseServerTimestamp(std::string_view body) {
    const auto doc = Object(body);
    if (!doc)
        return std::nullopt;
    const json* t = Field(*doc, "server_timestamp");
    if (!t)
        return std::nullopt;
    const auto n = Whole(*t, 0, std::numeric_limits<int64_t>::max());
    if (!n)
        return std::nullopt;
    return static_cast<uint64_t>(*n);
}
