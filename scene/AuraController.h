#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Material.h"
#include "engine/scene/Renderers.h"

// Projects an aura around its node's sphere: the projector's volume follows the node's world
// scale plus a margin, and the aura material learns where the sphere is.
class AuraController : public engine::ComponentOf<AuraController> {
public:
    std::shared_ptr<engine::Material> sourceMaterial;
    float auraMargin = 0.75f;
    // Switches the projector off for the first frame.
    bool Delay = false;
    float resultRadius = 0.0f;

    engine::Projector* Projector() const { return projector_; }
    void UpdateMaterialAndProjector();
    // The projector draws with sourceMaterial itself (shared).
    void AssignSourceMaterial();
    // Every aura in the scene whose projector material is named like this one's source
    // material gets a fresh copy of the source material.
    void UpdateAllMaterialInstances();

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Projector* projector_ = nullptr;
    bool reenable_ = false;
};
