#include "core/FlowPath_GameMain.h"

#include <cmath>

#include "core/FlowPathManager.h"
#include "core/UIManager.h"
#include "engine/base/Clock.h"

namespace {
constexpr int kMonthLength[] = {31, 27, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
}

int FlowPath_GameMain::MonthLength(int month) {
    return month >= 1 && month <= 12 ? kMonthLength[month - 1] : 0;
}

void FlowPath_GameMain::TakeDateFromData() {
    const FlowPathManager::CalendarLink& link = FlowPathManager::Instance().Calendar;
    if (!link.SavedDate)
        return;
    const FlowPathManager::CalendarDate date = link.SavedDate();
    curDay = static_cast<float>(date.day);
    curMonth = date.month;
    curYear = date.year;
    orgDay = date.day;
}

void FlowPath_GameMain::Start() {
    // The main panel, when the program has one; a view set beforehand (tests) is kept.
    FlowPathManager& flows = FlowPathManager::Instance();
    if (!flows.MainView)
        flows.SetMainView(dynamic_cast<GameMainView*>(UIManager::Instance().ShowPanel("Panel_GameMain")));
    UI_GameMain = flows.MainView;
    if (UI_GameMain)
        UI_GameMain->SetCurFlow(this);
    TakeDateFromData();
    if (curMonth >= 1 && curMonth <= 12)
        maxDay = MonthLength(curMonth);
    if (UI_GameMain)
        UI_GameMain->Kalendar(curYear, curMonth, static_cast<int>(std::floor(curDay)));
}

void FlowPath_GameMain::Updata() {
    if (UI_GameMain)
        UI_GameMain->OnUpdate();
    Kalendar();
}

void FlowPath_GameMain::Kalendar() {
    curDay += engine::Time().DeltaTime();
    int day = static_cast<int>(std::floor(curDay));
    bool newMonth = false;
    if (day > maxDay) {
        curDay = 1.0f;
        day = 1;
        newMonth = true;
        // A month outside 1..12 (a damaged save) starts over at January of the same year.
        if (curMonth == 12) {
            curMonth = 1;
            curYear += 1;
        } else if (curMonth >= 1 && curMonth < 12) {
            curMonth += 1;
        } else {
            curMonth = 1;
        }
        maxDay = MonthLength(curMonth);
    }
    // A new month is reported even when its first day has the number last reported,
    // which happens when a stall jumps from the 1st of a month past its end.
    if (day != orgDay || newMonth) {
        if (UI_GameMain)
            UI_GameMain->Kalendar(curYear, curMonth, day);
        orgDay = day;
        if (const auto& dayChanged = FlowPathManager::Instance().Calendar.DayChanged)
            dayChanged(curYear, curMonth, day);
    }
}

void FlowPath_GameMain::Restart() {
    curDay = 1.0f;
    curMonth = 1;
    curYear = 1;
    maxDay = 31;
    orgDay = 1;
    if (UI_GameMain)
        UI_GameMain->Kalendar(1, 1, 1);
}

void FlowPath_GameMain::RstTime() {
    TakeDateFromData();
}
