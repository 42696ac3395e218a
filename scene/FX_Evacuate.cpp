/*
 * Plays a chain in which the completion of each tween starts the next: the material's "_ShapeEnd"
 * rises to 1, the node scales to 1.5 and back to 1, then it stretches while moving along z. With
 * the default times the callback comes after 2 + 2 + 2 + 10 = 16 seconds. Hiding stops the first
 * step and restores the resting depth, scale and material value.
 */
#include "scene/FX_Evacuate.h"

#include "engine/scene/Node.h"
#include "engine/scene/Renderers.h"
#include "engine/tween/TweenHelpers.h"

void FX_Evacuate::Awake() {
    engine::Node* mesh = Mesh.Get();
    engine::Renderer* r = mesh ? mesh->GetComponent<engine::Renderer>() : nullptr;
    if (r && !Mat)
        Mat = r->GetMaterial();
}

void FX_Evacuate::ShowEffect(bool isShow, Action Callback) {
    engine::Node& node = GetNode();
    if (!isShow) {
        DT.Kill();
        engine::Vector3 p = node.Position();
        p.z = 23.0f;
        node.SetPosition(p);
        node.SetLocalScale({100.0f, 100.0f, 100.0f});
        if (Mat)
            Mat->SetFloat("_ShapeEnd", 0.0f);
        return;
    }
    engine::NodeRef self = node.Ref();
    // The lambdas are built last step first, because each captures the one it starts. The node
    // handle is looked up again when a step begins, before any field is read, since the node may
    // be gone by then.
    auto stretch = [this, self, Callback] {
        engine::Node* n = self.Get();
        if (!n)
            return;
        engine::TweenScale(*n, Scale, Time_Step3).SetEase(Ease_Step3_1).OnComplete([Callback] {
            if (Callback)
                Callback();
        });
        engine::TweenPositionAxis(*n, 2, Pos_Z, Time_Step3, false).SetEase(Ease_Step3_2);
    };
    auto pulse = [this, self, stretch] {
        engine::Node* n = self.Get();
        if (!n)
            return;
        engine::TweenScale(*n, 1.5f, Time_Step2_1).SetEase(Ease_Step2).OnComplete([this, self, stretch] {
            if (engine::Node* m = self.Get())
                engine::TweenScale(*m, 1.0f, Time_Step2_2).SetEase(Ease_Step2).OnComplete(stretch);
        });
    };
    if (Mat) {
        DT = engine::TweenMaterialFloat(Mat, "_ShapeEnd", 1.0f, Time_Step1)
                 .SetEase(Ease_Step1)
                 .SetTarget(self)
                 .OnComplete(pulse);
    } else {
        // Without a material a plain wait takes the reveal's place, so the later steps and the
        // callback keep their timing.
        DT = engine::TweenWait(Time_Step1).SetTarget(self).OnComplete(pulse);
    }
}
