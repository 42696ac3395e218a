#pragma once
#include <functional>
#include <map>
#include <string>

// Operations of other subsystems that the scripts call (tips, cultures, pop-up
// events, music, analytics). Each subsystem sets its link at start-up; while a
// link is unset, its steps do nothing and write one debug-log line per link.
struct StoryLinks {
    using Props = std::map<std::string, std::string>;

    std::function<void(int, bool)> ShowTip;
    std::function<void(int, bool)> ShowCulture;
    std::function<void(int)> AttackStart;
    std::function<void(int)> ShowPopEvent;
    std::function<void(int)> PlayMusic;
    // An analytics event with its properties.
    std::function<void(const std::string&, const Props&)> TrackEvent;
};
