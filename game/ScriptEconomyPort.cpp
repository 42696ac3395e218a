/*
 * Carries out the economy steps of the scripts on DataManager, reached through dm_. Changes to a
 * rate or a building count also refresh the build list if there is a current panel.
 */
#include "game/ScriptPorts.h"

#include "game/DataManager.h"

// The current power and the saved running total move by the same amount.
void GameScriptEconomy::AddPower(double amount) {
    dm_.CurPower += amount;
    dm_.CurData->AllPower += amount;
}

// An unknown building has rate 0; a RateMul on it computes 0, which SetRate then drops.
float GameScriptEconomy::Rate(int building) const {
    const auto& rates = *dm_.CurRatas;
    return building >= 0 && static_cast<std::size_t>(building) < rates.size()
               ? rates[static_cast<std::size_t>(building)]
               : 0.0f;
}

void GameScriptEconomy::SetRate(int building, float rate) {
    auto& rates = *dm_.CurRatas;
    if (building < 0 || static_cast<std::size_t>(building) >= rates.size())
        return;
    rates[static_cast<std::size_t>(building)] = rate;
    if (ListPanel* panel = dm_.CurPanel())
        panel->RefreshBuildList();
}

void GameScriptEconomy::SetLiveBoost(float boost) {
    dm_.ClickMultiple = boost;
}

void GameScriptEconomy::SnapshotPower() {
    dm_.Value_Power = static_cast<float>(dm_.CurPower);
}

void GameScriptEconomy::AddKillNum() {
    ++dm_.KillNum;
}

void GameScriptEconomy::SetEndCredit(int index) {
    dm_.CurEndCreditIndex = index;
}

void GameScriptEconomy::FillBuilding(int building) {
    Item_Project* p = dm_.BuildProject(building);
    if (!p)
        return;
    // The item and the saved count are written together, or list and save would disagree.
    p->CurCount = p->CurMaxNum;
    auto& counts = dm_.CurData->CurBuildCounts;
    if (counts && static_cast<std::size_t>(building) < counts->size())
        (*counts)[static_cast<std::size_t>(building)] = p->CurMaxNum;
    if (ListPanel* panel = dm_.CurPanel())
        panel->RefreshBuildList();
}

void GameScriptEconomy::ShowAdvMul() {
    dm_.ShowAdvMul();
}

void GameScriptEconomy::RobotSelfDestruct() {
    dm_.RobotSelfDestruct();
}

void GameScriptEconomy::SaveRevertData() {
    dm_.SaveRevertData();
}
