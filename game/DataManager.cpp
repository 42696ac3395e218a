/*
 * Reads and sets the on-screen panel through UIManager, giving null while no manager exists.
 */
#include "game/DataManager.h"

#include "core/UIManager.h"

ListPanel* DataManager::CurPanel() const {
    return UIManager::Exists() ? UIManager::Instance().CurPanel : nullptr;
}

void DataManager::SetListPanel(ListPanel* panel) {
    UIManager::Instance().CurPanel = panel;
}
