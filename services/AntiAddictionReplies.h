#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Readers of the anti-addiction server's and the time service's replies. Each
// returns nothing for a body that is not the JSON object it expects (the caller
// logs a parse error); fields of the wrong kind count as absent.

struct PublicKeyReply {
    enum class Kind { Key, EmptyKey, NoKey };
    Kind kind = Kind::NoKey;
    std::string pem;  // for Key
};
std::optional<PublicKeyReply> ParsePublicKeyReply(std::string_view body);

struct VerifyReply {
    std::optional<int> code;      // "code", a whole number or its text
    std::string birthday;         // "data"."birthday"
    std::optional<int64_t> time;  // "data"."time", Unix seconds
};
std::optional<VerifyReply> ParseVerifyReply(std::string_view body);

// "time" (Unix seconds) of a server-time reply; the inner nothing when it has none.
std::optional<std::optional<int64_t>> ParseServerTimeReply(std::string_view body);

struct HolidaysReply {
    std::optional<std::string> holidays;
    std::optional<int64_t> time;
};
std::optional<HolidaysReply> ParseHolidaysReply(std::string_view body);

// "server_timestamp" of a network-time reply.
std::optional<uint64_t> ParseServerTimestamp(std::string_view body);
