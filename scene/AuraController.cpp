/*
 * Keeps a projector fitted around its node and feeds the node's position and size to the aura
 * material. Start finds the projector and gives it a private copy of the source material; Update
 * then refreshes both each frame.
 */
#include "scene/AuraController.h"

#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

void AuraController::Start() {
    projector_ = GetNode().GetComponent<engine::Projector>();
    if (!projector_)
        return;
    if (Delay) {
        projector_->SetEnabled(false);
        reenable_ = true;
    }
    // Copied before the first refresh, so the values written below land in this aura's own
    // instance and not in the shared source.
    if (sourceMaterial)
        projector_->material = sourceMaterial->Copy();
    UpdateMaterialAndProjector();
}

void AuraController::Update() {
    UpdateMaterialAndProjector();
}

void AuraController::LateUpdate() {
    // Runs after Update, so a delayed projector is switched on with its volume already set.
    if (reenable_ && projector_) {
        projector_->SetEnabled(true);
        reenable_ = false;
    }
}

void AuraController::UpdateMaterialAndProjector() {
    if (!projector_)
        return;
    const engine::Node& node = GetNode();
    const float scale = node.LossyScale().x;
    resultRadius = scale + auraMargin;
    if (projector_->material) {
        const engine::Vector3 p = node.Position();
        projector_->material->SetVector("_AuraSourcePosition", {p.x, p.y, p.z, 0.0f});
        projector_->material->SetFloat("_MaskDistance", scale);
    }
    // The negative near plane centres the volume on the node: scale 2 with margin 0.75 spans -2.75
    // to 2.75.
    projector_->nearClipPlane = -resultRadius;
    projector_->farClipPlane = resultRadius;
    projector_->orthographicSize = resultRadius;
}

void AuraController::AssignSourceMaterial() {
    if (projector_)
        projector_->material = sourceMaterial;
}

void AuraController::UpdateAllMaterialInstances() {
    engine::Scene* scene = GetNode().GetScene();
    if (!scene || !sourceMaterial)
        return;
    std::vector<AuraController*> all;
    scene->FindComponents(all, true);
    for (AuraController* aura : all) {
        engine::Projector* p = aura->projector_;
        if (p && p->material && p->material->Name() == sourceMaterial->Name())
            p->material = sourceMaterial->Copy();
    }
}
