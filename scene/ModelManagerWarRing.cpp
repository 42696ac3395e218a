/*
 * Turns build progress into visible models: a ratio for each part decides how many of its nodes
 * are active. The Init methods set the first state and remember the ratios; the update methods
 * compare fresh ratios with the remembered ones and touch just the parts that differ. The rest
 * plays the war scenes: a beam attack, and hits that strip one cover at a time until the planet
 * falls. These run as chains of tweens in which one step's completion starts the next, and
 * ResetWarRingModel puts the animated nodes back to their resting state.
 */
#include <cmath>
#include <memory>
#include <vector>

#include "combat/Ammo.h"
#include "combat/CombatSystem.h"
#include "combat/SiegeScene.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Renderers.h"
#include "engine/tween/TweenHelpers.h"
#include "game/DataManager.h"
#include "scene/ModelManager.h"
#include "scene/Rota.h"
#include "scene/SceneNodes.h"

namespace {

constexpr int kPosFrame = 22;
constexpr int kPosCovers = 23;
constexpr int kPosFTL = 24;
constexpr int kPosStruct = 25;
// Building positions of the defence kinds, in the order of DefenceRatios, and their children.
constexpr int kDefencePositions[] = {14, 15, 16, 17, 18};
// Maps a slot of DefenceRatios to a child of DEFENCE_SYSTEM. The order runs backwards: slot 0
// (position 14) belongs to child 4, and slot 4 (position 18) to child 0.
constexpr int kDefenceChild[] = {4, 3, 2, 1, 0};
// Positions 14..16 count against the maximum, 17 and 18 against the need.
constexpr bool kDefenceAgainstMax[] = {true, true, true, false, false};
// The plan that arms the large barrier at stars 4, 5 and 6.
constexpr int kArmingPlans[] = {25, 33, 41};
// Resting scale of a finished cover. SetModelActiveEffect grows covers to it and
// WarRingUnderAttack counts covers that have reached it, so both must use the same value.
constexpr float kCoverScale = 0.4f;
constexpr const char* kProjectile = "Assets/GameData/CombatEffect/Prefab/PlasmaGun_projectile.prefab";
constexpr const char* kImpact = "Assets/GameData/CombatEffect/Prefab/PlasmaGun_Impact.prefab";

// The values index WarRatios and must keep the order in which CurrentWarRatios lists its results.
enum WarIndex { kCovers = 0, kFrame = 1, kFTL = 2, kStruct = 3 };

// Gives null when the node, its renderer or the material is missing, so callers test the result
// before they animate it.
std::shared_ptr<engine::Material> ModelMaterial(const engine::NodeRef& ref) {
    engine::Node* n = ref.Get();
    engine::Renderer* r = n ? n->GetComponentInChildren<engine::Renderer>(true) : nullptr;
    return r ? r->GetMaterial() : nullptr;
}

engine::TrailRenderer* TrailOf(const engine::NodeRef& ref) {
    engine::Node* n = ref.Get();
    return n ? n->GetComponentInChildren<engine::TrailRenderer>(true) : nullptr;
}

// A plan number outside the list, or one whose entry is null, counts as not owned.
bool PlanOwned(int plan) {
    const auto& plans = DataManager::Instance().AllPlanItemInfo;
    return plan >= 0 && static_cast<size_t>(plan) < plans.size() && plans[static_cast<size_t>(plan)] &&
           plans[static_cast<size_t>(plan)]->IsOwn;
}

// Pairs a child index of DEFENCE_SYSTEM with the saved list of the same digit; an index outside 0
// to 4 gives null.
const CombatList* DefenceList(const PlayerData& d, int child) {
    const CombatList* lists[] = {&d.D0, &d.D1, &d.D2, &d.D3, &d.D4};
    return child >= 0 && child < 5 ? lists[child] : nullptr;
}

}  // namespace

std::array<float, 5> ModelManager::CurrentDefenceRatios() const {
    std::array<float, 5> r{};
    for (size_t i = 0; i < r.size(); ++i)
        r[i] = kDefenceAgainstMax[i] ? MaxRatio(kDefencePositions[i]) : NeedRatio(kDefencePositions[i]);
    return r;
}

// Covers are measured with MaxRatio, the other three with NeedRatio. The order must match
// WarIndex.
std::array<float, 4> ModelManager::CurrentWarRatios() const {
    return {MaxRatio(kPosCovers), NeedRatio(kPosFrame), NeedRatio(kPosFTL), NeedRatio(kPosStruct)};
}

// Restores each model from its saved record rather than from a ratio, so the exact models that
// were active come back, not just the right number of them.
void ModelManager::InitDefenceModel() {
    const PlayerData* d = Info();
    if (!d)
        return;
    for (int child = 0; child < 5; ++child) {
        const CombatList* list = DefenceList(*d, child);
        std::vector<engine::NodeRef> models =
            scenenodes::ChildRefs(scenenodes::ChildRef(DEFENCE_SYSTEM, child));
        // Runs to the shorter of the two lists. Models without a record, or with a null one, keep
        // the state they already have.
        for (size_t j = 0; list && *list && j < models.size() && j < (*list)->size(); ++j) {
            const auto& record = (**list)[j];
            if (record)
                scenenodes::SetActive(models[j], record->CurActive);
        }
    }
    // This is the baseline for UpdateDefenceModel, which then reacts only to later changes.
    DefenceRatios = CurrentDefenceRatios();
    const int star = d->CurStarIndex;
    // The star range keeps the index within the three plans: star 4 reads entry 0, which is plan
    // 25, and star 6 reads entry 2, which is plan 41.
    if (star >= 4 && star <= 6 && PlanOwned(kArmingPlans[star - 4]))
        SetD1Emi(true);
}

void ModelManager::UpdateDefenceModel() {
    const std::array<float, 5> now = CurrentDefenceRatios();
    for (size_t i = 0; i < now.size(); ++i) {
        // Slot i of the ratios is not child i of the node, hence the lookup through kDefenceChild.
        if (now[i] != DefenceRatios[i])
            RefreshBuild(kDefenceChild[i], now[i]);
    }
    DefenceRatios = now;
}

// Only adds models. If ShownCount asks for 5 and 3 are active, the first two inactive ones in
// child order are switched on; if it asks for fewer than are active, nothing changes.
void ModelManager::RefreshBuild(int child, float ratio) {
    std::vector<engine::NodeRef> models = scenenodes::ChildRefs(scenenodes::ChildRef(DEFENCE_SYSTEM, child));
    const int m = static_cast<int>(models.size());
    const int wanted = ShownCount(m, ratio);
    int shown = 0;
    for (const auto& model : models) shown += scenenodes::IsShown(model) ? 1 : 0;
    for (size_t j = 0; j < models.size() && shown < wanted; ++j) {
        if (engine::Node* n = models[j].Get(); n && !n->ActiveSelf()) {
            n->SetActive(true);
            ++shown;
        }
    }
}

// Switching on fades the emission up to the full EmiColor_D1 over 5 seconds, while switching off
// drops it at once to a twentieth of that colour.
void ModelManager::SetD1Emi(bool IsEmi) {
    if (!Mat_D1)
        return;
    if (IsEmi) {
        engine::TweenMaterialColor(Mat_D1, "_EmissionColor",
                                   {EmiColor_D1.r, EmiColor_D1.g, EmiColor_D1.b, 1.0f}, 5.0f)
            .SetTarget(GetNode().Ref());
    } else {
        Mat_D1->SetColor("_EmissionColor",
                         {EmiColor_D1.r * 0.05f, EmiColor_D1.g * 0.05f, EmiColor_D1.b * 0.05f, 0.05f});
    }
}

void ModelManager::InitWarRingModel() {
    const std::array<float, 4> now = CurrentWarRatios();
    // NAN equals no number, so the equality test in RefreshWarRing never stops this first pass and
    // all four parts are set, even those with a ratio of 0.
    for (int i = 0; i < 4; ++i) RefreshWarRing(i, now[static_cast<size_t>(i)], NAN);
}

void ModelManager::UpdataWarRingModel() {
    const std::array<float, 4> now = CurrentWarRatios();
    for (int i = 0; i < 4; ++i) {
        if (now[static_cast<size_t>(i)] != WarRatios[static_cast<size_t>(i)])
            RefreshWarRing(i, now[static_cast<size_t>(i)], WarRatios[static_cast<size_t>(i)]);
    }
}

// Applies one part's ratio. CprValue is the ratio shown before, and equal values mean there is
// nothing to do. The FTL part has a single glowing material to adjust; the other parts show or
// hide a list of models.
void ModelManager::RefreshWarRing(int index, float Value, float CprValue) {
    if (Value == CprValue)
        return;
    // Stored before any early return below, so WarRatios holds the latest ratio even when the FTL
    // material is absent.
    WarRatios[static_cast<size_t>(index)] = Value;
    if (index == kFTL) {
        engine::Node* ftl = FTLEjecto.Get();
        engine::Renderer* r = ftl ? ftl->GetComponent<engine::Renderer>() : nullptr;
        std::shared_ptr<engine::Material> mat = r ? r->GetMaterial() : nullptr;
        if (!mat)
            return;
        const int star = Star();
        const engine::Color red{1.0f, 0.145f, 0.0f, 1.0f};
        // Stars 7 and 9 glow red, star 8 blue, and any other star white.
        const engine::Color color = star == 7 || star == 9 ? red
                                    : star == 8            ? engine::Color{0.0f, 0.29f, 0.976f, 1.0f}
                                                           : engine::Color::White();
        mat->SetColor("_EmissiveColor", color);
        int cur = 0, stages = 0;
        DataManager::Instance().GetCurAndNeedCount(kPosFTL, cur, stages);
        // While some stages are still unbuilt the glow stays at 1; once ShownCount reaches the
        // stage count it rises to 8 over 5 seconds.
        if (ShownCount(stages, Value) < stages)
            mat->SetFloat("_PBREmissiveIntensity", 1.0f);
        else
            engine::TweenMaterialFloat(mat, "_PBREmissiveIntensity", 8.0f, 5.0f).SetTarget(GetNode().Ref());
        return;
    }
    const std::vector<engine::NodeRef>& models = index == kCovers  ? Ring_CoverModel
                                                 : index == kFrame ? StarCtrlFrameModel
                                                                   : StarCtrlStructModel;
    SetModelActiveEffect(ShownCount(static_cast<int>(models.size()), Value), index, models);
}

// Brings a list of models up to count active ones. A count of 0 or less hides them all and winds
// them back to the start values of their reveal; a positive count only reveals, and never hides a
// surplus.
void ModelManager::SetModelActiveEffect(int count, int index, const std::vector<engine::NodeRef>& models) {
    const int n = static_cast<int>(models.size());
    if (count <= 0) {
        for (const auto& ref : models) {
            engine::Node* m = ref.Get();
            // Models already hidden are skipped, so their scale, material and side effects are
            // left untouched.
            if (!m || !m->ActiveSelf())
                continue;
            m->SetActive(false);
            if (index == kStruct) {
                // The reveal grows the model to 1, so it has to start from nothing. The clouds
                // come back and the turning stops because the structure is no longer complete.
                m->SetLocalScale(engine::Vector3::Zero());
                scenenodes::SetActive(CloudsRoot, true);
                scenenodes::Enable<Rota>(StarCtrlStruct, false);
            } else if (index == kFrame) {
                // The reveal fades _Stealth down to 0, so a hidden frame waits at 1.
                if (auto mat = ModelMaterial(ref))
                    mat->SetFloat("_Stealth", 1.0f);
            } else if (index == kCovers) {
                m->SetLocalScale(engine::Vector3::Zero());
                if (auto mat = ModelMaterial(ref))
                    mat->SetFloat("_intensity", 3.0f);
            }
        }
        return;
    }
    // Active models count towards the target, so only the shortfall is animated: with 3 active and
    // a count of 5, two models appear.
    int shown = 0;
    for (const auto& ref : models) shown += scenenodes::IsShown(ref) ? 1 : 0;
    for (const auto& ref : models) {
        if (shown >= count)
            break;
        engine::Node* m = ref.Get();
        if (!m || m->ActiveSelf())
            continue;
        m->SetActive(true);
        ++shown;
        if (index == kStruct) {
            // True when the whole list is wanted, for example a count of 4 for 4 models. Only then
            // does the end of the growth start the turning and hide the clouds; several models may
            // finish and repeat this without harm.
            const bool complete = count >= n;
            engine::TweenScale(*m, 1.0f, 1.0f).OnComplete(Guard([this, complete] {
                if (!complete)
                    return;
                scenenodes::Enable<Rota>(StarCtrlStruct, true);
                scenenodes::SetActive(CloudsRoot, false);
            }));
        } else if (index == kFrame) {
            scenenodes::Enable<Rota>(StarCtrlFrame, true);
            if (auto mat = ModelMaterial(ref))
                engine::TweenMaterialFloat(mat, "_Stealth", 0.0f, 5.0f).SetTarget(ref);
        } else if (index == kCovers) {
            // Until these 3 seconds are over the cover is below full scale, and WarRingUnderAttack
            // does not count it.
            engine::TweenScale(*m, kCoverScale, 3.0f);
        }
    }
}

// Stops the turning of D1 and straightens it before SiegeScene resets the systems; the emission is
// dimmed last.
void ModelManager::ResetCombatBuilds() {
    if (engine::Node* d1 = D1.Get()) {
        scenenodes::Enable<Rota>(D1, false);
        d1->SetLocalRotation(engine::Quaternion::Identity());
    }
    SiegeScene::ResetCombatBuilds(DEFENCE_SYSTEM.Get(), ATTACK_SYSTEM.Get());
    SetD1Emi(false);
}

// Opens fire on the first child of the first defence group only. If that node or its CombatSystem
// is missing, a debug message is all that happens.
void ModelManager::OpenDefenceFire() {
    engine::Node* first = scenenodes::ChildRef(scenenodes::ChildRef(DEFENCE_SYSTEM, 0), 0).Get();
    CombatSystem* system = first ? first->GetComponent<CombatSystem>() : nullptr;
    if (system)
        system->OpenFire = true;
    else
        engine::Log::Debug("ModelManager.OpenDefenceFire: the defence system has no first weapon system");
}

// Undoes what WarRingAttack and FallPlanet leave behind: the frame's tilt, the beam, the grown
// sphere, the projectors and the moved aura.
void ModelManager::ResetWarRingModel() {
    const std::array<float, 4> now = CurrentWarRatios();
    if (engine::Node* frame = StarCtrlFrame.Get()) {
        frame->SetLocalEulerAngles({-17.5f, 0.0f, 0.0f});
        // One frame model's share of the ratio, so the frame turns as soon as a single model is
        // built: with 8 models the limit is 0.125. Infinity for an empty list keeps it still.
        const float oneModel = StarCtrlFrameModel.empty() ? INFINITY : 1.0f / StarCtrlFrameModel.size();
        scenenodes::Enable<Rota>(StarCtrlFrame, now[kFrame] >= oneModel);
    }
    scenenodes::Enable<Rota>(StarCtrlStruct, now[kStruct] >= 1.0f);
    // The clouds stand in for the structure until it is complete; at star 6 or below their state
    // is not touched here.
    if (Star() > 6)
        scenenodes::SetActive(CloudsRoot, now[kStruct] < 1.0f);
    UpdataWarRingModel();
    scenenodes::Enable<engine::LineRenderer>(Plasma_WarRing, false);
    scenenodes::SetActive(Plasma_WarRing, false);
    if (engine::Node* sphere = AuraSphere.Get())
        sphere->SetLocalScale({3.65f, 3.65f, 3.65f});
    scenenodes::Enable<engine::Projector>(Aura_I, false);
    scenenodes::Enable<engine::Projector>(Aura_II, false);
    if (engine::Node* aura = Aura_I.Get()) {
        aura->SetLocalScale({3.0f, 3.0f, 3.0f});
        aura->SetLocalPosition({0.0f, 0.0f, 10.0f});
    }
}

// Plays the beam attack in about 7 seconds: 3 to turn the frame, 1 with the beam node active, 3
// with its line drawn. Callback runs after the line is hidden, or at once when the frame or the
// beam is missing.
void ModelManager::WarRingAttack(Action Callback) {
    engine::Node* frame = StarCtrlFrame.Get();
    engine::Node* beam = Plasma_WarRing.Get();
    if (!frame || !beam) {
        if (Callback)
            Callback();
        return;
    }
    // Rota would keep turning the frame against the tween, so it rests until the beam has ended.
    scenenodes::Enable<Rota>(StarCtrlFrame, false);
    engine::TweenLocalEuler(*frame, {16.483f, -159.788f, 5.963f}, 3.0f).OnComplete(Guard([this, Callback] {
        engine::Node* b = Plasma_WarRing.Get();
        if (!b)
            return;
        b->SetActive(true);
        engine::TweenScale(*b, 1.0f, 1.0f).OnComplete(Guard([this, Callback] {
            engine::Node* b2 = Plasma_WarRing.Get();
            if (!b2)
                return;
            scenenodes::Enable<engine::LineRenderer>(Plasma_WarRing, true);
            // The scale was already brought to 1 by the step before, so this tween changes nothing
            // visible and serves as a 3 second wait.
            engine::TweenScale(*b2, 1.0f, 3.0f).OnComplete(Guard([this, Callback] {
                scenenodes::Enable<engine::LineRenderer>(Plasma_WarRing, false);
                scenenodes::SetActive(Plasma_WarRing, false);
                scenenodes::Enable<Rota>(StarCtrlFrame, true);
                if (Callback)
                    Callback();
            }));
        }));
    }));
}

void ModelManager::FireAt(engine::Node& hitPoint, engine::Node& target) {
    // Aim first: the shot copies its starting rotation from the hit point.
    hitPoint.LookAt(target.Position());
    Ammo* shot = Ammo::Take(kProjectile, hitPoint.Position(), hitPoint.Rotation());
    if (!shot)
        return;
    shot->ImpactResPath = kImpact;
    shot->Velocity = 1.0f;
    shot->Target = target.Ref();
}

// Decides what one attack does. With no attacks left nothing happens; with no full cover, or once
// the planet has begun to fall, the planet is hit; otherwise the full cover with the highest index
// is lost. CallbackDead belongs to the planet's fall and CallbackHit to the lost cover.
void ModelManager::WarRingUnderAttack(Action CallbackDead, Action CallbackHit, bool isInit) {
    PlayerData* d = Info();
    if (!d)
        return;
    int full = 0;
    int last = -1;
    for (size_t c = 0; c < Ring_CoverModel.size(); ++c) {
        // Covers that are still growing or already shrinking are off this scale, so one under fire
        // is not picked a second time.
        if (scenenodes::IsShown(Ring_CoverModel[c]) && scenenodes::AtScale(Ring_CoverModel[c], kCoverScale)) {
            ++full;
            last = static_cast<int>(c);
        }
    }
    if (d->UnderAttackNum <= 0)
        return;
    // Past this test at least one full cover exists, so last is a valid index for HitCover.
    if (full < 1 || d->IsNeedRevert) {
        FallPlanet(std::move(CallbackDead));
        return;
    }
    if (d->IsFirstUnderHit) {
        d->IsFirstUnderHit = false;
        if (OnHitFirst)
            OnHitFirst();
    }
    HitCover(last, std::move(CallbackHit), isInit);
}

// Plays the fall in order: the aura moves for 10 seconds, the sphere grows for 8, then the end
// callback runs. A missing aura or sphere skips its stage, so the ending is still reached.
void ModelManager::FallPlanet(Action CallbackDead) {
    PlayerData* d = Info();
    // Makes every later attack take this path too, even if covers are rebuilt meanwhile.
    d->IsNeedRevert = true;
    const int points = static_cast<int>(HitPoints.size());
    if (points > 0) {
        const int a = engine::Random::Range(0, std::min(points, 3));
        engine::Node* hit = HitPoints[static_cast<size_t>(a)].Get();
        engine::Node* target = FindSceneNode(SiegeScene::kPlanet);
        if (!target)
            target = Planet.Get();
        if (hit && target)
            FireAt(*hit, *target);
    }
    if (engine::Node* clouds = CloudsRoot.Get()) {
        engine::TweenScale(*clouds, 0.0f, 1.0f).OnComplete(Guard([this] {
            scenenodes::SetActive(CloudsRoot, false);
        }));
    }
    scenenodes::Enable<engine::Projector>(Aura_I, true);
    scenenodes::Enable<engine::Projector>(Aura_II, true);
    // The caller's callback takes precedence; OnRevert is used only when none was given.
    auto dead = Guard([CallbackDead] {
        if (CallbackDead)
            CallbackDead();
        else if (DataManager::Instance().OnRevert)
            DataManager::Instance().OnRevert();
    });
    auto grow = Guard([this, dead] {
        engine::Node* sphere = AuraSphere.Get();
        if (!sphere) {
            dead();
            return;
        }
        sphere->SetActive(true);
        engine::TweenScale(*sphere, 6.8f, 8.0f).OnComplete(dead);
    });
    if (engine::Node* aura = Aura_I.Get())
        engine::TweenPositionAxis(*aura, 2, 0.0f, 10.0f, true).OnComplete(grow);
    else
        grow();
}

// Destroys one full cover over 10 seconds. The cover number indexes both Ring_CoverModel and
// HitPoints, so both lists need an entry for it, and the model must exist.
void ModelManager::HitCover(int cover, Action CallbackHit, bool isInit) {
    const engine::NodeRef model = Ring_CoverModel[static_cast<size_t>(cover)];
    engine::Node* m = model.Get();
    if (engine::Node* hit = HitPoints[static_cast<size_t>(cover)].Get())
        FireAt(*hit, *m);
    std::shared_ptr<engine::Material> mat = ModelMaterial(model);
    if (mat)
        engine::TweenMaterialFloat(mat, "_intensity", 15.0f, 3.0f).SetTarget(model);
    if (engine::TrailRenderer* trail = TrailOf(model)) {
        engine::TweenFloat([trail] { return trail->widthMultiplier; },
                           [trail](float v) { trail->widthMultiplier = v; }, 0.0f, 10.0f)
            .SetTarget(model);
    }
    engine::TweenScale(*m, 0.0f, 10.0f).OnComplete(Guard([this, model, mat, CallbackHit, isInit] {
        scenenodes::SetActive(model, false);
        DataManager::Instance().DistoryACover();
        // Glow and trail width return to their resting values so that the cover looks right when
        // it is revealed again.
        if (mat)
            mat->SetFloat("_intensity", 3.0f);
        if (engine::TrailRenderer* trail = TrailOf(model))
            trail->widthMultiplier = 0.4f;
        PlayerData* d = Info();
        if (d)
            d->UnderAttackNum -= 1;
        // Only the initial call leads to another hit, and it passes false on. With 3 attacks
        // pending, the first cover lost leaves 2 and starts a second hit, which leaves 1 and
        // starts no more.
        if (d && d->UnderAttackNum > 0 && isInit)
            WarRingUnderAttack(nullptr, nullptr, false);
        if (CallbackHit)
            CallbackHit();
    }));
}
