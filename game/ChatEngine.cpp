/*
 * Queues chat messages, runs the timed automatic answer to a choice, and looks up the action and
 * condition registered for a chat row. Queued items go into CurData's AddPlayerItems and
 * AddSystemItems, with NeedRefresh_Chat raised afterwards. An automatic answer is armed by
 * SetDelayAction, ended by ClearDelayAction and restored from CurData->DelayInfo by
 * ReArmDelayAction. delayGeneration_ ties these together: a timer task acts only while the number
 * it captured is still the current one.
 */
#include <memory>

#include "core/TimerManager.h"
#include "data/MultiLanguageCtrl.h"
#include "engine/base/Log.h"
#include "game/DataManager.h"
#include "game/DataManagerScriptHost.h"
#include "game/ScriptInterpreter.h"
#include "game/ScriptReferences.h"
#include "game/ScriptTables.h"

namespace {

constexpr const char* kPlayerResUrl = "ui://ths6oaoog2ck2v";
constexpr const char* kPlayerBarUrl = "ui://ths6oaoodmytb";
constexpr const char* kPlayerIconUrl = "ui://ths6oaooed8v39";
constexpr const char* kSystemResUrl = "ui://ths6oaoog2ck2z";

void SetChatBadge(PlayerData& d) {
    if (d.ListNews && !d.ListNews->empty())
        (*d.ListNews)[0] = true;
}

}  // namespace

void DataManager::AddChatImport(const std::string& info, ItemType type, int InsertIndex,
                                const std::string& Culture, const std::string& Tag,
                                const std::string& tagInfo, const std::string& obit) {
    PlayerData& d = *CurData;
    SetChatBadge(d);
    if (type == ItemType::Item_PlayerImport && !info.empty()) {
        auto item = std::make_shared<Item_PlayerImport>();
        item->ID = InsertIndex;
        item->ResUrl = kPlayerResUrl;
        item->BarURL = kPlayerBarUrl;
        item->IconURL = kPlayerIconUrl;
        item->IsFirst = true;
        item->IsShow = true;
        item->CurChatInfo = info;
        d.AddPlayerItems->push_back(std::move(item));
    } else if (type == ItemType::Item_SystemImport && !info.empty()) {
        // Looked up only to make sure there is text to show; the item keeps the key in
        // CurChatInfo, not the text.
        const auto text = Util::ToLanguageText(info);
        if (text && !text->empty()) {
            auto item = std::make_shared<Item_SystemImport>();
            // Takes the ID of the last chat item, or 0 for an empty chat; InsertIndex is used for
            // player items only.
            item->ID = CurChatItemInfo.empty() ? 0 : CurChatItemInfo.back()->ID;
            item->ResUrl = kSystemResUrl;
            item->IsShow = true;
            item->CurChatInfo = info;
            item->Culture = Culture;
            item->Tag = Tag;
            item->TagInfo = tagInfo;
            item->Obit = obit;
            d.AddSystemItems->push_back(std::move(item));
        }
    }
    // Raised, like the badge above, even when nothing was queued.
    NeedRefresh_Chat = true;
}

void DataManager::SetDelayAction(int DefaultChoice, int DefaultAnswer, int Delay) {
    const int generation = ++delayGeneration_;
    CurChooiceFunc = [this, DefaultChoice, DefaultAnswer] {
        std::string key;
        // Without a script host the key stays empty and AddChatImport queues no message, but the
        // rows below are still switched.
        if (scriptHost_)
            key = scriptHost_->State().ChatTextKey(DefaultChoice);
        AddChatImport(key, ItemType::Item_PlayerImport, DefaultChoice);
        // A choice takes three rows and DefaultChoice must be the last of them: 15 switches off
        // 13, 14 and 15 before the answer row is shown.
        for (int row = DefaultChoice - 2; row <= DefaultChoice; ++row) ShowChatItem(row, false);
        ShowChatItem(DefaultAnswer, true);
    };
    if (!CurData->DelayInfo)
        CurData->DelayInfo = NewList<int32_t>(3, 0);
    *CurData->DelayInfo = {DefaultChoice, DefaultAnswer, Delay};
    // A task superseded by a later arming or disarmed by a manual answer does nothing.
    auto task = std::make_shared<TimeTask>(Delay, [this, generation] {
        if (generation != delayGeneration_)
            return;
        // Called through a copy, because resetting CurChooiceFunc while it runs would destroy the
        // closure being executed.
        const std::function<void()> choose = CurChooiceFunc;
        if (CurData->IsAutoReply && choose)
            choose();
        // The answer may itself arm the next choice. If this task holds 5 and the number is now 6,
        // clearing would wipe the new choice.
        if (generation == delayGeneration_)
            ClearDelayAction();
    });
    TimerManager::Instance().RegistTimeTask(task);
}

void DataManager::ClearDelayAction() {
    // The registered task is not withdrawn from the TimerManager; raising the number makes it
    // return at once when it fires.
    ++delayGeneration_;
    if (!CurData->DelayInfo)
        CurData->DelayInfo = NewList<int32_t>(3, 0);
    *CurData->DelayInfo = {0, 0, 0};
    CurChooiceFunc = nullptr;
}

void DataManager::ReArmDelayAction() {
    const auto& info = CurData->DelayInfo;
    // A delay of 0 means nothing is armed. The stored delay is the full one, so re-arming starts
    // the wait over.
    if (info && info->size() >= 3 && (*info)[2] != 0)
        SetDelayAction((*info)[0], (*info)[1], (*info)[2]);
}

void DataManager::GetPlayerChoice() {
    // Counted afresh, so repeated calls do not add up. Plans beyond the loaded list or with a null
    // entry are passed over.
    KillNum = 0;
    for (int plan : kReapingPlans) {
        if (plan < static_cast<int>(AllPlanItemInfo.size()) && AllPlanItemInfo[plan] &&
            AllPlanItemInfo[plan]->IsOwn)
            ++KillNum;
    }
}

void DataManager::UpLoadChoiceEvent(bool IsReaping) {
    if (Links.TrackEvent)
        Links.TrackEvent(IsReaping ? "reaping" : "symbiosis", {});
}

bool DataManager::InvokeChatItemAction(int row) {
    const auto it = ChatItemActions.find(row);
    if (it == ChatItemActions.end() || !it->second) {
        ReportStoryError(row, "action", "chat row " + std::to_string(row) + " has no tap action");
        return false;
    }
    it->second();
    return true;
}

bool DataManager::ChatItemCondition(int row) {
    const auto it = ChatItemStateBack.find(row);
    // A missing or empty condition is reported and counts as not met.
    if (it == ChatItemStateBack.end() || !it->second) {
        ReportStoryError(row, "condition",
                         "chat row " + std::to_string(row) + " waits on a condition it does not have");
        return false;
    }
    return it->second();
}

void DataManager::ReportStoryError(int row, std::string_view what, const std::string& text) {
    // With scripts_ set, the report goes through ReportOnce with its row and kind; without it,
    // every call logs a warning.
    if (scripts_)
        scripts_->ReportOnce("chat", row, what, text);
    else
        engine::Log::Warning(text);
}
