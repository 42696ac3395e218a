/*
 * Teaches the scene loader to build the game's components from JSON. RegisterSceneComponents hands
 * one factory per type name to the component registry; the factory creates the component and runs
 * a fill function that copies keys into its fields. Plain values are read on the spot, whereas
 * node references are handed to the loader with a callback that writes the field later. Those
 * callbacks hold references into the component, so it must stay at the same address until they
 * have run.
 */
#include "scene/SceneComponents.h"

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneLoader.h"
#include "engine/tween/Ease.h"
#include "scene/AuraController.h"
#include "scene/CamManager.h"
#include "scene/FX_Evacuate.h"
#include "scene/FX_Hedge.h"
#include "scene/LookAtCtrl.h"
#include "scene/ModelManager.h"
#include "scene/Rota.h"

namespace {

using engine::LoadContext;
using nlohmann::json;

// The callback keeps a reference to out, so out has to be a field of the component, never a local
// variable.
void Ref(const json& j, LoadContext& ctx, const char* key, engine::NodeRef& out) {
    ctx.ResolveNode(j, key, [&out](engine::NodeRef r) { out = r; });
}

// An array of node paths; each element is resolved once the description is built.
void RefList(const json& j, LoadContext& ctx, const char* key, std::vector<engine::NodeRef>& out) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (!it->is_array())
        ctx.Fail(std::string("'") + key + "' must be an array of node paths");
    // Sized before any callback is registered, since each one writes to its own index and the list
    // must not grow or move afterwards.
    out.resize(it->size());
    for (size_t i = 0; i < it->size(); ++i) {
        // ResolveNode looks a path up by key, so each array element is wrapped in a small object
        // under the same key. For a list with two paths, two such objects are made and fill slots
        // 0 and 1.
        json holder{{key, (*it)[i]}};
        ctx.ResolveNode(holder, key, [&out, i](engine::NodeRef r) { out[i] = r; });
    }
}

// A missing key leaves the material as it was.
void Mat(const json& j, LoadContext& ctx, const char* key, std::shared_ptr<engine::Material>& out) {
    if (auto it = j.find(key); it != j.end())
        out = ctx.MaterialOf(*it);
}

void MatList(const json& j, LoadContext& ctx, const char* key,
             std::vector<std::shared_ptr<engine::Material>>& out) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (!it->is_array())
        ctx.Fail(std::string("'") + key + "' must be an array of materials");
    // Appends in file order, behind anything the list already holds. The colour lists work the
    // same way, so entries of both kinds can be matched by index if the description lists them in
    // the same order.
    for (const json& m : *it) out.push_back(ctx.MaterialOf(m));
}

void ColorList(const json& j, LoadContext& ctx, const char* key, std::vector<engine::Color>& out) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (!it->is_array())
        ctx.Fail(std::string("'") + key + "' must be an array of colours");
    for (const json& c : *it) {
        // Wrapped for the same reason as in RefList: Col reads its value by key.
        json holder{{key, c}};
        out.push_back(ctx.Col(holder, key, engine::Color::Black()));
    }
}

// A missing or empty name keeps the fallback, while a name ParseEase does not know is reported
// through Fail, which names both the key and the bad value.
engine::Ease EaseOf(const json& j, LoadContext& ctx, const char* key, engine::Ease fallback) {
    const std::string name = ctx.String(j, key, "");
    if (name.empty())
        return fallback;
    engine::Ease ease;
    if (!engine::ParseEase(name, ease))
        ctx.Fail(std::string("'") + key + "': unknown easing '" + name + "'");
    return ease;
}

// Ties a type name in the description to T. The fill function is copied into the factory, so it
// outlives this call and runs once for each component built. T needs a default constructor,
// because the fields start from their own defaults before fill changes them.
template <class T, class Fill>
void Add(const char* type, Fill fill) {
    engine::ComponentRegistry::Register(
        type, [fill](const json& j, LoadContext& ctx) -> std::unique_ptr<engine::Component> {
            auto c = std::make_unique<T>();
            fill(j, ctx, *c);
            return c;
        });
}

void ReadModelManager(const json& j, LoadContext& ctx, ModelManager& m) {
    // Pairs each JSON key with the field it fills. The two names are mostly equal, but TargetRoot
    // goes into TargetRootRef. A new node reference needs one line here.
    const std::pair<const char*, engine::NodeRef*> refs[] = {
        {"ARK", &m.ARK},
        {"ARK_LOD", &m.ARK_LOD},
        {"Effect_Warp", &m.Effect_Warp},
        {"Engine_I", &m.Engine_I},
        {"Engine_II", &m.Engine_II},
        {"Planet", &m.Planet},
        {"ToolPlanets", &m.ToolPlanets},
        {"ToolFixedStar", &m.ToolFixedStar},
        {"CoreRoot", &m.CoreRoot},
        {"Ring_Outside", &m.Ring_Outside},
        {"Ring_Inside", &m.Ring_Inside},
        {"RobotsRoot", &m.RobotsRoot},
        {"Space_Elevator", &m.Space_Elevator},
        {"ATTACK_SYSTEM", &m.ATTACK_SYSTEM},
        {"DEFENCE_SYSTEM", &m.DEFENCE_SYSTEM},
        {"Ring_Cover", &m.Ring_Cover},
        {"StarCtrlFrame", &m.StarCtrlFrame},
        {"StarCtrlStruct", &m.StarCtrlStruct},
        {"FTLEjecto", &m.FTLEjecto},
        {"Plasma_WarRing", &m.Plasma_WarRing},
        {"AuraSphere", &m.AuraSphere},
        {"Aura_I", &m.Aura_I},
        {"TargetRoot", &m.TargetRootRef},
        {"Hedging", &m.Hedging},
        {"Genesis", &m.Genesis},
    };
    // The table is local, but Ref receives the field behind the pointer, so the callbacks still
    // point into the component after the table is gone.
    for (const auto& [key, ref] : refs) Ref(j, ctx, key, *ref);
    RefList(j, ctx, "Flees", m.Flees);
    Mat(j, ctx, "Mat_ARK", m.Mat_ARK);
    Mat(j, ctx, "Mat_D1", m.Mat_D1);
    MatList(j, ctx, "ToolPlanetMats", m.ToolPlanetMats);
    MatList(j, ctx, "Mat_OutSideRing", m.Mat_OutSideRing);
    MatList(j, ctx, "Mat_InSideRing", m.Mat_InSideRing);
    MatList(j, ctx, "Mat_CityAlbedo", m.Mat_CityAlbedo);
    MatList(j, ctx, "Mat_CityEmission", m.Mat_CityEmission);
    ColorList(j, ctx, "EmiColor_OutSideRing", m.EmiColor_OutSideRing);
    ColorList(j, ctx, "EmiColor_InSideRing", m.EmiColor_InSideRing);
    ColorList(j, ctx, "EmiColor_CityEmission", m.EmiColor_CityEmission);
    ColorList(j, ctx, "EmiColor_CityAlbedo", m.EmiColor_CityAlbedo);
    // The current value is also the fallback, so a colour missing from the description keeps the
    // default of the class.
    m.EmiColor_D1 = ctx.Col(j, "EmiColor_D1", m.EmiColor_D1);
    m.Emisson = ctx.Col(j, "Emisson", m.Emisson);
}

void ReadCamManager(const json& j, LoadContext& ctx, CamManager& c) {
    Ref(j, ctx, "Ani", c.Ani);
    Ref(j, ctx, "PlanetsCamPos", c.PlanetsCamPos);
    Ref(j, ctx, "TargetGroup", c.TargetGroup);
    Ref(j, ctx, "TargetCtrl", c.TargetCtrl);
    Ref(j, ctx, "MixCam", c.MixCam);
    if (auto it = j.find("VCams"); it != j.end()) {
        // VCams has a fixed size, so a longer array is refused before the loop could index past
        // the end. A shorter one leaves the remaining slots as they were.
        if (!it->is_array() || it->size() > c.VCams.size())
            ctx.Fail("'VCams' must be an array of up to 4 node paths");
        for (size_t i = 0; i < it->size(); ++i) {
            json holder{{"VCams", (*it)[i]}};
            engine::NodeRef& slot = c.VCams[i];
            ctx.ResolveNode(holder, "VCams", [&slot](engine::NodeRef r) { slot = r; });
        }
    }
    c.CurState = ctx.Int(j, "CurState", 0);
}

// Set by the first RegisterSceneComponents call, so later calls return without registering the
// types again.
bool registered = false;

}  // namespace

void RegisterSceneComponents() {
    if (registered)
        return;
    registered = true;
    Add<ModelManager>("ModelManager", ReadModelManager);
    Add<CamManager>("CamManager", ReadCamManager);
    Add<LookAtCtrl>("LookAtCtrl", [](const json& j, LoadContext& ctx, LookAtCtrl& l) {
        Ref(j, ctx, "CineTarget", l.CineTarget);
        for (int i = 0; i < LookAtCtrl::kValues; ++i) {
            // Keys count from 1 while the index counts from 0: index 0 reads Value_01 and index 2
            // reads Value_03. Missing keys give 0.
            const std::string key = "Value_0" + std::to_string(i + 1);
            l.Value(i) = ctx.Float(j, key.c_str(), 0.0f);
        }
    });
    Add<Rota>("Rota", [](const json& j, LoadContext& ctx, Rota& r) {
        // The member's own default is the fallback here and for most fields below, so a
        // description lists only what differs: without RoteSpeed the node spins at 10.
        r.RoteSpeed = ctx.Float(j, "RoteSpeed", r.RoteSpeed);
        r.Rot = ctx.Vec3(j, "Rot", r.Rot);
        r.RoteAroundSpeed = ctx.Float(j, "RoteAroundSpeed", r.RoteAroundSpeed);
        Ref(j, ctx, "Center", r.Center);
    });
    Add<AuraController>("AuraController", [](const json& j, LoadContext& ctx, AuraController& a) {
        Mat(j, ctx, "sourceMaterial", a.sourceMaterial);
        a.auraMargin = ctx.Float(j, "auraMargin", a.auraMargin);
        a.Delay = ctx.Bool(j, "Delay", a.Delay);
    });
    Add<FX_Evacuate>("FX_Evacuate", [](const json& j, LoadContext& ctx, FX_Evacuate& f) {
        // IsStart falls back to false whatever the class default is, so the description has to ask
        // for it explicitly. FX_Hedge does the same.
        f.IsStart = ctx.Bool(j, "IsStart", false);
        Ref(j, ctx, "Mesh", f.Mesh);
        f.Time_Step1 = ctx.Float(j, "Time_Step1", f.Time_Step1);
        f.Ease_Step1 = EaseOf(j, ctx, "Ease_Step1", f.Ease_Step1);
        f.Time_Step2_1 = ctx.Float(j, "Time_Step2_1", f.Time_Step2_1);
        f.Time_Step2_2 = ctx.Float(j, "Time_Step2_2", f.Time_Step2_2);
        f.Ease_Step2 = EaseOf(j, ctx, "Ease_Step2", f.Ease_Step2);
        f.Time_Step3 = ctx.Float(j, "Time_Step3", f.Time_Step3);
        f.Ease_Step3_1 = EaseOf(j, ctx, "Ease_Step3_1", f.Ease_Step3_1);
        f.Ease_Step3_2 = EaseOf(j, ctx, "Ease_Step3_2", f.Ease_Step3_2);
        f.Scale = ctx.Vec3(j, "Scale", f.Scale);
        f.Pos_Z = ctx.Float(j, "Pos_Z", f.Pos_Z);
    });
    Add<FX_Hedge>("FX_Hedge", [](const json& j, LoadContext& ctx, FX_Hedge& f) {
        f.IsStart = ctx.Bool(j, "IsStart", false);
        Ref(j, ctx, "Plates", f.Plates);
        Ref(j, ctx, "Line", f.Line);
        Ref(j, ctx, "Core", f.Core);
        Ref(j, ctx, "Mesh_1", f.Mesh_1);
        Ref(j, ctx, "Mesh_2", f.Mesh_2);
        f.Time_Step_1 = ctx.Float(j, "Time_Step_1", f.Time_Step_1);
        f.Time_Step_2 = ctx.Float(j, "Time_Step_2", f.Time_Step_2);
        f.Time_Step_3 = ctx.Float(j, "Time_Step_3", f.Time_Step_3);
        f.Time_Step_4 = ctx.Float(j, "Time_Step_4", f.Time_Step_4);
        f.Time_Step_5 = ctx.Float(j, "Time_Step_5", f.Time_Step_5);
        f.Ease_Step_1 = EaseOf(j, ctx, "Ease_Step_1", f.Ease_Step_1);
        f.Ease_Step_2 = EaseOf(j, ctx, "Ease_Step_2", f.Ease_Step_2);
        f.Ease_Step_3 = EaseOf(j, ctx, "Ease_Step_3", f.Ease_Step_3);
        f.Ease_Step_4 = EaseOf(j, ctx, "Ease_Step_4", f.Ease_Step_4);
        f.Ease_Step_5 = EaseOf(j, ctx, "Ease_Step_5", f.Ease_Step_5);
    });
}
