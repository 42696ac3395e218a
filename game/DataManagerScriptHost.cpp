/*
 * Logs an unavailable script step only the first time it is met, and bundles the ports for the
 * interpreter.
 */
#include "game/DataManagerScriptHost.h"

#include "engine/base/Log.h"
#include "game/DataManager.h"

void GameScriptPort::Missing(const std::string& what) const {
    if (missing_.insert(what).second)
        engine::Log::Debug("script step skipped: " + what + " is not available");
}

ScriptHost DataManagerScriptHost::Ports() {
    return {state_, lists_, economy_, analytics_, dm_.Scene(), view_};
}
