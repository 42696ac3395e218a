#include "game/DataManager.h"

void DataManager::UpdataActions() {}
