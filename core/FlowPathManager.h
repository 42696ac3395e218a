#pragma once
#include <functional>
#include <memory>

#include "core/FlowPathBase.h"
#include "core/GameMainView.h"
#include "engine/base/Singleton.h"

// Runs the game's flow.
class FlowPathManager : public T_SingleTonBase<FlowPathManager> {
public:
    void Init();
    // Creates the flow named `name`, starts it, then makes it current.
    void RunFlowPath(FlowPathName name);
    void Updata();
    FlowPathBase* CurFlow() const { return CurFlowPath.get(); }

    // The calendar's link to the game state, registered by the game state at start-up:
    // SavedDate gives the year, month and day the calendar starts from, DayChanged takes
    // every new day. Unset, the calendar starts from its own defaults and keeps its days.
    struct CalendarDate {
        int year = 1;
        int month = 1;
        int day = 1;
    };
    struct CalendarLink {
        std::function<CalendarDate()> SavedDate;
        std::function<void(int year, int month, int day)> DayChanged;
    };
    CalendarLink Calendar;

    // The main panel the game's flow opens; nullptr while there is no panel.
    GameMainView* MainView = nullptr;
    void SetMainView(GameMainView* view) { MainView = view; }

private:
    friend class T_SingleTonBase<FlowPathManager>;
    FlowPathManager() = default;

    std::unique_ptr<FlowPathBase> CurFlowPath;
};
