// The achievements view of the settings page, its progress bar, the new-achievement notice and
// the settings button's glow that stays until the view is opened.
#include "engine/ui/Widgets.h"
#include "game/DataManager.h"
#include "ui/PanelTexts.h"
#include "ui/PanelWidgets.h"
#include "ui/PanelWindows.h"
#include "ui/Panel_GameMain.h"
#include "ui/SidePages.h"

using namespace panelui;

namespace {

// Tints multiply the icon's colour: white leaves it as drawn, half grey darkens it for a locked
// achievement.
constexpr ui::Color kUnlockedTint{1, 1, 1, 1};
constexpr ui::Color kLockedTint{0.5f, 0.5f, 0.5f, 1};
constexpr int kStateLocked = 0;
constexpr int kStateUnlocked = 1;
constexpr int kAchieveView = 1;

// Gives null for an index outside the table, so callers can pass list indices and the fixed
// achievement numbers alike. The row stays owned by `AllAchieve`.
const Item_Achievement* Row(const DataManager& dm, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < dm.AllAchieve.size()
               ? dm.AllAchieve[static_cast<std::size_t>(index)].get()
               : nullptr;
}

}  // namespace

// Looks up the widgets, registers the callbacks and only then fills the view. The list needs its
// provider and renderer before RefreshAchieveList gives it a row count.
void AchieveView::Bind() {
    Component* root = panel_.CMP;
    Component* settings = panel_.Page_Setting;
    List_Achieve = Find<ui::List>(settings, "list_Achievement");
    if (List_Achieve) {
        List_Achieve->SetVirtual();
        List_Achieve->SetItemProvider([this](int index) { return GetListAchieveItemRes(index); });
        List_Achieve->SetItemRenderer([this](int index, Component& item) { SetListAchieveItemRes(index, item); });
    }
    Progress_Achieve = Find<ui::ProgressBar>(settings, "pgb_Achieve");
    if (auto* buttons = Find<ui::List>(settings, "list_Btn"))
        Btn_Achieve = buttons->GetChildAt(0);
    Img_OutLine = Find(Btn_Achieve, "img_OutLine");
    Notice = Find(root, "cmp_NewAchieve");
    // Shown once and left on; the notice and the settings shine are transitions inside it, started
    // and stopped separately.
    Show(Notice, true);
    Txt_NewAchieve = Find(root, "txt_NewAchieve");
    Trs_NewAchieve = FindTransition(Notice, "trs_NewAchieve");
    Trs_SettingShine = FindTransition(Notice, "trs_SettingShine");
    // Registered before SetPgbAchieve below, which can itself unlock an achievement and so needs
    // the notice callback in place. The callback holds `this`, so the view must live as long as it
    // can be called.
    panel_.DataInstance->SetAchieveNew([this] { RefreshNewAchieve(); });

    RefreshAchieveList();
    SetPgbAchieve();
    // Read after SetPgbAchieve, so a change of the flag caused by an unlock there is still seen.
    const bool unseen = panel_.CurData->IsNewAchieve;
    Show(Img_OutLine, unseen);
    if (unseen)
        Play(Trs_SettingShine);
}

// Lets each row choose its own item layout, so headings and achievements can share one list.
std::string AchieveView::GetListAchieveItemRes(int index) const {
    const Item_Achievement* row = Row(*panel_.DataInstance, index);
    return row ? row->ResURL : std::string();
}

// Fills one item of the virtual list. Items are reused as the list scrolls, so state, tint and
// greying are written for locked and unlocked rows alike.
void AchieveView::SetListAchieveItemRes(int index, Component& item) {
    const Item_Achievement* row = Row(*panel_.DataInstance, index);
    if (!row)
        return;
    Component* title = Find(&item, "txt_Title");
    SetText(title, PanelTexts::Text(row->Title));
    // A heading row has just its title; the achievement widgets below do not apply to it.
    if (row->IsTitle)
        return;
    const bool unlocked = row->IsActive;
    Select(FindController(&item, "ctr_State"), unlocked ? kStateUnlocked : kStateLocked);
    Component* icon = Find(&item, "icon");
    SetIcon(icon, row->IconURL);
    SetColor(icon, unlocked ? kUnlockedTint : kLockedTint);
    if (title)
        title->SetGrayed(!unlocked);
    SetText(Find(&item, "txt_Content"), PanelTexts::Text(row->Content));
    if (unlocked)
        SetText(Find(&item, "txt_True"), PanelTexts::Text("tx_User_AchieveUnlock"));
    else
        SetText(Find(&item, "txt_false"), PanelTexts::Text("tx_User_AchieveLocked"));
}

void AchieveView::RefreshAchieveList() {
    if (List_Achieve)
        List_Achieve->SetNumItems(static_cast<int>(panel_.DataInstance->AllAchieve.size()));
}

// Updates the bar and its count, then tries the two achievements that depend on progress itself.
// An unlock can lead back into this method through RefreshNewAchieve.
void AchieveView::SetPgbAchieve() {
    DataManager& dm = *panel_.DataInstance;
    // Clears both results first, so the same lambda can be run again later. Headings are left out
    // of the total.
    auto count = [&dm](int& unlocked, int& total) {
        unlocked = total = 0;
        for (const auto& row : dm.AllAchieve) {
            if (row->IsTitle)
                continue;
            ++total;
            unlocked += row->IsActive ? 1 : 0;
        }
    };
    int unlocked = 0, total = 0;
    count(unlocked, total);
    // A percentage: 10 of 20 gives 50.0, which just reaches the half-way test below. An empty
    // table gives 0 instead of dividing by zero.
    const double value = total > 0 ? unlocked * 100.0 / total : 0.0;
    if (Progress_Achieve)
        Progress_Achieve->SetValue(value);
    SetText(Find(Progress_Achieve, "txt_Title"), PanelTexts::Text("tx_Achievement_pgb"));
    SetText(Find(Progress_Achieve, "txt_Value"), std::to_string(unlocked) + "/" + std::to_string(total));
    // An unlock below comes back here through OnAchieveNew; the counts are taken again after it.
    if (value >= 50.0 && Row(dm, kHalfAchieve))
        dm.TryShowAchieve(kHalfAchieve);
    // The last achievement is tried when exactly one is still locked, for example at 19 of 20.
    // Once it is unlocked, 20 no longer equals 20 + 1, so the nested call does not try it again.
    count(unlocked, total);
    if (total == unlocked + 1 && Row(dm, kAllAchieve))
        dm.TryShowAchieve(kAllAchieve);
}

void AchieveView::RefreshNewAchieve() {
    PopNewachieveTip();
    Play(Trs_SettingShine);
    Show(Img_OutLine, true);
    RefreshAchieveList();
    SetPgbAchieve();
}

void AchieveView::PopNewachieveTip() {
    SetText(Txt_NewAchieve, PanelTexts::Text("tx_User_NewAchieve"));
    Play(Trs_NewAchieve);
}

void AchieveView::StopShine() {
    Stop(Trs_SettingShine);
    // Stopping the transition can leave the image at a half-faded step, so it is made invisible
    // explicitly.
    SetAlpha(Find(Notice, "img_SettingShine"), 0.0f);
}

// Opening the view counts as having seen the news: shine, outline and the stored flag go together,
// otherwise the next Bind would light the button again.
void AchieveView::BtnAchieveClick() {
    SettingsPage& settings = panel_.Windows->Settings;
    SetText(settings.Title, PanelTexts::Text("tx_User_Achieve"));
    StopShine();
    Show(Img_OutLine, false);
    panel_.CurData->IsNewAchieve = false;
    panel_.ShowTipMask(kAchieveGuideMask, false);
    Select(settings.Ctr_PageState, kAchieveView);
    RefreshAchieveList();
}

// Rows get their texts in the renderer, so a refresh rewrites them in the new language. The notice
// is rewritten only while it plays, as PopNewachieveTip sets its text at each start.
void AchieveView::ChangeLG() {
    if (List_Achieve)
        List_Achieve->RefreshVirtualList();
    SetPgbAchieve();
    if (Playing(Trs_NewAchieve))
        SetText(Txt_NewAchieve, PanelTexts::Text("tx_User_NewAchieve"));
}
