#include "combat/Build.h"

#include "combat/Missle.h"
#include "core/AudioManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "game/DataManager.h"

namespace {

// Whether `collider` belongs to a missile: its own node or one above it (the
// missile's bomb part) carries the missile behaviour.
bool IsMissile(engine::Collider& collider) {
    for (engine::Node* n = &collider.GetNode(); n; n = n->Parent()) {
        if (n->GetComponent<Missle>())
            return true;
    }
    return false;
}

}  // namespace

void Build::OnTriggerEnter(engine::Collider& other) {
    // Only the story's missiles wear a building down, not the planet it stands on.
    if (!IsMissile(other))
        return;
    AudioManager::Instance().Play3DEvent("3D_MissileHit", GetNode());
    --CurBlood;
}

void Build::Update() {
    if (CurBlood > 0)
        return;
    engine::Node& self = GetNode();
    PlayerData* d = DataManager::Instance().CurData.get();
    if (d) {
        ++d->CurHitNum;
        engine::Node* parent = self.Parent();
        if (parent && self.SiblingIndex() != parent->ChildCount() - 1) {
            if (engine::Node* next = parent->Child(d->CurHitNum))
                next->SetActive(true);
        }
    }
    self.DetachChildren();
    self.SetActive(false);
}
