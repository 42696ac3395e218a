#pragma once
#include <string_view>

namespace engine {

// Easing curves: progress 0..1 in, eased progress out (Back curves overshoot).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
};

float Evaluate(Ease ease, float t);
// The curve named like the enumerator ("Linear", "OutQuad", ...); false for an unknown name.
bool ParseEase(std::string_view name, Ease& out);
const char* EaseName(Ease ease);

}  // namespace engine
