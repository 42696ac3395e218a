#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Material.h"
#include "engine/scene/Math.h"
#include "engine/scene/NodeRef.h"
#include "engine/tween/Tween.h"

namespace engine {
class Node;
class Renderer;
}  // namespace engine
class PlayerData;
class Rota;

// The steps of the ark's assembly.
enum class CurARKState : int {
    None = 0,
    Step_1,
    Step_2,
    Step_3,
    Step_4,
    Step_5,
    Step_6,
    Step_7,
    Step_8,
    Step_9,
    Step_10,
    Step_11,
    Step_12,
    Step_13,
    Step_14,
    Step_15
};

// Keeps the 3D scene of the home system in step with the game state: the ark's assembly and
// warp, the structures of the current star (rings, defence buildings, the war ring), the
// end-of-star transformations and the war-ring battle. It registers itself as Instance when
// it is created in the scene.
class ModelManager : public engine::ComponentOf<ModelManager> {
public:
    using Action = std::function<void()>;

    ModelManager() = default;
    ModelManager(const ModelManager&) = default;
    ~ModelManager() override;

    // The manager in the scene; nullptr while there is none.
    static ModelManager* Instance;

    void Init();
    void OnUpdata();
    // A new round (isRevert false) or the return to the revert checkpoint (true).
    void Rst(bool isRevert);
    void WarpJump();
    // Starts (IsInit false) or restores (true) the reaping or the symbiosis process.
    void Reaping(bool IsInit);
    void Symbiosis(bool IsInit);
    // The war ring fires; Callback when the beam is gone.
    void WarRingAttack(Action Callback);
    // One enemy hit on the war ring: a cover absorbs it, or the planet falls when none is left.
    void WarRingUnderAttack(Action CallbackDead, Action CallbackHit, bool isInit);
    void SetD1Emi(bool IsEmi);
    // Lets the first weapon system of the defence system open fire.
    void OpenDefenceFire();
    void UpdataRobot(float Rate);

    void SetWarpEvent(Action a) { OnWarpEnd = std::move(a); }
    void SetReplayTip(Action a) { OnShowReplyTip = std::move(a); }
    void SetARKAssemblyEnd(Action a) { OnARKAssemblyEnd = std::move(a); }
    void SetHitFirst(Action a) { OnHitFirst = std::move(a); }
    void SetARKAssembly(std::function<void(float)> a) { OnARKAssembly = std::move(a); }
    void SetShowARKAssembly(std::function<void(bool)> a) { OnShowARKAssembly = std::move(a); }

    int _ARKState() const { return static_cast<int>(ARKState); }

    // The ark step for lifetime power x, and the progress (0..100) within it.
    static CurARKState ArkStepOf(double x, double& progress);
    // The largest k in 0..n with k / n <= ratio, in single precision.
    static int ShownCount(int n, float ratio);
    // The number of robots shown for a build ratio.
    static int RobotCount(float rate);

    void RemapNodes(const engine::NodeRemap& remap) override;

    // ---- State ----
    CurARKState ARKState = CurARKState::None;
    CurARKState PreARKState = CurARKState::None;
    engine::Color Emisson{0.0f, 0.05f, 0.1f, 1.0f};
    // Outer ring, city, inner ring, robots.
    std::array<float, 4> Ratios{};
    // Building positions 14, 15, 16, 17, 18.
    std::array<float, 5> DefenceRatios{};
    // Covers, star control frame, FTL ejector, star control structure.
    std::array<float, 4> WarRatios{};
    std::map<std::shared_ptr<engine::Material>, engine::Color> AllRingMat;
    bool IsComplete = true;

    Action OnWarpEnd, OnShowReplyTip, OnARKAssemblyEnd, OnHitFirst;
    std::function<void(float)> OnARKAssembly;
    std::function<void(bool)> OnShowARKAssembly;

    // ---- Scene references ----
    engine::NodeRef ARK, ARK_LOD, Effect_Warp;
    std::shared_ptr<engine::Material> Mat_ARK;
    engine::NodeRef Engine_I, Engine_II;
    engine::NodeRef Planet;
    engine::NodeRef ToolPlanets, ToolFixedStar, CoreRoot;
    std::vector<std::shared_ptr<engine::Material>> ToolPlanetMats;
    engine::NodeRef Ring_Outside, Ring_Inside, RobotsRoot, Space_Elevator;
    // Found in the scene by name when the scene does not set them.
    engine::NodeRef ATTACK_SYSTEM, DEFENCE_SYSTEM;
    std::shared_ptr<engine::Material> Mat_D1;
    engine::Color EmiColor_D1{1.0f, 1.0f, 1.0f, 1.0f};
    engine::NodeRef Ring_Cover, StarCtrlFrame, StarCtrlStruct, FTLEjecto, Plasma_WarRing;
    engine::NodeRef AuraSphere, Aura_I;
    engine::NodeRef TargetRootRef;
    std::vector<std::shared_ptr<engine::Material>> Mat_OutSideRing, Mat_InSideRing, Mat_CityAlbedo,
        Mat_CityEmission;
    std::vector<engine::Color> EmiColor_OutSideRing, EmiColor_InSideRing, EmiColor_CityEmission,
        EmiColor_CityAlbedo;
    engine::NodeRef Hedging, Genesis;
    std::vector<engine::NodeRef> Flees;

    // The parent of the three missile target buildings; set by Init.
    engine::Node* TargetRoot = nullptr;

    // ---- Derived by Init ----
    engine::NodeRef D1, PlanetsRoot, CloudsRoot, Aura_II, ToolPlanet;
    std::vector<engine::NodeRef> AllPlanets, AllClouds, CityModel, RingOutSideModel, RingInsideModel, Robots;
    std::vector<engine::NodeRef> Ring_CoverModel, HitPoints, StarCtrlFrameModel, StarCtrlStructModel;
    engine::NodeRef RingOutsideRot, RingInsideRotI, RingInsideRotII;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Ark (ModelManagerArk.cpp).
    void CheckCurARKState();
    void ARKStateEvent(bool IsInit);
    void WarpOut();
    void SetArkFlag(const char* flag, bool on);
    void SetEngines(float engineI, float engineII);
    void SetArkEmission(float factor);

    // Rings and robots (ModelManagerRings.cpp).
    void InitRingModel();
    void UpdateRingModel();
    void UpdateOutSideRing(bool IsInit, float r);
    void UpdateCity(bool IsInit, float r);
    void UpdataInSideRing(bool IsInit, float r);
    void UpdateRingGroup(bool IsInit, float r, const std::vector<engine::NodeRef>& models,
                         const std::vector<std::shared_ptr<engine::Material>>& mats,
                         const std::vector<std::shared_ptr<engine::Material>>* emissionMats,
                         bool needsPreStar);
    void UpdateRingRotation(bool IsInit);
    void SetModelMat();
    void ResetStarRings();
    void InitRingMaterials();

    // Defence and war ring (ModelManagerWarRing.cpp).
    void InitDefenceModel();
    void UpdateDefenceModel();
    void RefreshBuild(int child, float ratio);
    void InitWarRingModel();
    void UpdataWarRingModel();
    void RefreshWarRing(int index, float Value, float CprValue);
    void SetModelActiveEffect(int count, int index, const std::vector<engine::NodeRef>& models);
    void ResetCombatBuilds();
    void ResetWarRingModel();
    std::array<float, 4> CurrentWarRatios() const;
    std::array<float, 5> CurrentDefenceRatios() const;
    void FallPlanet(Action CallbackDead);
    void HitCover(int cover, Action CallbackHit, bool isInit);
    void FireAt(engine::Node& hitPoint, engine::Node& target);

    // Star, warp and transformations (ModelManagerStar.cpp).
    void ResetBuilds(bool isRound, bool isRevert);
    void SetToolPlanet();
    void SelectPlanet(int Index);
    void UpdateFrameProgress(bool atInit);
    void StartSymbiosisChain();

    // Shared helpers (ModelManager.cpp).
    PlayerData* Info() const;
    int Star() const;
    float NeedRatio(int position) const;
    float MaxRatio(int position) const;
    // Runs `action` after `seconds` through the timer service, unless the manager is gone.
    void After(double seconds, Action action);
    // `action` guarded against the manager being gone.
    Action Guard(Action action);
    void Play3D(const char* clip);
    void Track(const std::string& step);
    float SoundVolume() const;
    // Shows the warp effect, its sound source at the effects volume; without `ownSound` the
    // source is stopped as it starts (the caller plays the warp sound from the ark, or none).
    void ShowWarpEffect(bool ownSound);
    void DeriveArrays();
    engine::Node* FindSceneNode(const std::string& name) const;

    struct Life {
        std::shared_ptr<char> token = std::make_shared<char>();
        Life() = default;
        Life(const Life&) : token(std::make_shared<char>()) {}
        Life& operator=(const Life&) { return *this; }
    };
    Life life_;
};
