// The readers of the anti-addiction server's and the time service's replies on any
// bytes: they never crash, and what they accept keeps to their promises (times that
// convert to dates, codes that fit, keys that are not empty).

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "services/AntiAddictionReplies.h"
#include "services/AntiAddictionRules.h"

namespace {

constexpr int64_t kMinSeconds = -62135596800;
constexpr int64_t kMaxSeconds = 253402300799;

void CheckTime(const std::optional<int64_t>& t) {
    if (t && (*t < kMinSeconds || *t > kMaxSeconds))
        std::abort();
    if (t)
        (void)TimeTool::StampToDatetime(*t, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    if (const auto key = ParsePublicKeyReply(body)) {
        if ((key->kind == PublicKeyReply::Kind::Key) == key->pem.empty())
            std::abort();
    }
    if (const auto verify = ParseVerifyReply(body)) {
        CheckTime(verify->time);
        (void)ParseBirthday(verify->birthday);
    }
    if (const auto time = ParseServerTimeReply(body))
        CheckTime(*time);
    if (const auto holidays = ParseHolidaysReply(body))
        CheckTime(holidays->time);
    (void)ParseServerTimestamp(body);
    (void)AntiValidation::CheckIDCard(body);
    (void)AntiValidation::IsCN(body);
    return 0;
}
