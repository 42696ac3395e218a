#include "combat/CombatCtrl.h"

CombatCtrl* CombatCtrl::Instance = nullptr;

CombatCtrl::CombatCtrl() {
    Instance = this;
}

CombatCtrl::~CombatCtrl() {
    if (Instance == this)
        Instance = nullptr;
}

void CombatCtrl::SetNum(int A0, int A1, int A2, int A3, float A3ExSpeed, bool OpenA3Ex) {
    Current = {A0, A1, A2, A3, A3ExSpeed, OpenA3Ex};
    Calls.push_back(Current);
}
