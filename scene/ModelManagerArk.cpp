/*
 * Turns the player's accumulated power into an ark assembly step from 0 to 15 and plays out what
 * that step changes on the ark model, its engines and the ship camera. CheckCurARKState computes
 * the step and stores it in ARKState; ARKStateEvent only reads that field, so the check has to run
 * first. The common effects of a step come from a table row, while the last step either goes
 * straight to the planet view or starts a warp that WarpOut finishes with timers. PreStarIndex
 * decides between those two, and WarpOut sets it.
 */
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Node.h"
#include "game/DataManager.h"
#include "scene/CamManager.h"
#include "scene/ModelManager.h"
#include "scene/Rota.h"
#include "scene/SceneNodes.h"

namespace {

// Lifetime power at which steps 1..15 begin.
constexpr double kStepStart[] = {10, 26, 51, 81, 120, 167, 224, 293, 375, 482, 589, 678, 747, 800, 840};
constexpr int kSteps = 15;

// NaN marks "leave this speed alone" because 0 is a real speed in the table: step 4 uses it for
// engine I. SetSpeed has to test with std::isnan, since NaN compares unequal even to itself.
constexpr float kKeep = NAN;

// What entering a step does to the ark and the ship camera.
struct StepRow {
    const char* arkFlag;
    const char* camFlag;
    float engineI;   // kKeep: unchanged
    float engineII;  // kKeep: unchanged
    float emission;  // multiple of the base emission; 0: unchanged
    const char* sound;
};

// Steps 1..15; step 0 and the extra work of steps 1 and 15 are in ARKStateEvent.
const StepRow kStepRows[kSteps] = {
    {"Ani_Step1", "Ani_Step1", kKeep, kKeep, 0, "3D_MainCabinEnter"},
    {"Ani_Step2", "Ani_Step2", kKeep, kKeep, 0, "3D_SecondaryCabinEnter"},
    {"Ani_Step3", "Ani_Step3", kKeep, kKeep, 0, "3D_SecondaryCabinEnter"},
    {"Ani_Step4", "Ani_Step4", 0, kKeep, 0, "3D_EngineEnter"},
    {"Ani_Step4", "Ani_Step4", 6, kKeep, 0, nullptr},
    {"Ani_Step6", "Ani_Step6", kKeep, kKeep, 0, "3D_MainCabinEnter"},
    {"Ani_Step6", "Ani_Step7", kKeep, kKeep, 0, nullptr},
    {"Ani_Step8", "Ani_Step8", kKeep, kKeep, 0, "3D_SecondaryCabinEnter"},
    {"Ani_Step9", "Ani_Step9", kKeep, kKeep, 0, "3D_EngineEnter"},
    {"Ani_Step9", "Ani_Step9", kKeep, -18, 0, nullptr},
    {"Ani_Step9", "Ani_Step9", 12, -26, 7, "3D_EngineCharge"},
    {"Ani_Step9", "Ani_Step9", 18, -34, 13, "3D_EngineCharge"},
    {"Ani_Step9", "Ani_Step9", 24, -42, 19, "3D_EngineCharge"},
    {"Ani_Step9", "Ani_Step9", 30, -50, 25, "3D_EngineChargeEnd"},
    {"Ani_Step9", nullptr, 30, -50, 25, nullptr},
};

// Rows only ever set flags to true, so the flags of steps passed through add up on the animator
// until step 0 clears this whole list.
constexpr const char* kArkFlags[] = {"Ani_Step1", "Ani_Step2", "Ani_Step3", "Ani_Step4", "Ani_Step5",
                                     "Ani_Step6", "Ani_Step7", "Ani_Step8", "Ani_Step9"};

void SetSpeed(const engine::NodeRef& engineNode, float speed) {
    if (std::isnan(speed))
        return;
    if (Rota* r = scenenodes::Get<Rota>(engineNode))
        r->RoteSpeed = speed;
}

}  // namespace

// Step s covers kStepStart[s - 1] up to but not including kStepStart[s], and progress is the
// percentage of that span. For x = 30 the loop stops at step 2, since 30 < 51, and progress is (30
// - 26) * 100 / 25 = 16.
CurARKState ModelManager::ArkStepOf(double x, double& progress) {
    progress = 0.0;
    // NaN fails every < test below, so without this check it would fall through to Step_15.
    if (std::isnan(x))
        return CurARKState::None;
    if (x < kStepStart[0]) {
        // Step 0 ends at 10, so multiplying by 10 already gives a percentage: 5 becomes 50.
        progress = x * 10.0;
        return CurARKState::None;
    }
    for (int step = 1; step < kSteps; ++step) {
        if (x < kStepStart[step]) {
            const double from = kStepStart[step - 1];
            progress = (x - from) * 100.0 / (kStepStart[step] - from);
            return static_cast<CurARKState>(step);
        }
    }
    // Reached from 840 upward; progress stays 0 because the last step has no end to measure
    // against.
    return CurARKState::Step_15;
}

void ModelManager::CheckCurARKState() {
    const PlayerData* d = Info();
    double progress = 0.0;
    const CurARKState step = ArkStepOf(d ? d->AllPower : 0.0, progress);
    // The hook fires before ARKState is replaced, so a listener that reads the field still sees
    // the previous step.
    if (OnARKAssembly)
        OnARKAssembly(static_cast<float>(progress));
    ARKState = step;
}

void ModelManager::SetArkFlag(const char* flag, bool on) {
    if (auto* ani = scenenodes::Get<engine::Animator>(ARK))
        ani->SetBool(flag, on);
}

void ModelManager::SetEngines(float engineI, float engineII) {
    SetSpeed(Engine_I, engineI);
    SetSpeed(Engine_II, engineII);
}

void ModelManager::SetArkEmission(float factor) {
    if (Mat_ARK)
        Mat_ARK->SetColor("_EmissionColor", Emisson * factor);
}

// Applies only the current step's row, so entering at step 12 does not replay steps 1 to 11.
// IsInit mutes the sounds and the tracking of steps 1 to 14, while flags, speeds and emission are
// applied either way.
void ModelManager::ARKStateEvent(bool IsInit) {
    PlayerData* d = Info();
    if (!d)
        return;
    CamManager* cam = CamManager::Instance;
    // Sent before step 1 sets IsBuilded further down, so the call that first enters step 1 still
    // passes the old value.
    SetArkFlag("Ani_Builded", d->IsBuilded);
    if (cam)
        cam->ChangeShipCam("Ani_Builded", d->IsBuilded);
    if (OnARKAssemblyEnd)
        OnARKAssemblyEnd();
    if (OnShowARKAssembly)
        OnShowARKAssembly(true);

    const int step = static_cast<int>(ARKState);
    if (step == 0) {
        for (const char* flag : kArkFlags) SetArkFlag(flag, false);
        SetArkEmission(1.0f);
        SetEngines(0.0f, 0.0f);
        if (cam)
            cam->RstShipCam();
    } else {
        const StepRow& row = kStepRows[step - 1];
        SetArkFlag(row.arkFlag, true);
        if (step == 1 && cam)
            cam->ChangeCamState(CamManager::kStateShip, 0, 3.0f);
        if (row.camFlag && cam)
            cam->ChangeShipCam(row.camFlag, true);
        SetEngines(row.engineI, row.engineII);
        if (row.emission > 0.0f)
            SetArkEmission(row.emission);
        if (step == 1)
            d->IsBuilded = true;
        if (row.sound && !IsInit)
            Play3D(row.sound);
    }

    if (ARKState == CurARKState::Step_15) {
        scenenodes::SetActive(ARK_LOD, true);
        if (DataManager::Instance().Links.ShowTip)
            DataManager::Instance().Links.ShowTip(0, false);
        if (DataManager::Instance().OnBtnFlick)
            DataManager::Instance().OnBtnFlick(false);
        // WarpOut fills PreStarIndex when the warp is over, so a later pass through step 15 hides
        // the ark instead of warping again.
        if (d->PreStarIndex != 0) {
            scenenodes::SetActive(ARK, false);
            if (cam)
                cam->CurState = CamManager::kStatePlanet;
        } else {
            if (cam)
                cam->ChangeCamState(CamManager::kStateShip, 0, 3.0f);
            if (OnShowARKAssembly)
                OnShowARKAssembly(false);
            // The warp sound comes from the ark, once, and not at a load.
            ShowWarpEffect(false);
            if (!IsInit)
                Play3D("3D_WarpFly");
            After(10.0, [this] { WarpOut(); });
            Track("飞船拼装完成");
        }
    }
    if (!IsInit && step >= 1 && step <= 14)
        Track("飞船拼装_" + std::to_string(step));
    PreARKState = ARKState;
}

// Both timers start together: the planet view opens 1 second after this call and the reply tip
// follows at 6 seconds, 5 seconds after the ark is hidden.
void ModelManager::WarpOut() {
    if (OnWarpEnd)
        OnWarpEnd();
    After(1.0, [this] {
        // Fetched anew when the timer fires, so no pointer is carried across the delay.
        PlayerData* d = Info();
        if (!d)
            return;
        d->PreStarIndex = d->CurStarIndex;
        scenenodes::SetActive(Effect_Warp, false);
        scenenodes::SetActive(ARK, false);
        if (CamManager* cam = CamManager::Instance)
            cam->ChangeCamState(CamManager::kStatePlanet, d->CurCamIndex, 3.0f);
    });
    After(6.0, [this] {
        if (OnShowReplyTip)
            OnShowReplyTip();
        else
            engine::Log::Warning("ModelManager: the warp ended before the replay tip hook was set");
    });
}
