/*
 * Stores each parameter as a kind and a float, whatever the kind: bools and triggers are 0 or 1,
 * integers are converted. The setters and getters go through Lookup, which checks name and kind
 * and writes the warning, so they need only handle a null result. Getters then answer false or 0.
 */
#include "engine/scene/Animator.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

// Names are matched exactly, in lower case. An unknown one returns false and leaves `out` as it
// was.
bool ParseParamType(const std::string& name, Animator::ParamType& out) {
    if (name == "bool")
        return out = Animator::ParamType::Bool, true;
    if (name == "float")
        return out = Animator::ParamType::Float, true;
    if (name == "int")
        return out = Animator::ParamType::Int, true;
    if (name == "trigger")
        return out = Animator::ParamType::Trigger, true;
    return false;
}

// Declaring a name again replaces its kind and sets its value back to 0.
void Animator::Declare(const std::string& name, ParamType type) {
    params_[name] = Param{type, 0.0f};
}

// `operation` serves only the text of the warning. The pointer refers into the map, so it is for
// use at once and not for keeping.
const Animator::Param* Animator::Lookup(std::string_view name, ParamType type, const char* operation) const {
    auto it = params_.find(name);
    if (it == params_.end() || it->second.type != type) {
        Log::Warning("Animator on '" + GetNode().Name() + "': " + operation + " of parameter '" +
                     std::string(name) + "', which is " +
                     (it == params_.end() ? "not declared" : "of another kind"));
        return nullptr;
    }
    return &it->second;
}

Animator::Param* Animator::Lookup(std::string_view name, ParamType type, const char* operation) {
    // Casting const away is sound because this overload runs only on a non-const Animator.
    return const_cast<Param*>(static_cast<const Animator*>(this)->Lookup(name, type, operation));
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Param* p = Lookup(name, ParamType::Bool, "SetBool"))
        p->value = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
    const Param* p = Lookup(name, ParamType::Bool, "GetBool");
    return p && p->value != 0.0f;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Param* p = Lookup(name, ParamType::Float, "SetFloat"))
        p->value = value;
}
float Animator::GetFloat(std::string_view name) const {
    const Param* p = Lookup(name, ParamType::Float, "GetFloat");
    return p ? p->value : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    // A float holds whole numbers exactly up to 16777216 either side of zero.
    if (Param* p = Lookup(name, ParamType::Int, "SetInteger"))
        p->value = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
    const Param* p = Lookup(name, ParamType::Int, "GetInteger");
    return p ? static_cast<int>(p->value) : 0;
}
void Animator::SetTrigger(std::string_view name) {
    if (Param* p = Lookup(name, ParamType::Trigger, "SetTrigger"))
        p->value = 1.0f;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Param* p = Lookup(name, ParamType::Trigger, "ResetTrigger"))
        p->value = 0.0f;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    const Param* p = Lookup(name, ParamType::Trigger, "IsTriggerSet");
    return p && p->value != 0.0f;
}
// Tests and clears in one lookup, so a set trigger answers true once. Setting it twice before it
// is consumed still counts as one.
bool Animator::ConsumeTrigger(std::string_view name) {
    Param* p = Lookup(name, ParamType::Trigger, "ConsumeTrigger");
    if (!p || p->value == 0.0f)
        return false;
    p->value = 0.0f;
    return true;
}

}  // namespace engine
