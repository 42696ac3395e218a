/*
 * Looks up reply headers and strips the private parts of a URL for logging.
 */
#include "engine/net/Http.h"

#include <algorithm>
#include <cctype>

namespace engine::net {

std::string HttpReply::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        // The size test must come first, because std::equal reads as many characters from `name`
        // as `key` has.
        if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            return value;
    }
    return {};
}

std::string RedactUrl(std::string_view url) {
    const std::size_t cut = url.find_first_of("?#");
    if (cut != std::string_view::npos)
        url = url.substr(0, cut);
    const std::size_t scheme = url.find("://");
    const std::size_t hostStart = scheme == std::string_view::npos ? 0 : scheme + 3;
    const std::size_t pathStart = url.find('/', hostStart);
    const std::size_t at = url.substr(0, pathStart).rfind('@');
    if (at != std::string_view::npos && at >= hostStart)
        return std::string(url.substr(0, hostStart)) + std::string(url.substr(at + 1));
    return std::string(url);
}

}  // namespace engine::net
