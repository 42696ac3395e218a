#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Nested records of PlayerData; each is stored in the save as a JSON object
// of its fields in declaration order.

struct Vector3f {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    bool operator==(const Vector3f&) const = default;
};

// Per-row flags of a list kind: 4 entries for plans, upgrades and buildings,
// 2 for collections and logs.
struct Boolen {
    std::vector<bool> BoolenValue;

    bool operator==(const Boolen&) const = default;
};

// One saved weapon platform slot.
class CombatData {
public:
    bool IsDefault = true;
    Vector3f CurScale;
    Vector3f CurPos;
    bool CurActive = false;
    std::vector<bool> WeaponState;
    std::vector<float> WeaponBlood;

    // Back to an empty slot; the weapon lists are emptied.
    void Clear();
};

// Attacker counts of the siege.
class AvangerNum {
public:
    int32_t OpenNum_A0 = 0;
    int32_t OpenNum_A1 = 0;
    int32_t OpenNum_A2 = 0;
    int32_t OpenNum_A3 = 0;
    float DelayTimeA3Ex = 20.0f;
    bool CreateA3Ex = false;

    void RefreshAvanger();
};

struct Info_Tag {
    int32_t ID = 0;
    std::string Title;
    int32_t ThreatIndex = 0;
    int32_t AttackIndex = 0;
    std::string Info;
};

// State of one culture met on the way.
class Info_Culture {
public:
    int32_t ID = 0;
    std::string Name;
    std::string IconURL;
    bool IsShow = false;
    bool IsInCur = false;
    bool IsDead = false;
    bool IsAttacking = false;
    bool IsUnderAttack = false;
    bool IsBuffer = false;
    int32_t Time_Attack = 0;
    int32_t ETA_Attack = 0;
    int32_t Time_UnderAttack = 0;
    std::string Timer_Attack;
    std::string Timer_UnderAttack;
    int32_t MaxUnderAttack = 0;
    int32_t UnderAttackNum = 0;
    int32_t AttackCost = 0;
    std::vector<int32_t> AttackCostArray;
    int32_t CurThreatIndex = 0;
    int32_t CurAttackIndex = 0;
    std::string Obit;
    std::vector<Info_Tag> CurTags;
};
