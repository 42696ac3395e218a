#pragma once
// The save a window test starts the panel from: the lists a fresh save holds and the
// language; a test sets what its windows need, then writes it into the run's data folder.
#include <cstdint>
#include <filesystem>
#include <string>

#include "game/DataManager.h"

namespace windowtest {

inline PlayerData PanelSave(int language) {
    PlayerData saved;
    saved.ListNews = NewList<bool>(7, false);
    saved.DelayInfo = NewList<int32_t>(3, 0);
    saved.Language = language;
    return saved;
}

// Writes `saved` as the main save of `folder`/data (the folder RunWindow uses).
inline void WriteSave(const std::string& folder, const PlayerData& saved) {
    std::filesystem::create_directories(folder + "/data");
    DataManager::WriteDataToLocal(saved, folder + "/data/" + std::string(DataManager::kMainSave));
}

}  // namespace windowtest
