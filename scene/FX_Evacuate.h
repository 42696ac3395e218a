#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Material.h"
#include "engine/scene/NodeRef.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "scene/FX_Base.h"

// The evacuation ending: the shape is revealed, pulses, then stretches away along z.
class FX_Evacuate : public engine::ComponentOf<FX_Evacuate, FX_Base> {
public:
    // The node with the effect's renderer; its material is taken at creation.
    engine::NodeRef Mesh;
    std::shared_ptr<engine::Material> Mat;
    // The running first step.
    engine::Tween DT;

    float Time_Step1 = 2.0f;
    engine::Ease Ease_Step1 = engine::Ease::Linear;
    float Time_Step2_1 = 2.0f;
    float Time_Step2_2 = 2.0f;
    engine::Ease Ease_Step2 = engine::Ease::Linear;
    float Time_Step3 = 10.0f;
    engine::Ease Ease_Step3_1 = engine::Ease::Linear;
    engine::Ease Ease_Step3_2 = engine::Ease::Linear;
    engine::Vector3 Scale{1.0f, 1.0f, 2000.0f};
    float Pos_Z = 500.0f;

    void ShowEffect(bool isShow, Action Callback) override;
    void RemapNodes(const engine::NodeRemap& remap) override { Mesh = remap(Mesh); }

protected:
    void Awake() override;
};
