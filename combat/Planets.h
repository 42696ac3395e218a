#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "state/PlayerData.h"

// The home planet in the siege: attackers wear down the defence pool of the save record
// (StarDefence, MaxStarDefence, StarEngaged); when it runs out the planet falls.
class Planets : public engine::ComponentOf<Planets> {
public:
    Planets() = default;
    Planets(const Planets& other) : engine::ComponentOf<Planets>(other) {}
    ~Planets() override;

    // The planet in the scene, set when the component first runs (it may start disabled until
    // the main panel's opening ends); null while there is none.
    static Planets* Instance;

    std::shared_ptr<PlayerData> Info;

    // Damage to the defence pool; ignored unless the star is engaged and the pool is above 0.
    void UnderAttack(float value);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Fall();
};
