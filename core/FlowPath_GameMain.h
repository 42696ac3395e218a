#pragma once
#include "core/FlowPathBase.h"
#include "core/GameMainView.h"

// The game's flow: opens the main panel and runs the in-game calendar, one day per
// real second of play. Months have 31, 27, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 days.
class FlowPath_GameMain : public FlowPathBase {
public:
    // Length of `month` (1..12); 0 outside that range.
    static int MonthLength(int month);

    void Start() override;
    void Updata() override;
    void Restart() override;
    void RstTime() override;

    // The calendar step of one frame.
    void Kalendar();

    GameMainView* UI_GameMain = nullptr;
    float curDay = 1.0f;
    int curMonth = 1;
    int curYear = 1;
    int maxDay = 0;
    int orgDay = 1;

private:
    void TakeDateFromData();
};
