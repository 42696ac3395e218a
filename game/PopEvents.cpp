/*
 * Joins the button steps and the pop-up table into Item_PopEvent objects, and decides whether a
 * requested event becomes the current one. InitAllPopEvent fills the three action maps first and
 * then copies their actions into the events, so a map changed later does not reach events already
 * built. The event being shown is kept as an ID in the player record, where a negative value means
 * that none is waiting.
 */
#include <string>

#include "data/CultureTables.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/DataManager.h"
#include "game/ItemListSync.h"
#include "game/PopEventButtons.h"

namespace {

// Event 16 may replace an event that is waiting.
constexpr int kReplacingEvent = 16;

// Needs a live player record, since CurData is dereferenced before the effect is known.
void Run(DataManager& dm, const PopButtons::Step& step) {
    PlayerData& d = *dm.CurData;
    switch (step.effect) {
        case PopButtons::Effect::Unlock:
            d.NextPopUnlocked = true;
            break;
        case PopButtons::Effect::Pay:
            dm.Pay(static_cast<int64_t>(step.value));
            break;
        case PopButtons::Effect::Gift:
            dm.CurPower += step.value;
            break;
        // The new multiplier and its timer overwrite the running ones, so two multipliers neither
        // stack nor queue.
        case PopButtons::Effect::Multiply:
            d.ExtraMultiple = static_cast<float>(step.value);
            d.Timer_ExtraMultiple = step.seconds;
            break;
        case PopButtons::Effect::Rate:
            d.ExtraRate = static_cast<float>(step.value);
            d.Timer_ExtraRate = step.seconds;
            break;
        case PopButtons::Effect::Collect:
            dm.ShowCollectItem(static_cast<int>(step.value), true);
            break;
        case PopButtons::Effect::ZeroPower:
            dm.CurPower = 0.0;
            break;
    }
}

}  // namespace

void DataManager::InitAllPopBtnEvent() {
    AllPopBtnClick_1.clear();
    AllPopBtnClick_2.clear();
    AllPopBtnClick_3.clear();
    std::map<int, Action>* tables[3] = {&AllPopBtnClick_1, &AllPopBtnClick_2, &AllPopBtnClick_3};
    for (const PopButtons::EventButtons& event : PopButtons::Table()) {
        for (std::size_t k = 0; k < 3; ++k) {
            // The action below captures this reference. It outlives the loop because it points
            // into the static table, not into a local copy.
            const PopButtons::Button& steps = event.buttons[k];
            if (steps.empty())
                continue;
            (*tables[k])[event.event] = [this, &steps] {
                for (const PopButtons::Step& step : steps) Run(*this, step);
            };
        }
    }
}

void DataManager::InitAllPopEvent() {
    InitAllPopBtnEvent();
    AllPopEventInfo.clear();
    // A button without steps has no map entry and gets an empty Action here, so a caller has to
    // test the action before calling it.
    auto button = [](const std::map<int, Action>& table, int id) -> Action {
        const auto it = table.find(id);
        return it == table.end() ? Action() : it->second;
    };
    for (const PopWin& row : PopWinDBModel::Instance().GetList()) {
        auto event = std::make_shared<Item_PopEvent>();
        event->ID = row.ID;
        event->ResUrl = ItemLists::Text(row.IconURL);
        event->Title = ItemLists::Text(row.Title);
        event->Content = ItemLists::Text(row.Content);
        event->BtnTitle_1 = ItemLists::Text(row.Info_Btn1);
        event->BtnTitle_2 = ItemLists::Text(row.Info_Btn2);
        event->BtnTitle_3 = ItemLists::Text(row.Info_Btn3);
        event->Odds = row.Odds;
        event->IsCont = row.IsCont;
        event->ClickEvent_1 = button(AllPopBtnClick_1, row.ID);
        event->ClickEvent_2 = button(AllPopBtnClick_2, row.ID);
        event->ClickEvent_3 = button(AllPopBtnClick_3, row.ID);
        AllPopEventInfo.push_back(std::move(event));
    }
}

void DataManager::ShowPopEvent(int index) {
    const Item_PopEvent* event = nullptr;
    // The search runs to the end, so if two events share an ID the last one is used.
    for (const auto& e : AllPopEventInfo) {
        if (e->ID == index)
            event = e.get();
    }
    if (!event) {
        engine::Log::Warning("ShowPopEvent: event " + std::to_string(index) + " is not in the pop-up table");
        return;
    }
    const float r = engine::Random::Value();
    PlayerData& d = *CurData;
    if (event->IsCont)
        d.NextPopUnlocked = false;
    // A waiting event is kept unless the new one is the replacing event, and even that one must
    // pass the draw. With Odds of 0.3, a draw of 0.25 raises the event and 0.4 does not.
    if ((d.CurPopEventIdnex < 0 || index == kReplacingEvent) && r <= event->Odds)
        d.CurPopEventIdnex = index;
}

void DataManager::SetPop() {
    if (CurData->CurPopEventIdnex >= 0)
        ShowPopEvent(CurData->CurPopEventIdnex);
}
