/*
 * Converts UI colours between text, packed and floating-point forms, and turns comma-separated
 * relation names into a bit mask. Both parsers take the whole text or nothing: one bad digit or
 * one unknown name gives nullopt, not a partial result.
 */
#include "engine/ui/Types.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Hex.h"

namespace engine::ui {

namespace {

uint32_t Byte(float v) {
    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Color Color::Rgb(uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f};
}

uint32_t Color::Packed() const {
    return Byte(r) | (Byte(g) << 8) | (Byte(b) << 16) | (Byte(a) << 24);
}

std::optional<Color> ParseColor(std::string_view text) {
    if (text.size() != 7 && text.size() != 9)
        return std::nullopt;
    if (text[0] != '#')
        return std::nullopt;
    float parts[4] = {1, 1, 1, 1};
    // Only 7 or 9 characters get this far, so text[i + 1] stays in range. With 7 the loop ends
    // after three pairs and parts[3] keeps its 1, an opaque alpha.
    for (size_t i = 1, p = 0; i < text.size(); i += 2, ++p) {
        int hi = HexDigitValue(text[i]), lo = HexDigitValue(text[i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        parts[p] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

std::optional<uint32_t> ParseRelations(std::string_view text) {
    struct Name {
        std::string_view name;
        uint32_t flags;
    };
    static constexpr Name kNames[] = {
        {"right", RelRight},     {"width", RelWidth},   {"centerx", RelCenterX},
        {"bottom", RelBottom},   {"height", RelHeight}, {"centery", RelCenterY},
        {"size", RelWidth | RelHeight}, {"center", RelCenterX | RelCenterY},
    };
    uint32_t flags = RelNone;
    size_t start = 0;
    // The last part sets start to size + 1, which ends the loop. Empty parts are skipped, so ""
    // yields RelNone and "right,,size" yields 1 | 2 | 16 = 19.
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view part = text.substr(start, end - start);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        if (!part.empty()) {
            auto it = std::find_if(std::begin(kNames), std::end(kNames),
                                   [&](const Name& n) { return n.name == part; });
            if (it == std::end(kNames))
                return std::nullopt;
            flags |= it->flags;
        }
        start = end + 1;
    }
    return flags;
}

}  // namespace engine::ui
