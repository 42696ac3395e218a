#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Material.h"
#include "engine/scene/NodeRef.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "scene/FX_Base.h"

// The hedging ending: plates unfold, the core swells and a line shoots out.
class FX_Hedge : public engine::ComponentOf<FX_Hedge, FX_Base> {
public:
    engine::NodeRef Plates, Line, Core;
    // The nodes with the two renderers; their materials are taken at creation.
    engine::NodeRef Mesh_1, Mesh_2;
    std::shared_ptr<engine::Material> Mat_1, Mat_2;
    // The running first step.
    engine::Tween DT;

    float Time_Step_1 = 1.0f;
    float Time_Step_2 = 5.0f;
    float Time_Step_3 = 2.0f;
    float Time_Step_4 = 1.0f;
    float Time_Step_5 = 0.5f;
    engine::Ease Ease_Step_1 = engine::Ease::Linear;
    engine::Ease Ease_Step_2 = engine::Ease::Linear;
    engine::Ease Ease_Step_3 = engine::Ease::Linear;
    engine::Ease Ease_Step_4 = engine::Ease::Linear;
    engine::Ease Ease_Step_5 = engine::Ease::Linear;

    // How long the line holds its full length before the callback.
    static constexpr float kHoldSeconds = 5.0f;

    void ShowEffect(bool isShow, Action Callback) override;
    void RemapNodes(const engine::NodeRemap& remap) override;

protected:
    void Awake() override;
};
