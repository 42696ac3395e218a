#include "combat/Build.h"

#include "engine/scene/Node.h"
#include "game/DataManager.h"

void Build::OnTriggerEnter(engine::Collider&) {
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
