/*
 * Fixes the kind numbers, physics layers and asset paths that the combat components have to agree
 * on. It holds constants and no logic, but some of the numbers carry meaning: CombatSystem
 * compares and casts the values of FcilityType. The paths serve as keys for taking objects from
 * the pool.
 */
#pragma once
#include <string_view>

// Kinds and asset keys shared by the combat components.

// The kind of a combat system.
enum class FcilityType : int {
    // Ships take 0 to 3 without a gap: IsShip tests for a value of at most 3, and the value itself
    // is passed to CombatCtrl::ShipLost as the class.
    超大型空舰_A0 = 0,
    大型空舰_A1 = 1,
    中型空舰_A2 = 2,
    小型空战机编队_A3 = 3,
    // At 4 it lies just past the ships, so IsShip is false and a lost reinforcement squadron does
    // not lower a ship counter.
    小型空战机增援编队_A3_Ex = 4,
    超大型防守壁垒_D0 = 5,
    大型防守壁垒_D1 = 6,
    中型防守壁垒_D2 = 7,
    小型防御炮台_D3 = 8,
    小型防御炮_D4 = 9,
};

enum class TypeAttack : int { Burst = 0, DOT = 1, Triple = 2, MissleLauncher = 3, Kamikaze = 4 };

enum class AmmoType : int { Bullet = 0, Missle = 1, Beam = 2 };

// With UniteNuclear, Missle sends its parent node back to the pool instead of its own node.
enum class MissileType : int { NuclearBomb = 0, UniteNuclear = 1 };

// The physics layer that beams hit: platforms and the planet.
inline constexpr int kTargetLayer = 9;
// A mask has one bit per layer, so layer 9 becomes 1 << 9 = 512; the plain layer number would
// select other layers.
inline constexpr unsigned kTargetLayerMask = 1u << kTargetLayer;
// The layer of projectiles; projectiles do not touch each other.
inline constexpr int kProjectileLayer = 10;

namespace CombatKeys {
inline constexpr std::string_view kExplosionBig = "Assets/GameData/CombatEffect/Prefab/Explosion_Big.prefab";
inline constexpr std::string_view kExplosionShip =
    "Assets/GameData/CombatEffect/Prefab/Explosion_Ship.prefab";
inline constexpr std::string_view kPulseGreen =
    "Assets/GameData/CombatEffect/Prefab/PulseLaser_projectile_Green.prefab";
inline constexpr std::string_view kPulseBlue =
    "Assets/GameData/CombatEffect/Prefab/PulseLaser_projectile_Blue.prefab";
inline constexpr std::string_view kPlasma = "Assets/GameData/CombatEffect/Prefab/PlasmaGun_projectile.prefab";
inline constexpr std::string_view kPlasmaImpact =
    "Assets/GameData/CombatEffect/Prefab/PlasmaGun_Impact.prefab";
inline constexpr std::string_view kPlasmaRed =
    "Assets/GameData/CombatEffect/Prefab/PlasmaGun_projectile_Red.prefab";
inline constexpr std::string_view kPlasmaImpactRed =
    "Assets/GameData/CombatEffect/Prefab/PlasmaGun_Impact_Red.prefab";
inline constexpr std::string_view kMissle = "Assets/GameData/CombatEffect/Prefab/Missle.prefab";
inline constexpr std::string_view kMissleImpact = "Assets/GameData/CombatEffect/Prefab/Missle_Impact.prefab";
inline constexpr std::string_view kFighterSwarm = "Assets/GameData/Ex_A3/A3-BEx.prefab";
inline constexpr std::string_view kNuclearExplosion = "Assets/GameData/Missiles/Effect_Explosion.prefab";
// Reinforcement squadron n (1 to 6).
inline constexpr std::string_view kReinforcements[6] = {
    "Assets/GameData/Ex_A3/A3-1Ex.prefab", "Assets/GameData/Ex_A3/A3-2Ex.prefab",
    "Assets/GameData/Ex_A3/A3-3Ex.prefab", "Assets/GameData/Ex_A3/A3-4Ex.prefab",
    "Assets/GameData/Ex_A3/A3-5Ex.prefab", "Assets/GameData/Ex_A3/A3-6Ex.prefab"};
}  // namespace CombatKeys
