/*
 * Switches between the scene's virtual cameras and sets the screen effects that go with the
 * quality level. Init collects the cameras from the node's children and the effects from the main
 * camera, and has to run before ChangeCamState can activate anything. A camera's place among the
 * children is its state number, and CurState holds the chosen one. RstShipCam returns the ship
 * animator and the planet anchor to their start, while Rst does the same for weights, aim values
 * and framing.
 */
#include "scene/CamManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHelpers.h"
#include "game/DataManager.h"
#include "scene/LookAtCtrl.h"

CamManager* CamManager::Instance = nullptr;

namespace {

// The ship camera's flags that a reset clears ("Ani_Step5" is not one of them).
constexpr const char* kShipFlags[] = {"Ani_Builded", "Ani_Step1", "Ani_Step2", "Ani_Step3", "Ani_Step4",
                                      "Ani_Step6",   "Ani_Step7", "Ani_Step8", "Ani_Step9"};

// With onPath false, a reset leaves the camera's path position and offset as they are and sets
// only its field of view and aim.
struct Framing {
    float fieldOfView;
    bool onPath;
    engine::Vector3 aimOffset;
};
// The framing of VCams 0..3 after a reset.
constexpr Framing kFraming[] = {{40.0f, true, {0.0f, 0.0f, 0.0f}},
                                {40.0f, false, {0.0f, 0.25f, 0.0f}},
                                {60.0f, true, {1.65f, 0.0f, 0.0f}},
                                {40.0f, true, {-0.3f, 0.25f, -0.15f}}};

// Gives null both for a reference that resolves to no node and for a node without the component,
// so callers need a single check.
template <class T>
T* ComponentAt(const engine::NodeRef& ref) {
    engine::Node* n = ref.Get();
    return n ? n->GetComponent<T>() : nullptr;
}

}  // namespace

// VirtualCams and the Post_ effects are not taken over; the copy gets its own from Init. Instance
// does not change either.
CamManager::CamManager(const CamManager& other)
    : ComponentOf(other),
      Ani(other.Ani),
      PlanetsCamPos(other.PlanetsCamPos),
      TargetGroup(other.TargetGroup),
      TargetCtrl(other.TargetCtrl),
      MixCam(other.MixCam),
      VCams(other.VCams),
      CurState(other.CurState) {}

CamManager::~CamManager() {
    // Destroying a copy must not unregister the manager that is currently in use.
    if (Instance == this)
        Instance = nullptr;
}

void CamManager::Awake() {
    Instance = this;
}

void CamManager::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}

// Points the copied references at the nodes the remap gives for them. A new node reference member
// needs a line here and in the copy constructor.
void CamManager::RemapNodes(const engine::NodeRemap& remap) {
    Ani = remap(Ani);
    PlanetsCamPos = remap(PlanetsCamPos);
    TargetGroup = remap(TargetGroup);
    TargetCtrl = remap(TargetCtrl);
    MixCam = remap(MixCam);
    for (auto& v : VCams) v = remap(v);
}

void CamManager::Init() {
    engine::Node& node = GetNode();
    VirtualCams.clear();
    // Child order matters: child 2 is the camera for state 2, so reordering the children changes
    // which camera a state shows.
    for (int i = 0; i < node.ChildCount(); ++i) VirtualCams.push_back(node.Child(i)->Ref());
    Post_1 = Post_2 = Post_3 = nullptr;
    if (engine::Scene* scene = node.GetScene()) {
        if (engine::Camera* main = engine::Camera::Main(*scene)) {
            Post_1 = main->FindEffect("ColorPost");
            Post_2 = main->FindEffect("Glow");
            Post_3 = main->FindEffect("PostStack");
        }
    }
    // Comes after the lookups, since it switches the effects just found; those not found stay null
    // and are skipped.
    SwitchPost();
    for (size_t i = 0; i < VirtualCams.size(); ++i) {
        if (engine::Node* cam = VirtualCams[i].Get())
            cam->SetActive(static_cast<int>(i) == CurState);
    }
}

void CamManager::OnUpdata() {}

// For the planet state, level 0 puts the anchor in place at once, levels from 1 to kLevels - 1
// move it there by tween, and other values leave it alone. Running tweens are killed first, or
// they would keep pulling the anchor towards their old goal.
void CamManager::ChangeCamState(int index, int NearStarState, float speed) {
    CurState = index;
    if (index == kStatePlanet) {
        if (engine::Node* anchor = PlanetsCamPos.Get()) {
            if (NearStarState == 0) {
                engine::Tweens().Kill(anchor->Ref());
                anchor->SetLocalPosition(kAnchor[0]);
            } else if (NearStarState > 0 && NearStarState < kLevels) {
                engine::Tweens().Kill(anchor->Ref());
                engine::TweenLocalPosition(*anchor, kAnchor[static_cast<size_t>(NearStarState)], speed);
            }
        }
    }
    if (index < 0 || index >= static_cast<int>(VirtualCams.size()))
        engine::Log::Debug("CamManager: no camera for state " + std::to_string(index));
    // An index with no camera matches nothing, so all the cameras end up off, and CurState keeps
    // that index.
    for (size_t i = 0; i < VirtualCams.size(); ++i) {
        engine::Node* cam = VirtualCams[i].Get();
        if (!cam)
            continue;
        if (static_cast<int>(i) == index)
            cam->SetActive(true);
        else if (cam->ActiveSelf())
            cam->SetActive(false);
    }
}

void CamManager::ChangeShipCam(const std::string& BoolValue, bool IsShow) {
    if (auto* ani = ComponentAt<engine::Animator>(Ani))
        ani->SetBool(BoolValue, IsShow);
}

void CamManager::RstShipCam() {
    engine::Node* ship = Ani.Get();
    // The animator flags are cleared only while the ship is active in the hierarchy; the camera
    // and anchor are reset either way.
    if (ship && ship->ActiveInHierarchy()) {
        if (auto* ani = ship->GetComponent<engine::Animator>()) {
            for (const char* flag : kShipFlags) ani->SetBool(flag, false);
        }
    }
    ChangeCamState(kStateDefault, 0, 3.0f);
    // Needed because ChangeCamState moves the anchor only for the planet state.
    if (engine::Node* anchor = PlanetsCamPos.Get()) {
        engine::Tweens().Kill(anchor->Ref());
        anchor->SetLocalPosition(kAnchor[0]);
    }
}

void CamManager::SwitchPost() {
    const auto& data = DataManager::Instance().CurData;
    if (!data)
        return;
    bool on[3];
    // Level 1 turns on ColorPost, level 2 adds Glow, and level 3 uses PostStack alone. An unknown
    // level returns early and leaves the effects as they were.
    switch (data->PostLevel) {
        case 0:
            on[0] = false, on[1] = false, on[2] = false;
            break;
        case 1:
            on[0] = true, on[1] = false, on[2] = false;
            break;
        case 2:
            on[0] = true, on[1] = true, on[2] = false;
            break;
        case 3:
            on[0] = false, on[1] = false, on[2] = true;
            break;
        default:
            return;
    }
    engine::ScreenEffect* effects[3] = {Post_1, Post_2, Post_3};
    for (int i = 0; i < 3; ++i) {
        if (effects[i])
            effects[i]->SetEnabled(on[i]);
    }
}

// Each part is optional: a missing target group, control, mixer or camera is skipped and the rest
// is still reset.
void CamManager::Rst() {
    if (auto* group = ComponentAt<engine::TargetGroup>(TargetGroup)) {
        for (auto& m : group->members) m.weight = 0.0f;
    }
    if (auto* ctrl = ComponentAt<LookAtCtrl>(TargetCtrl)) {
        for (int i = 0; i < LookAtCtrl::kValues; ++i) ctrl->Value(i) = 0.0f;
    }
    if (auto* mix = ComponentAt<engine::MixingCamera>(MixCam)) {
        for (int i = 0; i < engine::MixingCamera::kMaxChildren; ++i) mix->SetWeight(i, 0.0f);
    }
    // VCams and kFraming are matched by index, so each camera slot needs a framing entry.
    for (size_t i = 0; i < VCams.size(); ++i) {
        auto* cam = ComponentAt<engine::VirtualCamera>(VCams[i]);
        if (!cam)
            continue;
        cam->fieldOfView = kFraming[i].fieldOfView;
        if (kFraming[i].onPath) {
            cam->pathPosition = 0.0f;
            cam->pathOffset = engine::Vector3::Zero();
        }
        cam->aimOffset = kFraming[i].aimOffset;
    }
}
