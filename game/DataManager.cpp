#include "game/DataManager.h"

#include "core/UIManager.h"

PanelBase* DataManager::CurPanel() const {
    return UIManager::Exists() ? UIManager::Instance().CurPanel : nullptr;
}

void DataManager::SetListPanel(PanelBase* panel) {
    UIManager::Instance().CurPanel = panel;
}
