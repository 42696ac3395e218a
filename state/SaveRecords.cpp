/*
 * Puts both nested records back to the values their member initialisers give a newly made object.
 */
#include "state/SaveRecords.h"

void CombatData::Clear() {
    IsDefault = true;
    CurScale = {};
    CurPos = {};
    CurActive = false;
    WeaponState.clear();
    WeaponBlood.clear();
}

void AvangerNum::RefreshAvanger() {
    OpenNum_A0 = 0;
    OpenNum_A1 = 0;
    OpenNum_A2 = 0;
    OpenNum_A3 = 0;
    DelayTimeA3Ex = 20.0f;
    CreateA3Ex = false;
}
