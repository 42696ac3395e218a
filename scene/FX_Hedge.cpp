/*
 * Runs the effect as a chain of timed scalings, each started by the completion of the one before:
 * reveal, plates, core with line, two line shots, hold. With the default times the callback comes
 * after 1 + 5 + 2 + 1 + 0.5 + 5 = 14.5 seconds. A part whose node is gone is replaced by a wait of
 * equal length, so the chain still reaches the callback.
 */
#include "scene/FX_Hedge.h"

#include "engine/scene/Node.h"
#include "engine/scene/Renderers.h"
#include "engine/tween/TweenHelpers.h"

namespace {

std::shared_ptr<engine::Material> MaterialOf(const engine::NodeRef& ref) {
    engine::Node* n = ref.Get();
    engine::Renderer* r = n ? n->GetComponent<engine::Renderer>() : nullptr;
    return r ? r->GetMaterial() : nullptr;
}

// Scales the node behind `ref` when it still exists; the tween is inert otherwise.
engine::Tween ScaleOf(const engine::NodeRef& ref, engine::Vector3 to, float seconds, engine::Ease ease) {
    if (engine::Node* n = ref.Get())
        return engine::TweenScale(*n, to, seconds).SetEase(ease);
    return engine::TweenWait(seconds).SetEase(ease);
}

}  // namespace

void FX_Hedge::Awake() {
    // A material that is already set is kept; the mesh's renderer is asked only when there is
    // none.
    if (!Mat_1)
        Mat_1 = MaterialOf(Mesh_1);
    if (!Mat_2)
        Mat_2 = MaterialOf(Mesh_2);
}

void FX_Hedge::RemapNodes(const engine::NodeRemap& remap) {
    Plates = remap(Plates);
    Line = remap(Line);
    Core = remap(Core);
    Mesh_1 = remap(Mesh_1);
    Mesh_2 = remap(Mesh_2);
}

void FX_Hedge::ShowEffect(bool isShow, Action Callback) {
    if (!isShow) {
        DT.Kill();
        for (const auto& m : {Mat_1, Mat_2}) {
            if (m)
                m->SetFloat("_ShapeEnd", 0.0f);
        }
        if (engine::Node* n = Plates.Get())
            n->SetLocalScale({100.0f, 100.0f, 100.0f});
        // Core and line rest at zero scale, so they stay invisible until the swell step grows
        // them.
        for (const engine::NodeRef& r : {Core, Line}) {
            if (engine::Node* n = r.Get())
                n->SetLocalScale(engine::Vector3::Zero());
        }
        return;
    }
    auto hold = [this, Callback] {
        // The line already has this scale when the hold begins, so the tween changes nothing
        // visible and serves as the timer before the callback.
        ScaleOf(Line, {2.0f, 500.0f, 2.0f}, kHoldSeconds, engine::Ease::Linear).OnComplete([Callback] {
            if (Callback)
                Callback();
        });
    };
    auto shoot = [this, hold] {
        ScaleOf(Line, {1.0f, 20.0f, 1.0f}, Time_Step_4, Ease_Step_4).OnComplete([this, hold] {
            ScaleOf(Line, {2.0f, 500.0f, 2.0f}, Time_Step_5, Ease_Step_5).OnComplete(hold);
        });
    };
    auto swell = [this, shoot] {
        // Core and line grow side by side over the same time; only the line's completion continues
        // the chain, so the next step starts once.
        ScaleOf(Core, {10.0f, 10.0f, 10.0f}, Time_Step_3, Ease_Step_3);
        ScaleOf(Line, {1.0f, 10.0f, 1.0f}, Time_Step_3, Ease_Step_3).OnComplete(shoot);
    };
    auto unfold = [this, swell] {
        ScaleOf(Plates, engine::Vector3::One(), Time_Step_2, Ease_Step_2).OnComplete(swell);
    };
    if (Mat_1) {
        DT = engine::TweenMaterialFloat(Mat_1, "_ShapeEnd", 1.0f, Time_Step_1)
                 .SetEase(Ease_Step_1)
                 .SetTarget(GetNode().Ref())
                 .OnComplete(unfold);
    } else {
        DT = engine::TweenWait(Time_Step_1).SetTarget(GetNode().Ref()).OnComplete(unfold);
    }
    // The second material is revealed in parallel with the first and starts no further step.
    if (Mat_2)
        engine::TweenMaterialFloat(Mat_2, "_ShapeEnd", 1.0f, Time_Step_1)
            .SetEase(Ease_Step_1)
            .SetTarget(GetNode().Ref());
}
