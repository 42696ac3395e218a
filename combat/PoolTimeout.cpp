/*
 * Hands out pooled objects and counts down to their return. TakeFor chains TakeShown and
 * ReturnAfter, which arms a timer component on the object; Update then spends frame time and
 * recycles the node once none is left.
 */
#include "combat/PoolTimeout.h"

#include "core/AudioManager.h"
#include "core/ResManager.h"
#include "engine/base/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Renderers.h"

void PoolTimeout::ReturnAfter(engine::Node& obj, float seconds) {
    if (seconds <= 0.0f) {
        ResManager::Instance().RecycleOBJToPool(obj, 0.0f);
        return;
    }
    auto* timeout = obj.GetComponent<PoolTimeout>();
    if (!timeout)
        timeout = &obj.AddComponent<PoolTimeout>();
    // Overwrites a wait that is still running, so the latest call decides the return time.
    timeout->Remaining = seconds;
    timeout->Armed = true;
}

engine::Node* PoolTimeout::TakeShown(std::string_view key, const engine::Vector3& pos, bool setPos) {
    engine::Node* obj = ResManager::Instance().GetOBJFromPool(key, pos, setPos);
    if (!obj)
        return nullptr;
    // An effect's sound starts when the effect shows and is heard at the effects volume.
    if (auto* sound = obj->GetComponent<engine::AudioSource>())
        sound->volume = AudioManager::Instance().EffectsVolume();
    obj->SetActive(true);
    return obj;
}

engine::Node* PoolTimeout::TakeFor(std::string_view key, const engine::Vector3& pos, float seconds) {
    engine::Node* obj = TakeShown(key, pos, true);
    if (obj)
        ReturnAfter(*obj, seconds);
    return obj;
}

void PoolTimeout::Update() {
    if (!Armed)
        return;
    // With 2 s set and frames of 0.5 s, the object goes back on the fourth frame.
    Remaining -= engine::Time().DeltaTime();
    if (Remaining > 0.0f)
        return;
    Armed = false;
    ResManager::Instance().RecycleOBJToPool(GetNode(), 0.0f);
}
