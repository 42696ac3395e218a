/*
 * Keeps the rings, city and robots around the planet in step with four ratios, which are cached in
 * Ratios so that only a group whose ratio changed is updated. InitRingMaterials has to run first,
 * because it records the full glow colours that UpdateRingGroup later looks up. InitRingModel then
 * puts everything in its final state at once, while UpdateRingModel animates growth and glow.
 * Rotation is checked separately on each update, since it may start only after the growth has
 * finished. ResetStarRings returns the set to its starting pose for another star.
 */
#include <memory>
#include <vector>

#include "core/ResManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Renderers.h"
#include "engine/tween/TweenHelpers.h"
#include "game/DataManager.h"
#include "scene/CamManager.h"
#include "scene/ModelManager.h"
#include "scene/Rota.h"
#include "scene/SceneNodes.h"

namespace {

// These positions are the keys passed to NeedRatio and MaxRatio; the order of Ratios is a
// different one: outer ring, city, inner ring, robots.
constexpr int kPosRobots = 6;
constexpr int kPosOuterRing = 7;
constexpr int kPosCity = 8;
constexpr int kPosInnerRing = 9;
constexpr int kRobots = 15;
constexpr float kGrowSeconds = 5.0f;
// Equal to kGrowSeconds, so the glow starts when the models that began growing in the same call
// reach full size.
constexpr float kGlowWait = 5.0f;
constexpr float kGlowSeconds = 5.0f;
constexpr const char* kRobotExplosion = "Assets/GameData/Missiles/Explosion_Robot.prefab";
constexpr const char* kEmission = "_EmissionColor";

using MatList = std::vector<std::shared_ptr<engine::Material>>;

// The index of the current star's material in a list of `size` (star - 1, or 0 when the list is shorter).
size_t StarIndex(size_t size, int star) {
    // An empty list also yields 0, which is no valid index there, so callers check for emptiness
    // or compare with the size before using it.
    return star >= 1 && size >= static_cast<size_t>(star) ? static_cast<size_t>(star - 1) : 0;
}

std::shared_ptr<engine::Material> StarMaterial(const MatList& mats, int star) {
    return mats.empty() ? nullptr : mats[StarIndex(mats.size(), star)];
}

engine::Renderer* RendererOf(const engine::NodeRef& ref) {
    engine::Node* n = ref.Get();
    return n ? n->GetComponentInChildren<engine::Renderer>(true) : nullptr;
}

}  // namespace

int ModelManager::ShownCount(int n, float ratio) {
    int k = 0;
    for (int i = 1; i <= n; ++i) {
        if (static_cast<float>(i) / static_cast<float>(n) <= ratio)
            k = i;
    }
    return k;
}

// The same rounding down with a fixed total of 15: a rate of 0.5 lies between 7/15 = 0.467 and
// 8/15 = 0.533 and gives 7.
int ModelManager::RobotCount(float rate) {
    int count = 0;
    for (int k = 1; k <= kRobots; ++k) {
        if (rate >= static_cast<float>(k) / static_cast<float>(kRobots))
            count = k;
    }
    return count;
}

// Stores each material's full colour under its pointer and then blackens it, so a set stays dark
// until it is complete. A material without a matching colour gets black as its full colour, and
// one that is in two lists keeps the colour of the later fill.
void ModelManager::InitRingMaterials() {
    AllRingMat.clear();
    auto fill = [this](const MatList& mats, const std::vector<engine::Color>& colors) {
        for (size_t i = 0; i < mats.size(); ++i) {
            if (!mats[i])
                continue;
            const engine::Color c = i < colors.size() ? colors[i] : engine::Color::Black();
            AllRingMat[mats[i]] = {c.r, c.g, c.b, 1.0f};
            mats[i]->SetColor(kEmission, engine::Color::Black());
        }
    };
    fill(Mat_OutSideRing, EmiColor_OutSideRing);
    fill(Mat_InSideRing, EmiColor_InSideRing);
    fill(Mat_CityAlbedo, EmiColor_CityAlbedo);
    fill(Mat_CityEmission, EmiColor_CityEmission);
}

void ModelManager::InitRingModel() {
    // Stored before the group updates because UpdateRingRotation reads Ratios rather than taking
    // parameters.
    Ratios = {NeedRatio(kPosOuterRing), NeedRatio(kPosCity), NeedRatio(kPosInnerRing), MaxRatio(kPosRobots)};
    UpdateOutSideRing(true, Ratios[0]);
    UpdateCity(true, Ratios[1]);
    UpdataInSideRing(true, Ratios[2]);
    UpdataRobot(Ratios[3]);
    UpdateRingRotation(true);
}

void ModelManager::UpdateRingModel() {
    const std::array<float, 4> now = {NeedRatio(kPosOuterRing), NeedRatio(kPosCity), NeedRatio(kPosInnerRing),
                                      MaxRatio(kPosRobots)};
    if (now[0] != Ratios[0])
        UpdateOutSideRing(false, now[0]);
    if (now[1] != Ratios[1])
        UpdateCity(false, now[1]);
    if (now[2] != Ratios[2])
        UpdataInSideRing(false, now[2]);
    if (now[3] != Ratios[3])
        UpdataRobot(now[3]);
    // Has to come after the comparisons, which need the old values, and before UpdateRingRotation,
    // which needs the new ones.
    Ratios = now;
    // Runs even when no ratio changed: the ratio reaches 1 while the last model is still growing,
    // and only a later call finds that model at full scale.
    UpdateRingRotation(false);
}

void ModelManager::UpdateOutSideRing(bool IsInit, float r) {
    UpdateRingGroup(IsInit, r, RingOutSideModel, Mat_OutSideRing, nullptr, true);
}

void ModelManager::UpdateCity(bool IsInit, float r) {
    UpdateRingGroup(IsInit, r, CityModel, Mat_CityAlbedo, &Mat_CityEmission, false);
}

void ModelManager::UpdataInSideRing(bool IsInit, float r) {
    UpdateRingGroup(IsInit, r, RingInsideModel, Mat_InSideRing, nullptr, false);
}

// Shows the first k models, then lights the current star's material once all n are shown. With
// IsInit the end state is set directly; otherwise new models grow and the glow fades in.
// needsPreStar holds back the camera move for the outer ring until PreStarIndex is set.
void ModelManager::UpdateRingGroup(bool IsInit, float r, const std::vector<engine::NodeRef>& models,
                                   const MatList& mats, const MatList* emissionMats, bool needsPreStar) {
    PlayerData* d = Info();
    if (!d)
        return;
    const int n = static_cast<int>(models.size());
    const int k = ShownCount(n, r);
    if (k == 0) {
        // At init a count of zero leaves models and colours as they are; InitRingMaterials has
        // already made the listed materials black.
        if (IsInit)
            return;
        for (const auto& m : models) scenenodes::SetActive(m, false);
        for (const MatList* list : {&mats, emissionMats}) {
            if (!list)
                continue;
            for (const auto& mat : *list) {
                if (mat)
                    mat->SetColor(kEmission, engine::Color::Black());
            }
        }
        return;
    }
    // Moves the camera only while no planet camera index is chosen yet. For the outer ring it also
    // waits for the ark's warp to end, because WarpOut sets PreStarIndex and then opens the planet
    // view with CurCamIndex itself.
    if (!IsInit && d->CurCamIndex <= 0 && (!needsPreStar || d->PreStarIndex != 0)) {
        if (CamManager* cam = CamManager::Instance)
            cam->ChangeCamState(CamManager::kStatePlanet, 1, 3.0f);
        d->CurCamIndex = 1;
    }
    for (int i = 0; i < k; ++i) {
        engine::Node* model = models[static_cast<size_t>(i)].Get();
        // Models already active are skipped, so a higher ratio grows only the newly added ones and
        // does not restart the others.
        if (!model || model->ActiveSelf())
            continue;
        if (IsInit) {
            model->SetActive(true);
            continue;
        }
        // Scaled to zero before activation so that the model does not appear at full size before
        // the tween starts.
        model->SetLocalScale(engine::Vector3::Zero());
        model->SetActive(true);
        engine::TweenScale(*model, 1.0f, kGrowSeconds);
        d->CurCamIndex = 1;
    }
    // An incomplete set gets no glow.
    if (k < n)
        return;
    std::vector<std::shared_ptr<engine::Material>> lit;
    // The index comes from the albedo list and is reused for the emission list, so both must be
    // ordered by star in the same way.
    const size_t index = StarIndex(mats.size(), d->CurStarIndex);
    if (index < mats.size() && mats[index])
        lit.push_back(mats[index]);
    if (emissionMats && index < emissionMats->size() && (*emissionMats)[index])
        lit.push_back((*emissionMats)[index]);
    for (const auto& mat : lit) {
        const engine::Color full = AllRingMat.count(mat) ? AllRingMat[mat] : engine::Color::Black();
        if (IsInit) {
            mat->SetColor(kEmission, full);
            continue;
        }
        engine::TweenMaterialColor(mat, kEmission, full, kGlowSeconds)
            .SetDelay(kGlowWait)
            .SetTarget(GetNode().Ref());
    }
}

// Only switches rotators on. Once Reaping or Symbiosis has set CurFrameIndex, it returns early and
// so does not restart a rotator they stopped to pose the ring.
void ModelManager::UpdateRingRotation(bool IsInit) {
    const PlayerData* d = Info();
    if (!d || d->CurFrameIndex != 0)
        return;
    // At init models appear without a tween, so their scale needs no check. Otherwise the model at
    // the given index must have reached scale 1; a list too short to hold it does not block the
    // rotation.
    auto full = [IsInit](const std::vector<engine::NodeRef>& models, size_t index) {
        return IsInit || index >= models.size() || scenenodes::AtScale(models[index], 1.0f);
    };
    Rota* outer = scenenodes::Get<Rota>(RingOutsideRot);
    // The outer rotator waits for the outer ring and the city together, checking the sixth ring
    // model and the eighth city model.
    if (outer && !outer->Enabled() && Ratios[0] >= 1.0f && Ratios[1] >= 1.0f && full(RingOutSideModel, 5) &&
        full(CityModel, 7))
        outer->SetEnabled(true);
    Rota* innerI = scenenodes::Get<Rota>(RingInsideRotI);
    if (innerI && !innerI->Enabled() && Ratios[2] >= 1.0f && full(RingInsideModel, 5))
        innerI->SetEnabled(true);
}

void ModelManager::UpdataRobot(float Rate) {
    const PlayerData* d = Info();
    const int count = RobotCount(Rate);
    for (int i = 0; i < static_cast<int>(Robots.size()); ++i) {
        engine::Node* robot = Robots[static_cast<size_t>(i)].Get();
        if (!robot)
            continue;
        if (i < count) {
            robot->SetActive(true);
            continue;
        }
        // Surplus robots explode only while IsWarp and IsStart are set. WarpJump clears IsWarp for
        // the length of the jump, so a ratio that drops then sets off no explosions.
        if (!robot->ActiveSelf() || !d || !d->IsWarp || !d->IsStart)
            continue;
        robot->SetActive(false);
        engine::Node* mark = robot->Child(0);
        // The explosion is placed at the robot's first child, or at the robot itself when it has
        // none.
        const engine::Vector3 at = mark ? mark->Position() : robot->Position();
        ResManager& res = ResManager::Instance();
        if (engine::Node* boom = res.GetOBJFromPool(kRobotExplosion, at, true)) {
            if (auto* source = boom->GetComponent<engine::AudioSource>())
                source->volume = SoundVolume();
            res.RecycleOBJToPool(*boom, 5.0f);
        }
    }
}

void ModelManager::SetModelMat() {
    const int star = Star();
    auto apply = [](const std::vector<engine::NodeRef>& models,
                    const std::shared_ptr<engine::Material>& albedo,
                    const std::shared_ptr<engine::Material>& emission) {
        if (!albedo)
            return;
        for (const auto& m : models) {
            engine::Renderer* r = RendererOf(m);
            if (!r)
                continue;
            // Renderers with several slots need both entries filled, so a group without an
            // emission material gets its albedo twice.
            if (r->MaterialCount() > 1)
                r->SetSharedMaterials({albedo, emission ? emission : albedo});
            else
                r->SetSharedMaterial(albedo);
        }
    };
    apply(RingOutSideModel, StarMaterial(Mat_OutSideRing, star), nullptr);
    apply(RingInsideModel, StarMaterial(Mat_InSideRing, star), nullptr);
    apply(CityModel, StarMaterial(Mat_CityAlbedo, star), StarMaterial(Mat_CityEmission, star));
}

// Rotators are stopped and set to identity first, then the materials of the current star are
// assigned before the models are updated. CurStarIndex must therefore already hold the new star,
// as it does when WarpJump calls this.
void ModelManager::ResetStarRings() {
    for (const engine::NodeRef& rot : {RingOutsideRot, RingInsideRotII, RingInsideRotI}) {
        if (engine::Node* n = rot.Get())
            n->SetLocalRotation(engine::Quaternion::Identity());
        scenenodes::Enable<Rota>(rot, false);
    }
    if (engine::Node* elevator = Space_Elevator.Get()) {
        // Flat along y, because StartSymbiosisChain grows the elevator on that axis from 0 to 1.
        elevator->SetLocalScale({1.0f, 0.0f, 1.0f});
        elevator->SetActive(false);
    }
    SetModelMat();
    UpdateRingModel();
    // Hides the robots directly, without the explosions UpdataRobot would play.
    for (const auto& robot : Robots) scenenodes::SetActive(robot, false);
}
