#pragma once
#include <set>
#include <string>

#include "game/ScriptPorts.h"

class DataManager;

// The script host of the running game: the game's ports (game/ScriptPorts.h)
// and, as the scene port, DataManager::Scene().
class DataManagerScriptHost {
public:
    explicit DataManagerScriptHost(DataManager& dm)
        : dm_(dm),
          state_(dm, missing_),
          lists_(dm, missing_),
          economy_(dm, missing_),
          analytics_(dm, missing_, state_),
          view_(dm, missing_) {}
    DataManagerScriptHost(const DataManagerScriptHost&) = delete;
    DataManagerScriptHost& operator=(const DataManagerScriptHost&) = delete;

    // The ports the interpreter runs against.
    ScriptHost Ports();
    const ScriptState& State() const { return state_; }

private:
    DataManager& dm_;
    std::set<std::string> missing_;
    GameScriptState state_;
    GameScriptLists lists_;
    GameScriptEconomy economy_;
    GameScriptAnalytics analytics_;
    GameScriptView view_;
};
