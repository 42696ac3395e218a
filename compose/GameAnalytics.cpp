/*
 * Connects the analytics services to the game state through callbacks that read it afresh on each
 * call.
 */
#include "compose/GameAnalytics.h"

#include "game/DataManager.h"
#include "services/Analytics.h"
#include "services/EventLog.h"
#include "services/TACtrl.h"

void LinkGameAnalytics() {
    DataManager::Instance().Links.TrackEvent = &SendGameEvent;
    EventLog::Instance().LevelSource = [] {
        if (!DataManager::Exists() || !DataManager::Instance().CurData)
            return -1000;
        const PlayerData& data = *DataManager::Instance().CurData;
        // Packs round and star into one number: round 3 with star index 7 gives 307. Without
        // player data the id is -1000.
        return data.CurStarIndex + data.CurRound * 100;
    };
    TACtrl::Instance().OnLogoutReset = [] {
        if (!DataManager::Exists())
            return;
        DataManager& data = DataManager::Instance();
        data.TotalCheckLog = 0;
        data.PageDurations.fill(0);
    };
}
