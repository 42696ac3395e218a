#pragma once
#include <array>
#include <vector>

#include "engine/base/Singleton.h"

class WeaponPlatformBase;

// The shared registries of weapon platforms by side and threat level (index = threat - 1):
// defenders enter DefencePlatform when shown, attackers enter AttackPlatform when they start
// aiming. Platforms leave them when they die, when they are hidden and when they are destroyed.
class PlatformRegistry : public T_SingleTonBase<PlatformRegistry> {
public:
    using Lists = std::array<std::vector<WeaponPlatformBase*>, 4>;

    Lists AttackPlatform;
    Lists DefencePlatform;

    // Adds `p` to list `threat` - 1 of its side unless it is there already.
    void Add(WeaponPlatformBase& p, bool defender, int threat);
    void Remove(WeaponPlatformBase& p, bool defender, int threat);
    // Removes `p` from every list of both sides.
    void RemoveEverywhere(WeaponPlatformBase& p);

private:
    friend class T_SingleTonBase<PlatformRegistry>;
    PlatformRegistry();
};
