/*
 * Reads the player record and shows it in the scene. Init derives the node lists from a few scene
 * references, then builds the state for the current star; OnUpdata later refreshes only the
 * structures that belong to that star. Build ratios come from DataManager through NeedRatio and
 * MaxRatio. Delayed work goes through After, whose guard keeps a callback from reaching a
 * destroyed manager. Nodes are held as NodeRef and resolved at use, except TargetRoot, a raw
 * pointer that DeriveArrays sets.
 */
#include "scene/ModelManager.h"

#include <cmath>
#include <functional>

#include "combat/CombatCtrl.h"
#include "combat/Missle.h"
#include "core/TimerManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Renderers.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "game/DataManager.h"
#include "scene/CamManager.h"
#include "scene/Rota.h"
#include "scene/SceneNodes.h"

ModelManager* ModelManager::Instance = nullptr;

using scenenodes::ChildRef;
using scenenodes::ChildRefs;

ModelManager::~ModelManager() {
    // A newer manager may have replaced this one in Instance; the comparison keeps its
    // registration intact.
    if (Instance == this)
        Instance = nullptr;
}

void ModelManager::Awake() {
    Instance = this;
    // The lambda reads Instance when it is called and captures no manager, so missiles get the
    // current root, or null once the manager is gone.
    Missle::SetTargetRoot([] { return Instance ? Instance->TargetRoot : nullptr; });
}

void ModelManager::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}

void ModelManager::RemapNodes(const engine::NodeRemap& remap) {
    // Every single scene reference set from outside must be in this list, or a copied manager
    // would keep pointing at the source's nodes. The nodes derived by Init are left out because
    // DeriveArrays rebuilds them from these.
    for (engine::NodeRef* r : {&ARK,         &ARK_LOD,       &Effect_Warp,    &Engine_I,      &Engine_II,
                               &Planet,      &ToolPlanets,   &ToolFixedStar,  &CoreRoot,      &Ring_Outside,
                               &Ring_Inside, &RobotsRoot,    &Space_Elevator, &ATTACK_SYSTEM, &DEFENCE_SYSTEM,
                               &Ring_Cover,  &StarCtrlFrame, &StarCtrlStruct, &FTLEjecto,     &Plasma_WarRing,
                               &AuraSphere,  &Aura_I,        &TargetRootRef,  &Hedging,       &Genesis})
        *r = remap(*r);
    for (engine::NodeRef& r : Flees) r = remap(r);
}

PlayerData* ModelManager::Info() const {
    return DataManager::Instance().CurData.get();
}

int ModelManager::Star() const {
    const PlayerData* d = Info();
    return d ? d->CurStarIndex : 0;
}

namespace {

// Current count over another count of building `position`, in single precision; 0 when the
// entry is missing or both counts are 0.
float Ratio(bool found, int cur, int other) {
    // The explicit check also avoids dividing counts that were never filled in.
    if (!found)
        return 0.0f;
    const float r = static_cast<float>(cur) / static_cast<float>(other);
    // Floating-point 0 / 0 is NaN and becomes 0, while 3 / 0 is infinity and passes through; 3 / 4
    // gives 0.75.
    return std::isnan(r) ? 0.0f : r;
}

}  // namespace

float ModelManager::NeedRatio(int position) const {
    int cur = 0, need = 0;
    const bool found = DataManager::Instance().GetCurAndNeedCount(position, cur, need);
    return Ratio(found, cur, need);
}

float ModelManager::MaxRatio(int position) const {
    int cur = 0, max = 0;
    const bool found = DataManager::Instance().GetCurAndMaxCount(position, cur, max);
    return Ratio(found, cur, max);
}

ModelManager::Action ModelManager::Guard(Action action) {
    // The weak pointer watches a token that lives exactly as long as this manager. A copied
    // manager makes its own token, so its callbacks do not depend on the original. An empty action
    // is accepted and does nothing.
    std::weak_ptr<char> alive = life_.token;
    return [alive, action = std::move(action)] {
        if (!alive.expired() && action)
            action();
    };
}

void ModelManager::After(double seconds, Action action) {
    // The timer service may hold the task longer than the manager lives, so the action is guarded
    // before it is handed over.
    TimerManager::Instance().RegistTimeTask(std::make_shared<TimeTask>(seconds, Guard(std::move(action))));
}

float ModelManager::SoundVolume() const {
    const PlayerData* d = Info();
    return d ? d->AudioVolume : 0.0f;
}

void ModelManager::Play3D(const char* clip) {
    engine::Node* ark = ARK.Get();
    engine::AudioSource* source = ark ? ark->GetComponent<engine::AudioSource>() : nullptr;
    if (!source) {
        engine::Log::Debug(std::string("ModelManager: no 3D sound source for ") + clip);
        return;
    }
    source->clip = clip;
    // The volume is read from the player record at each play, so a changed setting applies from
    // the next clip on.
    source->volume = SoundVolume();
    source->Play();
}

void ModelManager::Track(const std::string& step) {
    const auto& track = DataManager::Instance().Links.TrackEvent;
    if (track)
        track("step", {{"curStep", step}});
}

void ModelManager::ShowWarpEffect(bool ownSound) {
    engine::Node* warp = Effect_Warp.Get();
    if (!warp)
        return;
    // The node is activated before its source is touched, so that a sound starting with the
    // activation can be stopped below.
    warp->SetActive(true);
    if (auto* source = warp->GetComponent<engine::AudioSource>()) {
        source->volume = SoundVolume();
        if (!ownSound)
            source->Stop();
    }
}

engine::Node* ModelManager::FindSceneNode(const std::string& name) const {
    engine::Scene* scene = GetNode().GetScene();
    return scene ? scenenodes::FindByName(*scene, name) : nullptr;
}

void ModelManager::DeriveArrays() {
    // A reference set in the scene wins; the search by name is only the fallback. Both lookups
    // must come before D1 is taken from the defence system.
    if (!ATTACK_SYSTEM)
        if (engine::Node* n = FindSceneNode("ATTACK_SYSTEM"))
            ATTACK_SYSTEM = n->Ref();
    if (!DEFENCE_SYSTEM)
        if (engine::Node* n = FindSceneNode("DEFENCE_SYSTEM"))
            DEFENCE_SYSTEM = n->Ref();
    D1 = ChildRef(DEFENCE_SYSTEM, 1);
    if (!Mat_D1) {
        engine::Node* d1 = D1.Get();
        auto* r = d1 ? d1->GetComponentInChildren<engine::Renderer>(true) : nullptr;
        if (r)
            Mat_D1 = r->SharedMaterial();
    }
    // From here on nodes are found by child position, so reordering children in the scene
    // description changes what these fields refer to. Parents are resolved before their children,
    // as in Planet, its child 0, then that node's child 1 for the planets.
    const engine::NodeRef planetCore = ChildRef(Planet, 0);
    PlanetsRoot = ChildRef(planetCore, 1);
    CloudsRoot = ChildRef(planetCore, 2);
    AllPlanets = ChildRefs(PlanetsRoot);
    AllClouds = ChildRefs(CloudsRoot);
    ToolPlanet = ChildRef(ToolPlanets, 0);
    RingOutsideRot = ChildRef(Ring_Outside, 0);
    CityModel = ChildRefs(ChildRef(RingOutsideRot, 0));
    RingOutSideModel = ChildRefs(RingOutsideRot, 1);
    RingInsideRotII = ChildRef(Ring_Inside, 0);
    RingInsideRotI = ChildRef(RingInsideRotII, 0);
    RingInsideModel = ChildRefs(RingInsideRotI);
    Robots = ChildRefs(RobotsRoot);
    // These two lists are appended to, unlike the others, which are assigned whole; without the
    // clear a second Init would double them. One entry is pushed to each per cover, so the same
    // index names a cover's model and its hit point.
    Ring_CoverModel.clear();
    HitPoints.clear();
    for (const engine::NodeRef& cover : ChildRefs(Ring_Cover)) {
        Ring_CoverModel.push_back(ChildRef(cover, 0));
        HitPoints.push_back(ChildRef(cover, 1));
    }
    StarCtrlFrameModel = ChildRefs(StarCtrlFrame);
    StarCtrlStructModel = ChildRefs(StarCtrlStruct);
    Aura_II = ChildRef(Aura_I, 0);
    TargetRoot = TargetRootRef.Get();
}

void ModelManager::Init() {
    PlayerData* d = Info();
    if (!d) {
        engine::Log::Error("ModelManager.Init: no player record");
        return;
    }
    // The ark's step is computed first because ARKStateEvent acts on it; true marks the restore of
    // a saved state. This part uses the scene references directly and runs before the lists are
    // derived.
    CheckCurARKState();
    SetArkFlag("Ani_Builded", d->IsBuilded);
    ARKStateEvent(true);
    DeriveArrays();
    // The siege groups belong to stars 4 to 6 only.
    const bool siege = d->CurStarIndex >= 4 && d->CurStarIndex <= 6;
    // Both groups are set explicitly, so they are also hidden again for stars outside the range.
    // This needs the references that DeriveArrays has just completed.
    scenenodes::SetActive(DEFENCE_SYSTEM, siege);
    scenenodes::SetActive(ATTACK_SYSTEM, siege);
    if (CombatCtrl::Instance)
        CombatCtrl::Instance->Init();
    // A saved hit number of 0 to 2 selects the target building to show again; other values leave
    // the buildings as they are.
    if (d->IsShowTar && d->CurHitNum >= 0 && d->CurHitNum <= 2 && TargetRoot) {
        if (engine::Node* target = TargetRoot->Child(d->CurHitNum))
            target->SetActive(true);
    }
    InitRingMaterials();
    InitRingModel();
    SetModelMat();
    InitDefenceModel();
    InitWarRingModel();
    SelectPlanet(d->CurStarIndex);
    // Applies the camera's present state again so that the saved distance level takes effect.
    if (CamManager* cam = CamManager::Instance)
        cam->ChangeCamState(cam->CurState, d->CurCamIndex, 3.0f);
    // Frame index 2 restores the symbiosis and 1 the reaping; true tells both to restore instead
    // of starting anew. The progress is updated afterwards, on the restored process.
    if (d->CurFrameIndex == 2) {
        Symbiosis(true);
        UpdateFrameProgress(true);
    } else if (d->CurFrameIndex == 1) {
        Reaping(true);
        UpdateFrameProgress(true);
    }
    SetToolPlanet();
}

void ModelManager::OnUpdata() {
    PlayerData* d = Info();
    if (!d)
        return;
    // The ark's assembly is followed only while PreStarIndex is 0. The event runs on a change of
    // step, not on each update.
    if (d->PreStarIndex == 0) {
        CheckCurARKState();
        if (ARKState != PreARKState)
            ARKStateEvent(false);
    }
    // Stars 1 to 3 use the rings, 4 to 6 the defence buildings and 7 to 9 the war ring; other
    // stars, such as 0, update no structure.
    const int star = d->CurStarIndex;
    if (star >= 1 && star <= 3)
        UpdateRingModel();
    else if (star >= 4 && star <= 6)
        UpdateDefenceModel();
    else if (star >= 7 && star <= 9)
        UpdataWarRingModel();
    UpdateFrameProgress(false);
}

void ModelManager::Rst(bool isRevert) {
    // Only this reset distinguishes a new round from a revert; the ones below are the same for
    // both.
    ResetBuilds(true, isRevert);
    ResetStarRings();
    ResetCombatBuilds();
    ResetWarRingModel();
    // The global kill comes last, so it also ends tweens that the resets above may have started.
    // It reaches tweens of other scene objects too, so anything meant to keep moving must be
    // started after Rst returns.
    engine::Tweens().KillAll();
}
