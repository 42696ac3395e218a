/*
 * Turns linear progress into eased progress with a closed formula per curve, and converts between
 * curves and their text names. The evaluator keeps no state and is independent of the name table.
 * Both name functions scan that one table, so a curve missing from it still evaluates but cannot
 * be parsed or named.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <iterator>

#include "engine/scene/Math.h"

namespace engine {

namespace {

// Sets how far the Back curves swing past their ends, here about a tenth of the range. A larger
// value swings further.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

struct EaseRow {
    Ease ease;
    const char* name;
};

constexpr EaseRow kEases[] = {
    {Ease::Linear, "Linear"},         {Ease::InSine, "InSine"},   {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},   {Ease::InQuad, "InQuad"},   {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},   {Ease::InCubic, "InCubic"}, {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"}, {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"}, {Ease::InExpo, "InExpo"},   {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},   {Ease::InBack, "InBack"},   {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
};

}  // namespace

// Progress outside 0..1 is clamped, and the ends are returned exactly because some formulas miss
// them: InExpo at 0 would give 2^-10, about 0.001, leaving a visible offset.
float Evaluate(Ease ease, float t) {
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            // The second half mirrors the first, so they meet at 0.5: t = 0.25 gives 0.125 and t =
            // 0.75 gives 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) * 0.5f;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) * 0.5f;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1.0f - std::pow(1.0f - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) * 0.5f;
        case Ease::InExpo:
            return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) * 0.5f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) * 0.5f;
        case Ease::InBack:
            return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            if (t < 0.5f) {
                float u = 2.0f * t;
                return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) * 0.5f;
            }
            // Here u runs from -1 up to 0. At t = 0.5 the result is 0.5, matching the end of the
            // first half.
            float u = 2.0f * t - 2.0f;
            return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) * 0.5f;
        }
    }
    return t;
}

// The match is exact and case-sensitive; `out` keeps its old value when no row matches.
bool ParseEase(std::string_view name, Ease& out) {
    for (const EaseRow& row : kEases) {
        if (name == row.name) {
            out = row.ease;
            return true;
        }
    }
    return false;
}

// A value without a row is reported as "Linear", in line with Evaluate, which returns t for a
// value its switch does not handle.
const char* EaseName(Ease ease) {
    for (const EaseRow& row : kEases) {
        if (row.ease == ease)
            return row.name;
    }
    return "Linear";
}

}  // namespace engine
