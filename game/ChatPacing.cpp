/*
 * Moves the story on from the current chat row. UpdataActions looks at CurData->CurChatIndex on
 * each call and follows that row's NextID, except in the opening rows, where OpeningLoop decides
 * from CurPower and a countdown. Delayed reveals go through one timer task in CurTask, and IsReg
 * stays true while it is pending so that repeated calls don't queue a second one.
 */
#include <memory>

#include "core/TimerManager.h"
#include "engine/base/Clock.h"
#include "game/DataManager.h"
#include "game/ScriptReferences.h"

namespace {

// What follows a story row, by its NextID.
constexpr int kNextRow = -1;     // the next row after the page delay
constexpr int kNextAtOnce = -2;  // the next row at once
constexpr int kNextIfTrue = -4;  // the next row once the row's condition holds
// Rows 1 to 5 can't be conditional jump targets, and for a NextID of -3 or -5 UpdataActions does
// nothing.
constexpr int kFirstJump = -6;   // -n: row n once the row's condition holds

}  // namespace

bool DataManager::IsChatRow(int row) const {
    return row >= 0 && static_cast<std::size_t>(row) < AllChatItemInfo.size() && AllChatItemInfo[row] &&
           AllChatItemInfo[row]->CurType != ItemType::None;
}

bool DataManager::ChatRowShown(int row) const {
    return row >= 0 && static_cast<std::size_t>(row) < AllChatItemInfo.size() && AllChatItemInfo[row] &&
           AllChatItemInfo[row]->IsShow;
}

void DataManager::ScheduleReveal(int row) {
    CurTask = std::make_shared<TimeTask>(CurData->ChatPageDelay, [this, row] {
        // kNextRow is resolved when the delay ends, from the CurChatIndex of that moment; other
        // rows were fixed when the task was made.
        const int target = row == kNextRow ? CurData->CurChatIndex + 1 : row;
        if (target >= 0 && static_cast<std::size_t>(target) < AllChatItemInfo.size())
            ShowChatItem(target, true);
        // Released even when the target is out of range, otherwise no later delayed reveal could
        // start.
        IsReg = false;
    });
    TimerManager::Instance().RegistTimeTask(CurTask);
    IsReg = true;
}

void DataManager::UpdataActions() {
    if (!CurData)
        return;
    const int c = CurData->CurChatIndex;
    const int last = static_cast<int>(AllChatItemInfo.size()) - 1;
    // The last row is left out too, so c + 1 is inside the table for the branches below.
    if (c < 0 || c >= last || !IsChatRow(c))
        return;
    if (c <= kOpeningLastRow) {
        OpeningLoop(c);
        return;
    }
    const int next = AllChatItemInfo[c]->NextID;
    const bool shown = AllChatItemInfo[c]->IsShow;
    auto inTable = [&](int row) {
        if (IsChatRow(row))
            return true;
        ReportStoryError(c, "next",
                         "chat row " + std::to_string(c) + " leads to row " + std::to_string(row) +
                             ", which is not in the chat table");
        return false;
    };
    if (next >= 0) {
        // shown is tested first, so a bad target is reported only after the row itself is up.
        if (shown && inTable(next) && !ChatRowShown(next) && !IsReg)
            ScheduleReveal(next);
    } else if (next == kNextRow) {
        if (shown && inTable(c + 1) && !ChatRowShown(c + 1) && !IsReg)
            ScheduleReveal(kNextRow);
    } else if (next == kNextAtOnce) {
        if (shown && inTable(c + 1) && !ChatRowShown(c + 1))
            ShowChatItem(c + 1, true);
    } else if (next == kNextIfTrue) {
        if (inTable(c + 1) && ChatItemCondition(c))
            ShowChatItem(c + 1, true);
    } else if (next <= kFirstJump) {
        // The sign is dropped to get the row: NextID -914 waits for the condition of row c and
        // then shows row 914. inTable comes first, so the condition isn't evaluated for a missing
        // target.
        if (inTable(-next) && ChatItemCondition(c))
            ShowChatItem(-next, true);
    }
}

void DataManager::OpeningLoop(int c) {
    PlayerData& d = *CurData;
    const bool shown = ChatRowShown(c);
    switch (c) {
        case 0:
            if (!shown && d.IsStart)
                ShowChatItem(0, true);
            if (ChatRowShown(0) && !ChatRowShown(1) && !IsReg)
                ScheduleReveal(1);
            break;
        case 1:
        case 2:
        case 3:
            if (shown && !ChatRowShown(c + 1) && !IsReg)
                ScheduleReveal(c + 1);
            break;
        case 4:
        case 6:
            // Power above 0 skips the rest of the opening; otherwise the next row comes after the
            // page delay.
            if (shown && !ChatRowShown(c + 1) && !ChatRowShown(kStoryFirstRow) && !IsReg) {
                if (CurPower > 0) {
                    if (CurTask)
                        TimerManager::Instance().LogoutTimeTask(CurTask);
                    ShowChatItem(kStoryFirstRow, true);
                    IsReg = false;
                } else {
                    ScheduleReveal(c + 1);
                }
            }
            break;
        case 5:
        case 7:
            // Rows 5 and 7 count down Timer instead of using a task, so power gained during the
            // wait is noticed on the next call.
            if (shown && !ChatRowShown(c + 1) && !ChatRowShown(kStoryFirstRow)) {
                if (CurPower > 0) {
                    ShowChatItem(kStoryFirstRow, true);
                    Timer = 5.0f;
                } else if (Timer > 0.0f) {
                    Timer -= engine::Time().DeltaTime();
                } else {
                    ShowChatItem(c + 1, true);
                    Timer = 5.0f;
                }
            }
            break;
        case kOpeningLastRow:
            if (shown && !ChatRowShown(kStoryFirstRow) && !IsReg) {
                CurPower = 0.0;
                // Without power by the end of the opening, its rows are hidden again and
                // CurChatIndex goes back to 0, where case 0 shows row 0 anew if IsStart holds.
                CurTask = std::make_shared<TimeTask>(d.ChatPageDelay, [this] {
                    for (int row = 0; row <= kOpeningLastRow; ++row) ShowChatItem(row, false);
                    if (OnBtnPush)
                        OnBtnPush();
                    CurData->CurChatIndex = 0;
                    if (ListPanel* panel = CurPanel())
                        panel->SetListBottom(false);
                    IsReg = false;
                });
                TimerManager::Instance().RegistTimeTask(CurTask);
                IsReg = true;
            }
            break;
        default:
            break;
    }
}
