#pragma once
#include <functional>

// The outside components (analytics, ads and the like) that the game starts after its
// own start-up and tells about pauses. The application sets them when it composes the
// managers; unset hooks do nothing.
struct PluginHooks {
    // Runs first in GameManager::Start, before any manager starts: connects the links
    // the game's managers report through.
    std::function<void()> Attach;
    // Each of the four steps of GameManager::Start, numbered 1 to 4: the game opened, the
    // resources ready (the plug-ins start on the first frame), the data read, the start-up done.
    std::function<void(int)> StartStep;
    // Runs once, on the first frame after GameManager::Start.
    std::function<void()> Init;
    // The application goes to the background (true) or comes back (false).
    std::function<void(bool)> OnApplicationPause;
    // While it answers true the game is held: the calendar and the game state do not
    // advance; the timers, the panel, the sound and the scene still run (the screens
    // that ask the player before play are drawn and answered meanwhile).
    std::function<bool()> HoldsGame;
};

PluginHooks& Plugins();
