#include "game/DataManager.h"

void DataManager::OnUpdata() {}

void DataManager::OfflineEarnings() {}

void DataManager::ChoseOutLine() {}
