/*
 * Dresses the scene for the current star, carries the player to the next one and runs the two
 * closing processes, Reaping and Symbiosis. Both record their start time in CompletionTimes and
 * mark themselves in CurFrameIndex as 1 or 2, and UpdateFrameProgress compares the time since then
 * with FinishTime to decide whether the process is over. WarpJump is a chain of nested timers that
 * changes the star and then calls ResetBuilds, which clears the marks and the visible traces of a
 * process. IsComplete is shared by all of these.
 */
#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "core/TimerManager.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Node.h"
#include "engine/scene/Renderers.h"
#include "engine/tween/TweenHelpers.h"
#include "game/DataManager.h"
#include "scene/CamManager.h"
#include "scene/ModelManager.h"

#include <limits>
#include "scene/Rota.h"
#include "scene/SceneNodes.h"

namespace {

constexpr int kAchieveReaping = 1;
constexpr int kAchieveSymbiosis = 2;
// Equals 1 - 0.77, the scale that the running shrink in UpdateFrameProgress ends on, so completion
// causes no visible jump.
constexpr float kReapedScale = 0.23f;

// Which child of each dressing group a star shows (-1: none), and the decorative planet's material.
struct Dressing {
    int toolPlanet;
    int toolPlanetMat;  // -1: unchanged
    int fixedStar;
    int core;
};
// Row star - 1 belongs to a star. Star 7 reads {1, -1, -1, 1}: tool planet child 1, its material
// unchanged, no fixed star, core child 1. The range check in SetToolPlanet depends on there being
// ten rows.
constexpr Dressing kDressing[] = {
    {0, 0, 0, 0},   {-1, -1, 0, 0}, {0, 1, 0, 0},   {-1, -1, 1, 0},  {-1, -1, 2, 0},
    {-1, -1, 0, 0}, {1, -1, -1, 1}, {2, -1, -1, 2}, {3, -1, -1, -1}, {-1, -1, -1, -1},
};

// An index of -1 matches no child and so hides the whole group.
void ShowOnly(const engine::NodeRef& group, int index) {
    const auto children = scenenodes::ChildRefs(group);
    for (size_t i = 0; i < children.size(); ++i)
        scenenodes::SetActive(children[i], static_cast<int>(i) == index);
}

void SetLocalEuler(const engine::NodeRef& ref, engine::Vector3 euler) {
    if (engine::Node* n = ref.Get())
        n->SetLocalEulerAngles(euler);
}

std::string NowText() {
    return TimerManager::Instance().GetLocalTime().ToText();
}

}  // namespace

void ModelManager::SetToolPlanet() {
    const int star = Star();
    // Outside 1 to 10 there is no row to read, and the previous dressing stays.
    if (star < 1 || star > 10)
        return;
    const Dressing& row = kDressing[star - 1];
    ShowOnly(ToolPlanets, row.toolPlanet);
    if (row.toolPlanetMat >= 0 && static_cast<size_t>(row.toolPlanetMat) < ToolPlanetMats.size()) {
        if (auto* r = scenenodes::Get<engine::Renderer>(ToolPlanet))
            r->SetSharedMaterial(ToolPlanetMats[static_cast<size_t>(row.toolPlanetMat)]);
    }
    ShowOnly(ToolFixedStar, row.fixedStar);
    ShowOnly(CoreRoot, row.core);
    if (star == 9)
        if (engine::Node* core = scenenodes::ChildRef(Planet, 0).Get())
            core->SetLocalRotation(engine::Quaternion::Identity());
}

void ModelManager::SelectPlanet(int Index) {
    const int count = static_cast<int>(AllPlanets.size());
    if (Index > count)
        engine::Log::Debug("超出范围" + std::to_string(Index) + " " + std::to_string(count));
    // Planet Index - 1; a star index outside 1..count (a damaged save) shows none.
    const int shown = Index >= 1 && Index <= count ? Index - 1 : -1;
    for (int i = 0; i < count; ++i) scenenodes::SetActive(AllPlanets[static_cast<size_t>(i)], i == shown);
    // Clouds follow the planet's index, so a planet beyond the end of a shorter cloud list shows
    // none.
    for (int i = 0; i < static_cast<int>(AllClouds.size()); ++i)
        scenenodes::SetActive(AllClouds[static_cast<size_t>(i)], i == shown);
}

// isRound decides whether the ark is touched at all; WarpJump passes false because it handles the
// ark itself. Within a round, isRevert shows ARK_LOD, while the other case hides it and brings
// back the ark with its listed children off. Planet, clouds and process marks are reset in every
// case.
void ModelManager::ResetBuilds(bool isRound, bool isRevert) {
    PlayerData* d = Info();
    if (isRound) {
        if (!isRevert) {
            for (const auto& child : scenenodes::ChildRefs(ARK, 1)) scenenodes::SetActive(child, false);
            scenenodes::SetActive(ARK, true);
        }
        scenenodes::SetActive(ARK_LOD, isRevert);
    }
    // Reaping shrinks both roots, so the next star would start with a small planet and no clouds
    // without this.
    for (const engine::NodeRef& root : {PlanetsRoot, CloudsRoot}) {
        if (engine::Node* n = root.Get())
            n->SetLocalScale(engine::Vector3::One());
    }
    scenenodes::SetActive(CloudsRoot, true);
    scenenodes::SetActive(scenenodes::ChildRef(Planet, 1), false);
    scenenodes::SetActive(scenenodes::ChildRef(Planet, 2), false);
    scenenodes::SetActive(Effect_Warp, false);
    SetToolPlanet();
    SelectPlanet(Star());
    IsComplete = true;
    // Zero means no process is running, which lets UpdateRingRotation start rotators again and
    // makes UpdateFrameProgress return early.
    if (d)
        d->CurFrameIndex = 0;
}

// Timeline from the call: the warp effect at 1 second, OnWarpEnd at 11, the change of star at 12
// and IsWarp back on at 12.2. The delays are nested, so lengthening one moves all that follow.
void ModelManager::WarpJump() {
    PlayerData* d = Info();
    if (!d)
        return;
    DataManager& data = DataManager::Instance();
    scenenodes::SetActive(ARK, true);
    SetArkFlag("Ani_Step9", true);
    scenenodes::SetActive(Space_Elevator, false);
    if (CamManager* cam = CamManager::Instance) {
        cam->ChangeCamState(CamManager::kStateShip, 0, 3.0f);
        cam->ChangeShipCam("Ani_Step9", true);
    }
    // Stays false until the last timer, which keeps UpdataRobot from blowing up robots while the
    // ratios change.
    d->IsWarp = false;
    data.CurPower = 0.0;
    if (data.OnAdvOffLineOpen)
        data.OnAdvOffLineOpen(false, data.CurOffEaring);
    After(1.0, [this] {
        ShowWarpEffect(true);
        const int star = Star();
        if (star >= 4 && star <= 6)
            ResetCombatBuilds();
        After(10.0, [this] {
            if (OnWarpEnd)
                OnWarpEnd();
            After(1.0, [this] {
                PlayerData* info = Info();
                if (!info)
                    return;
                // The next star; a damaged save at the last index there is stays there.
                const int from = info->CurStarIndex;
                // The star index has to change before ResetBuilds and the ring resets, since they
                // choose planet and materials by the current star.
                DataManager::Instance().RefreshCurStarIndex(from < std::numeric_limits<int>::max() ? from + 1 : from);
                ResetBuilds(false, false);
                const int next = info->CurStarIndex;
                // These are the stars reached from 1, 2 and 3, whose Symbiosis poses the rings and
                // the elevator. Star 4 is included so that it does not inherit the pose of star 3.
                if (next == 2 || next == 3 || next == 4)
                    ResetStarRings();
                if (next >= 4 && next <= 6) {
                    scenenodes::SetActive(DEFENCE_SYSTEM, true);
                    scenenodes::SetActive(ATTACK_SYSTEM, true);
                }
                if (next >= 8 && next <= 10)
                    ResetWarRingModel();
                if (CamManager* cam = CamManager::Instance)
                    cam->ChangeCamState(CamManager::kStatePlanet, info->CurCamIndex, 3.0f);
                scenenodes::SetActive(ARK, false);
                scenenodes::SetActive(ARK_LOD, true);
                info->IsChoiceModeOne = false;
                // ResetBuilds left IsComplete true; it is cleared only after this short delay,
                // together with the return of IsWarp.
                After(0.2, [this] {
                    if (PlayerData* p = Info())
                        p->IsWarp = true;
                    IsComplete = false;
                });
            });
        });
    });
}

// With IsInit the scene is put into the state of a process already under way, and CompletionTimes
// is left alone so that the saved start time still counts. Otherwise the start is recorded and the
// changes are animated. Stars 4 to 6 have no ring part; the others pose the inner ring first.
void ModelManager::Reaping(bool IsInit) {
    PlayerData* d = Info();
    if (!d)
        return;
    DataManager::Instance().TryShowAchieve(kAchieveReaping);
    if (!IsInit)
        IsComplete = false;  // a process that starts has not ended
    const engine::NodeRef overlay = scenenodes::ChildRef(Planet, 2);
    const int star = d->CurStarIndex;
    if (star >= 4 && star <= 6) {
        scenenodes::Enable<Rota>(D1, true);
        scenenodes::SetActive(overlay, true);
        if (IsInit) {
            if (engine::Node* clouds = CloudsRoot.Get())
                clouds->SetLocalScale(engine::Vector3::Zero());
        } else {
            // Despite its name, the field holds the start: UpdateFrameProgress parses it and
            // measures the elapsed time from it.
            d->CompletionTimes = NowText();
            d->CurFrameIndex = 1;
            if (engine::Node* clouds = CloudsRoot.Get())
                engine::TweenScale(*clouds, 0.0f, 3.0f);
        }
        return;
    }
    // The rotator must be off before its node is posed or tweened, or both would drive the same
    // rotation.
    scenenodes::Enable<Rota>(RingInsideRotI, false);
    if (IsInit) {
        SetLocalEuler(RingInsideRotI, {0.0f, 0.0f, 96.0f});
        scenenodes::Enable<Rota>(RingInsideRotII, true);
        if (engine::Node* clouds = CloudsRoot.Get())
            clouds->SetLocalScale(engine::Vector3::Zero());
        scenenodes::SetActive(overlay, true);
    } else {
        d->CompletionTimes = NowText();
        // Follows the 5-second turn of the inner ring. If that node is missing it runs at once, so
        // the clouds and overlay still change.
        auto after = Guard([this, overlay] {
            scenenodes::Enable<Rota>(RingInsideRotII, true);
            if (engine::Node* clouds = CloudsRoot.Get())
                engine::TweenScale(*clouds, 0.0f, 3.0f);
            scenenodes::SetActive(overlay, true);
        });
        if (engine::Node* rotI = RingInsideRotI.Get())
            engine::TweenLocalEuler(*rotI, {0.0f, 0.0f, 6.0f}, 5.0f).OnComplete(after);
        else
            after();
    }
    // Set straight away rather than when the tween ends, so that UpdateRingRotation cannot switch
    // RingInsideRotI on again in the meantime.
    d->CurFrameIndex = 1;
}

// Stars above 3 only show the overlay, with D1 turning on 4 to 6. Stars up to 3 move the rings and
// raise the elevator, by StartSymbiosisChain in a new process or by setting the poses directly at
// init.
void ModelManager::Symbiosis(bool IsInit) {
    PlayerData* d = Info();
    if (!d)
        return;
    DataManager::Instance().TryShowAchieve(kAchieveSymbiosis);
    if (!IsInit)
        IsComplete = false;
    const engine::NodeRef overlay = scenenodes::ChildRef(Planet, 1);
    const int star = d->CurStarIndex;
    if (star > 3) {
        if (star <= 6)
            scenenodes::Enable<Rota>(D1, true);
        scenenodes::SetActive(overlay, true);
        if (!IsInit) {
            d->CompletionTimes = NowText();
            d->CurFrameIndex = 2;
        }
        return;
    }
    scenenodes::Enable<Rota>(RingInsideRotI, false);
    scenenodes::SetActive(Space_Elevator, true);
    if (IsInit) {
        SetLocalEuler(RingInsideRotI, {0.0f, 0.0f, 96.0f});
        SetLocalEuler(RingInsideRotII, {0.0f, 90.0f, 0.0f});
        scenenodes::Enable<Rota>(RingOutsideRot, false);
        if (engine::Node* elevator = Space_Elevator.Get()) {
            elevator->SetLocalScale(engine::Vector3::One());
            // Starts at child 2, the same first segment that the chain grows.
            for (int i = 2; i < elevator->ChildCount(); ++i)
                elevator->Child(i)->SetLocalScale(engine::Vector3::One());
        }
        scenenodes::SetActive(overlay, true);
        return;
    }
    d->CompletionTimes = NowText();
    StartSymbiosisChain();
    d->CurFrameIndex = 2;
}

// Five stages of 5 seconds run in sequence: inner ring I, inner ring II, outer ring, elevator,
// then its segments, so the overlay appears after about 25 seconds. The lambdas are written last
// stage first because each captures the next by value. A missing ring node passes control directly
// to the following stage.
void ModelManager::StartSymbiosisChain() {
    const engine::NodeRef overlay = scenenodes::ChildRef(Planet, 1);
    auto segments = Guard([this, overlay] {
        engine::Node* elevator = Space_Elevator.Get();
        if (!elevator)
            return;
        // Children 2 to 5 grow at the same time, and only the first carries the callback, so the
        // overlay is switched on once.
        for (int i = 2; i <= 5 && i < elevator->ChildCount(); ++i) {
            engine::Tween t = engine::TweenScaleAxis(*elevator->Child(i), 1, 1.0f, 5.0f);
            if (i == 2)
                t.OnComplete([overlay] { scenenodes::SetActive(overlay, true); });
        }
    });
    auto elevator = Guard([this, segments] {
        if (engine::Node* e = Space_Elevator.Get())
            engine::TweenScaleAxis(*e, 1, 1.0f, 5.0f).OnComplete(segments);
    });
    auto outer = Guard([this, elevator] {
        // Stopped only when its own turn comes, so the outer ring may keep rotating during the two
        // inner stages.
        scenenodes::Enable<Rota>(RingOutsideRot, false);
        if (engine::Node* rot = RingOutsideRot.Get())
            engine::TweenLocalEuler(*rot, {0.0f, 0.0f, -90.0f}, 5.0f).OnComplete(elevator);
        else
            elevator();
    });
    auto innerII = Guard([this, outer] {
        if (engine::Node* rot = RingInsideRotII.Get())
            engine::TweenLocalEuler(*rot, {0.0f, 90.0f, 0.0f}, 5.0f).OnComplete(outer);
        else
            outer();
    });
    if (engine::Node* rot = RingInsideRotI.Get())
        engine::TweenLocalEuler(*rot, {0.0f, 0.0f, 96.0f}, 5.0f).OnComplete(innerII);
    else
        innerII();
}

void ModelManager::UpdateFrameProgress(bool atInit) {
    PlayerData* d = Info();
    if (!d || (d->CurFrameIndex != 1 && d->CurFrameIndex != 2))
        return;
    // A process already settled needs no more work. At init the check is skipped so that a
    // finished Reaping still gets its final planet scale.
    if (!atInit && d->FinishTime == 0.0f && IsComplete)
        return;
    double t = 0.0;
    if (std::optional<engine::DateTime> start = engine::DateTime::Parse(d->CompletionTimes)) {
        t = TimerManager::Instance().GetDelayTime(*start);
    } else {
        engine::Log::Warning("ModelManager: PlayerData.CompletionTimes \"" + d->CompletionTimes +
                             "\" is not a date-time; the running process counts as complete");
        // One more than FinishTime fails the test below and so forces the completed branch.
        t = static_cast<double>(d->FinishTime) + 1.0;
    }
    if (static_cast<double>(d->FinishTime) >= t) {
        if (d->CurFrameIndex == 1) {
            // Elapsed share of the process. With FinishTime 60 and t = 30 it is 0.5, giving a
            // scale of 1 - 0.77 * 0.5 = 0.615. A negative t, from a clock set back, clamps to 0
            // and full size; the test on FinishTime avoids dividing by zero.
            const double share = d->FinishTime > 0.0f ? std::clamp(t / d->FinishTime, 0.0, 1.0) : 1.0;
            const float s = static_cast<float>(1.0 - 0.77 * share);
            if (engine::Node* root = PlanetsRoot.Get())
                root->SetLocalScale({s, s, s});
        }
        IsComplete = false;
        return;
    }
    if (d->CurFrameIndex == 1) {
        if (engine::Node* root = PlanetsRoot.Get())
            root->SetLocalScale({kReapedScale, kReapedScale, kReapedScale});
    }
    // Zero together with IsComplete is the settled state that the check at the top looks for on
    // later calls.
    d->FinishTime = 0.0f;
    IsComplete = true;
}
