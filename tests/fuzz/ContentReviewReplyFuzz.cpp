// The content-review verdict reader on any bytes: it never crashes, and a body
// that reads as a verdict is a JSON object.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "services/ContentReview.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    if (ParseReviewVerdict(body) &&
        !nlohmann::json::parse(body.begin(), body.end(), nullptr, false).is_object())
        std::abort();
    return 0;
}
