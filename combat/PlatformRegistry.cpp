/*
 * Keeps raw, non-owning pointers to weapon platforms, one list per side and threat level.
 * Platforms enter and leave through Add and the two removal methods, while target choice reads the
 * opposing side's lists directly. A threat outside 1 to 4 is ignored, which keeps the index within
 * the four lists.
 */
#include "combat/PlatformRegistry.h"

#include <algorithm>

namespace {

constexpr std::size_t kReserve = 128;

bool ValidThreat(int threat) {
    return threat >= 1 && threat <= 4;
}

}  // namespace

PlatformRegistry::PlatformRegistry() {
    for (auto* lists : {&AttackPlatform, &DefencePlatform}) {
        for (auto& list : *lists) list.reserve(kReserve);
    }
}

void PlatformRegistry::Add(WeaponPlatformBase& p, bool defender, int threat) {
    if (!ValidThreat(threat))
        return;
    auto& list = (defender ? DefencePlatform : AttackPlatform)[static_cast<std::size_t>(threat - 1)];
    // A second entry would double the platform's chance of being drawn as a target, so repeated
    // calls are harmless.
    if (std::find(list.begin(), list.end(), &p) == list.end())
        list.push_back(&p);
}

void PlatformRegistry::Remove(WeaponPlatformBase& p, bool defender, int threat) {
    if (!ValidThreat(threat))
        return;
    auto& list = (defender ? DefencePlatform : AttackPlatform)[static_cast<std::size_t>(threat - 1)];
    list.erase(std::remove(list.begin(), list.end(), &p), list.end());
}

void PlatformRegistry::RemoveEverywhere(WeaponPlatformBase& p) {
    for (auto* lists : {&AttackPlatform, &DefencePlatform}) {
        for (auto& list : *lists) list.erase(std::remove(list.begin(), list.end(), &p), list.end());
    }
}
