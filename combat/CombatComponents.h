#pragma once

// Registers the combat components with the scene loader, so that scene and template
// descriptions can name them:
//   "CombatCtrl", "Planets", "Build" {"Blood"},
//   "System_Attack" {"CurType", "IsDefence", "ETA_Time", "OrgPos", "ArrivePos"},
//   "System_Defend" {"CurType", "IsDefence"},
//   "Weapon_LightBeam", "Weapon_HeavyBeam", "Weapon_EMPCannon", "Weapon_MissleLauncher",
//   "Weapon_Kamikaze" {"Value_DefaultBlood", "Value_Damage", "Value_CoolingTime",
//                      "Value_ShotTime", "Threat", "IsDefender"},
//   "Ammo" {"ammoType", "Velocity", "LifeTime", "ImpactResPath", "MaxLength", "MaxWidth", "UVspeed"},
//   "Missle" {"CurType", "PrePos", "PreEru", "Bomb" (node path)}.
// Kinds are the numbers of FcilityType, AmmoType and MissileType. Safe to call more than once.
void RegisterCombatComponents();
