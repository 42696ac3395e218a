#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/NodeRef.h"

// Chooses the live camera state (0 default view, 1 ship view, 2 planet view), moves the
// planet-view anchor between its four distance levels, drives the ship camera's animation
// flags and switches the screen effects by the quality level. It registers itself as
// Instance when it is created in the scene.
class CamManager : public engine::ComponentOf<CamManager> {
public:
    static constexpr int kStateDefault = 0;
    static constexpr int kStateShip = 1;
    static constexpr int kStatePlanet = 2;
    static constexpr int kLevels = 4;
    // Anchor positions of the planet-view distance levels 0..3.
    static constexpr std::array<engine::Vector3, kLevels> kAnchor{
        {{0.0f, -0.5f, -16.0f}, {0.0f, -0.5f, -23.0f}, {0.0f, -0.5f, -30.0f}, {0.0f, -0.5f, -52.5f}}};

    CamManager() = default;
    CamManager(const CamManager& other);
    ~CamManager() override;

    // The manager in the scene; nullptr while there is none.
    static CamManager* Instance;

    void Init();
    void OnUpdata();
    // Makes camera `index` live; for the planet view (2) also moves the anchor to distance
    // level NearStarState over `speed` seconds (level 0 at once).
    void ChangeCamState(int index, int NearStarState, float speed);
    void ChangeShipCam(const std::string& BoolValue, bool IsShow);
    void RstShipCam();
    void SwitchPost();
    // A new round: every weight to 0 and the four cameras back to their framing.
    void Rst();
    void RemapNodes(const engine::NodeRemap& remap) override;

    // Scene references.
    // The ship camera's node, with the animator of its flags.
    engine::NodeRef Ani;
    engine::NodeRef PlanetsCamPos;
    // The node of the camera target group.
    engine::NodeRef TargetGroup;
    // The node of the LookAtCtrl that writes the group's weights.
    engine::NodeRef TargetCtrl;
    // The node of the mixing camera.
    engine::NodeRef MixCam;
    std::array<engine::NodeRef, 4> VCams;

    // The children of the manager's node, one per camera state; set by Init.
    std::vector<engine::NodeRef> VirtualCams;
    int CurState = 0;
    engine::ScreenEffect* Post_1 = nullptr;
    engine::ScreenEffect* Post_2 = nullptr;
    engine::ScreenEffect* Post_3 = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;
};
