#pragma once
#include <string>

#include "engine/base/Clock.h"
#include "game/DataManager.h"

// Helpers shared by the side-content, culture and round files of DataManager.
namespace Side {

// Sends an analytics event when the analytics link is set.
inline void Track(DataManager& dm, const std::string& event, const StoryLinks::Props& props) {
    if (dm.Links.TrackEvent)
        dm.Links.TrackEvent(event, props);
}

// The scene id of the analytics events: CurStarIndex + 100 x CurRound, worked
// out in 64 bits so that no saved values overflow it.
inline std::string SceneId(const PlayerData& d) {
    return std::to_string(static_cast<long long>(d.CurStarIndex) + 100LL * d.CurRound);
}

// The "lumaro_game_task" event of a side entry reached.
inline void TrackTask(DataManager& dm, const std::string& type, int id, const std::string& name) {
    Track(dm, "lumaro_game_task",
          {{"tasktype", type}, {"taskid", std::to_string(id)}, {"taskname", name}, {"taskresult", "1"}});
}

// The "lumaro_game_scenemap" event of a scene that ends with `score`, with the whole
// seconds since the round's start (0 when that start cannot be read).
inline void TrackSceneEnd(DataManager& dm, const std::string& score) {
    const PlayerData& d = *dm.CurData;
    const auto started = engine::DateTime::Parse(d.RoundStartTime);
    const double seconds = started ? engine::Time().LocalNow().SecondsSince(*started) : 0.0;
    Track(dm, "lumaro_game_scenemap", {{"sceneid", SceneId(d)},
                                       {"sceneresult", "结束"},
                                       {"score", score},
                                       {"costtime", std::to_string(static_cast<long long>(seconds))}});
}

}  // namespace Side
