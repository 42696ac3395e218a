#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

// Named animation parameters (bools, floats, integers and triggers) that an animation
// controller reads. Parameters are declared first; setting or reading an undeclared one, or one
// of another kind, writes a warning and does nothing.
class Animator : public ComponentOf<Animator> {
public:
    enum class ParamType { Bool, Float, Int, Trigger };

    void Declare(const std::string& name, ParamType type);
    bool Has(std::string_view name) const { return params_.count(name) != 0; }

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    // A trigger stays set until the controller consumes it (ConsumeTrigger) or ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    bool ConsumeTrigger(std::string_view name);

private:
    struct Param {
        ParamType type;
        float value = 0.0f;
    };
    Param* Lookup(std::string_view name, ParamType type, const char* operation);
    const Param* Lookup(std::string_view name, ParamType type, const char* operation) const;

    std::map<std::string, Param, std::less<>> params_;
};

bool ParseParamType(const std::string& name, Animator::ParamType& out);

}  // namespace engine
