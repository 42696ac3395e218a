// The culture menu (a button sliding out up to five culture buttons, with a notification)
// and the culture window: name, icon, threat, tags, the two sides' countdowns and the strike.
#include <algorithm>

#include "core/UIManager.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/ui/Root.h"
#include "game/DataManager.h"
#include "ui/PanelTexts.h"
#include "ui/PanelWidgets.h"
#include "ui/PanelWindows.h"
#include "ui/Panel_GameMain.h"

using namespace panelui;

namespace {

constexpr const char* kBgAttack = "ui://ths6oaoodqu5jear";
constexpr const char* kBgCalm = "ui://ths6oaoodqu5jeas";
constexpr const char* kTipNews = "ui://ths6oaoodqu5jeaq";
constexpr const char* kTipWarning = "ui://ths6oaoodqu5jeap";
constexpr const char* kStrikeReady = "ui://ths6oaoo9n2wjeb7";
constexpr const char* kStrikeLocked = "ui://ths6oaoo9n2wjeb5";
// A menu slot of a culture not met yet.
constexpr const char* kCultureUnknown = "ui://MainPackage/Icon_CultureUnknown";
// The page of List_Page on which the culture menu is shown, and to which the tutorial takes the
// player.
constexpr int kViewPage = 1;
// The buildings a strike needs at their required count.
constexpr int kStrikeBuildings[] = {22, 24};

// Builds a colour tag with two values, for example "[color=#25dafd,#3ab6fa]Name[/color]". The four
// helpers below differ only in their colour pair.
std::string Gradient(const char* from, const char* to, const std::string& text) {
    return std::string("[color=") + from + "," + to + "]" + text + "[/color]";
}
std::string TitleColour(const std::string& t) {
    return Gradient("#25dafd", "#3ab6fa", t);
}
std::string TagColour(const std::string& t) {
    return Gradient("#25dafd", "#a1ecf1", t);
}
std::string EnemyLabel(const std::string& t) {
    return Gradient("#9b41ee", "#e71578", t);
}
std::string EnemyValue(const std::string& t) {
    return Gradient("#e71578", "#9b41ee", t);
}

// Seconds left of `length` seconds that started at the date-time text `start`; -1 when it
// cannot be read.
double Remaining(int length, const std::string& start) {
    // The start text is compared with the local clock, so it has to be local time as well. For a
    // length of 600 and a start 250 seconds ago the result is 350. After the end it turns
    // negative, which callers treat like an unreadable start.
    const auto begun = engine::DateTime::Parse(start);
    if (!begun)
        return -1.0;
    return length - engine::Time().LocalNow().SecondsSince(*begun);
}

engine::ui::Component* Loader(engine::ui::Component* button) {
    return FindAny(button, "lod_BG");
}

}  // namespace

engine::ui::Component* CultureWindows::Part(const char* name) const {
    return Win_Deterrence ? FindAny(Win_Deterrence, name) : nullptr;
}

// Looks up the parts once and keeps the pointers. The callbacks handed to DataManager capture this
// object, so it has to live as long as they can be called.
void CultureWindows::Bind() {
    Component* root = panel_.CMP;
    Menu = Find(root, "cmp_DeterMenu");
    Btn_DeterMeun = Find(Menu, "btn_DeterMenu");
    for (int i = 0; i < kButtons; ++i) Btn_Deters[i] = Find(Menu, "btn_Deter_" + std::to_string(i));
    Trs_MenuPop = FindTransition(Menu, "trs_MenuPop");
    Trs_MenuPush = FindTransition(Menu, "trs_MenuPush");
    Win_Deterrence = Find(root, "win_Deterrence");
    Win_Info = Find(Win_Deterrence, "win_Info");
    Ctr_AttackState = FindController(Win_Deterrence, "ctr_AttackState");
    Trs_DeterPop = FindTransition(Win_Deterrence, "trs_DeterPop");
    Trs_DeterPush = FindTransition(Win_Deterrence, "trs_DeterPush");
    Trs_DeterGuide = FindTransition(Win_Deterrence, "trs_DeterGuide");
    if (Trs_DeterGuide) {
        // When the guide animation reaches its "Back" label, the tutorial counts as done and the
        // page list gets back the touch scrolling that ShowDeterMenu switched off.
        Trs_DeterGuide->SetHook("Back", [this] {
            panel_.CurData->DeterTipComplete = true;
            if (panel_.List_Page && panel_.List_Page->scrollPane())
                panel_.List_Page->scrollPane()->SetTouchEffect(true);
        });
    }
    if (Btn_DeterMeun)
        Btn_DeterMeun->OnClick([this](Component&) { MenuClick(); });
    if (Component* close = Part("btn_Close"))
        close->OnClick([this](Component&) { CloseClick(); });
    if (Component* strike = Part("btn_Unlock")) {
        // This press only arms the strike by turning the controller to page 1. Nothing is spent
        // until btn_Confirm calls ConfirmStrike.
        strike->OnClick([this](Component&) {
            Select(Ctr_AttackState, 1);
            SetText(Part("tx_InfoStrike"), PanelTexts::Text("tx_UIDeter_InfoFire"));
        });
    }
    if (Component* confirm = Part("btn_Confirm"))
        confirm->OnClick([this](Component&) { ConfirmStrike(); });
    DataManager& dm = *panel_.DataInstance;
    dm.SetShowDeter([this](bool close) { RstCulture(close); });
    dm.SetCloseDeterWin([this] { ShowDeterWin(false); });
    // This comes last because it may start the tutorial at once and uses the buttons bound above.
    ShowDeterMenu(panel_.CurData->IsShowDeter);
}

void CultureWindows::Update() {
    // The menu belongs to panel state 0 and the view page; anywhere else, or while the ending
    // runs, it is hidden.
    const bool onView = Selected(panel_.Ctr_PanelState) == 0 && panel_.CurrentPage() == kViewPage;
    Show(Menu, onView && !panel_.Windows->Ending.Running());
    // Countdowns, strike button and menu tip are refreshed from star index 7 on, the same limit
    // that ChangeLG uses.
    if (panel_.DataInstance->CurStarIndex > 6)
        UpdataCultureWin();
}

void CultureWindows::ShowDeterMenu(bool IsShow) {
    Show(Btn_DeterMeun, IsShow);
    if (!IsShow) {
        // Hiding the menu button hides the culture buttons too, so a slid-out menu does not stay
        // behind without its button.
        for (Component* b : Btn_Deters) Show(b, false);
    } else if (!panel_.CurData->DeterTipComplete) {
        // Until the tutorial is done, showing the menu first brings the player to it. The panel
        // state is read anew for the second test, since leaving state 1 may have changed it.
        if (Selected(panel_.Ctr_PanelState) == 1)
            panel_.ChangePanelState(-1);
        if (Selected(panel_.Ctr_PanelState) == 2)
            panel_.ReturnMainSystem();
        panel_.ScrollToPage(kViewPage, true);
        // The tutorial runs through three masks: 4 points to the menu button, MenuClick moves on
        // to 5, and choosing a culture moves on to 6.
        panel_.ShowTipMask(4, true);
        if (panel_.List_Page && panel_.List_Page->scrollPane())
            panel_.List_Page->scrollPane()->SetTouchEffect(false);
    }
    RefreshCulture();
}

void CultureWindows::RefreshCulture() {
    SetCultureMenu();
    // An index of -1 means no culture is chosen, and the window is then left alone.
    if (CurDeterIndex >= 0)
        SetCultureWin(CurDeterIndex);
}

void CultureWindows::SetCultureMenu() {
    const auto& cultures = panel_.DataInstance->CurCulture;
    for (int i = 0; i < kButtons; ++i) {
        Component* button = Btn_Deters[i];
        if (!button)
            continue;
        // The slots follow the order of CurCulture. With two cultures met, slots 0 and 1 are live,
        // and those from 2 up show the unknown icon, greyed and without a click handler.
        if (i < static_cast<int>(cultures.size())) {
            const Info_Culture& culture = *cultures[static_cast<std::size_t>(i)];
            SetIcon(button, culture.IconURL);
            SetIcon(Loader(button), culture.IsAttacking ? kBgAttack : kBgCalm);
            button->SetGrayed(false);
            button->SetTouchable(true);
            // The handler keeps the slot number rather than the culture, so it reads whatever
            // stands at that place when pressed. SetCultureWin checks the range again.
            button->OnClick([this, i](Component&) {
                ShowDeterWin(true);
                if (!panel_.CurData->DeterTipComplete) {
                    panel_.ShowTipMask(5, false);
                    panel_.ShowTipMask(6, true);
                    Play(Trs_DeterGuide);
                }
                CurDeterIndex = i;
                SetCultureWin(i);
            });
        } else {
            SetIcon(button, kCultureUnknown);
            SetIcon(Loader(button), kBgCalm);
            button->SetGrayed(true);
            button->SetTouchable(false);
            button->ClearClick();
        }
    }
}

void CultureWindows::MenuClick() {
    PlayerData& d = *panel_.CurData;
    if (IsShowDeter) {
        PlayInstead(Trs_MenuPush, Trs_MenuPop);
        IsShowDeter = false;
        // Both values become -1, so DrawMenuTip sees no change and stays idle until a new state is
        // reported.
        PreMenuIndex = -1;
        d.DeterMenuState = -1;
    } else {
        PlayInstead(Trs_MenuPop, Trs_MenuPush);
        IsShowDeter = true;
        // Opening the menu counts as having seen the notification, so its icon and text go away.
        d.ShowDeterTip = false;
        Show(Find(Menu, "lod_MenuTip"), false);
        Show(Find(Menu, "txt_MenuTip"), false);
        if (!d.DeterTipComplete) {
            panel_.ShowTipMask(4, false);
            panel_.ShowTipMask(5, true);
        }
    }
}

void CultureWindows::ShowDeterWin(bool IsShow) {
    // A call that asks for the present state changes nothing, so an open window does not replay
    // its animation.
    if (!Win_Deterrence || Win_Deterrence->visible() == IsShow)
        return;
    if (IsShow) {
        Show(Win_Deterrence, true);
        PlayInstead(Trs_DeterPop, Trs_DeterPush);
    } else {
        Stop(Trs_DeterPop);
        // The window stays visible until the closing animation has finished; without that
        // animation it is hidden at once.
        if (Trs_DeterPush)
            Trs_DeterPush->Play([this] { Show(Win_Deterrence, false); });
        else
            Show(Win_Deterrence, false);
    }
}

void CultureWindows::CloseClick() {
    // The window cannot be closed during the tutorial. The guide's hook or a confirmed strike has
    // to finish it first.
    if (!panel_.CurData->DeterTipComplete)
        return;
    panel_.ShowTipMask(6, false);
    ShowDeterWin(false);
    Select(Ctr_AttackState, 0);
    CurDeterIndex = -1;
}

// Fills the whole window for one culture, and does nothing for an index out of range. Running
// countdowns are left out here, since UpdataCultureWin writes them.
void CultureWindows::SetCultureWin(int Index) {
    const auto& cultures = panel_.DataInstance->CurCulture;
    if (Index < 0 || Index >= static_cast<int>(cultures.size()) || !Win_Deterrence)
        return;
    const Info_Culture& c = *cultures[static_cast<std::size_t>(Index)];
    SetIcon(Part("lod_Icon"), c.IconURL);
    SetText(Part("tx_Title"), TitleColour(PanelTexts::Text(c.Name)));
    SetText(Part("tx_InfoThreat"), std::to_string(c.CurThreatIndex) + "%");
    for (int slot = 0; slot < kTags; ++slot) {
        Component* label = Part(("tx_Label_" + std::to_string(slot)).c_str());
        if (!label)
            continue;
        if (slot < static_cast<int>(c.CurTags.size())) {
            const Info_Tag& tag = c.CurTags[static_cast<std::size_t>(slot)];
            SetText(label, TagColour(PanelTexts::Text(tag.Title)));
            // The explanation is looked up now and stored in the handler, so after a language
            // change this method must run again, as ChangeLG makes it do.
            label->OnClick([this, info = PanelTexts::Text(tag.Info)](Component&) { TagClick(info); });
            Show(label, true);
        } else {
            SetText(label, "");
            // A label used by a culture with more tags must not keep its old handler.
            label->ClearClick();
            Show(label, false);
        }
    }
    const std::string none = "--:--:--";
    if (c.IsDead) {
        SetText(Part("tx_TipBlueForce"), EnemyLabel(PanelTexts::Text("tx_UIDeter_EnemyInfo3")));
        SetText(Part("tx_InfoBlueForce"), EnemyValue(none));
        SetText(Part("tx_TipRedForce"), TagColour(PanelTexts::Text("tx_UIDeter_SelfInfo3")));
        SetText(Part("tx_InfoRedForce"), TagColour(none));
    } else {
        if (c.IsAttacking) {
            // Only the caption changes while the culture attacks; the value beside it is the
            // countdown written by UpdataCultureWin.
            SetText(Part("tx_TipBlueForce"), EnemyLabel(PanelTexts::Text("tx_UIDeter_EnemyInfo2")));
        } else {
            SetText(Part("tx_TipBlueForce"), EnemyLabel(PanelTexts::Text("tx_UIDeter_EnemyInfo1")));
            SetText(Part("tx_InfoBlueForce"), EnemyValue(none));
        }
        if (c.IsUnderAttack) {
            // Here too the value is left to the countdown. Without a strike under way, the line
            // shows the strike's cost instead.
            SetText(Part("tx_TipRedForce"), TagColour(PanelTexts::Text("tx_UIDeter_SelfInfo2")));
        } else {
            SetText(Part("tx_TipRedForce"), TagColour(PanelTexts::Text("tx_UIDeter_SelfInfo1")));
            SetText(Part("tx_InfoRedForce"),
                    TagColour(engine::Format("{0:N0} {1}", c.AttackCost, PanelTexts::Text("tx_UICommon_tipPower"))));
        }
    }
    SetText(Part("btn_Close"), PanelTexts::Text("tx_UIAdvertising_Close"));
    SetText(Part("btn_Confirm"), PanelTexts::Text("tx_UIDeter_InfoFire"));
    SetText(Part("tx_TipThreat"), PanelTexts::Text("tx_UIDeter_Threat"));
    SetText(Part("txt_TipAttack"), PanelTexts::Text("tx_UIDeter_AttackTip"));
    const bool affordable = panel_.CurData->CurPower >= c.AttackCost;
    // An armed strike takes precedence, whatever the power. Otherwise the text depends on whether
    // CurPower covers the cost, and equal amounts are enough.
    const char* strikeKey = Selected(Ctr_AttackState) == 1 ? "tx_UIDeter_InfoFire"
                            : affordable                    ? "tx_UIUnlock_Unlock"
                                                            : "tx_UIDeter_UnableFire";
    SetText(Part("tx_InfoStrike"), PanelTexts::Text(strikeKey));
    // This looks at power alone; UpdataCultureWin adds the buildings and puts the locked icon back
    // if they are lacking.
    if (!c.IsDead && !c.IsUnderAttack)
        SetIcon(Part("btn_Unlock"), affordable ? kStrikeReady : kStrikeLocked);
}

// One building below its required count is enough to fail, for example 2 of 3, and so is one whose
// counts cannot be obtained.
bool CultureWindows::StrikeReady() const {
    const DataManager& dm = *panel_.DataInstance;
    for (int id : kStrikeBuildings) {
        int count = 0, need = 0;
        if (!dm.GetCurAndNeedCount(id, count, need) || count < need)
            return false;
    }
    return true;
}

void CultureWindows::ConfirmStrike() {
    auto& cultures = panel_.DataInstance->CurCulture;
    // The list or the choice may have changed since the window was filled, so the index is checked
    // again before the culture is used.
    if (CurDeterIndex < 0 || CurDeterIndex >= static_cast<int>(cultures.size()))
        return;
    Info_Culture& culture = *cultures[static_cast<std::size_t>(CurDeterIndex)];
    PlayerData& d = *panel_.CurData;
    // Power may have been spent since the strike was armed. Stopping here keeps the subtraction
    // below from going under zero.
    if (d.CurPower < culture.AttackCost)
        return;
    // A confirmed strike ends the culture tutorial.
    if (!d.DeterTipComplete) {
        panel_.ShowTipMask(6, false);
        d.DeterTipComplete = true;
        if (panel_.List_Page && panel_.List_Page->scrollPane())
            panel_.List_Page->scrollPane()->SetTouchEffect(true);
    }
    // The controller returns to its unarmed page, so the next opening of the window starts with
    // the first step again.
    Select(Ctr_AttackState, 0);
    SetText(Part("tx_InfoStrike"), PanelTexts::Text("tx_UIUnlock_Unlock"));
    panel_.DataInstance->UnderAttackStart(culture);
    d.CurPower -= culture.AttackCost;
    // Power is held both in the player data and in DataManager, and the two must stay equal. With
    // 500 and a cost of 200, both end at 300.
    panel_.DataInstance->CurPower = d.CurPower;
    // The window is filled again before RstCulture clears CurDeterIndex, so it shows the strike
    // under way while it slides out.
    SetCultureWin(CurDeterIndex);
    RstCulture(true);
}

// Runs from Update and rewrites only what changes with time. The window part is skipped while the
// window is hidden or no culture is chosen.
void CultureWindows::UpdataCultureWin() {
    const auto& cultures = panel_.DataInstance->CurCulture;
    if (Visible(Win_Deterrence) && CurDeterIndex >= 0 && CurDeterIndex < static_cast<int>(cultures.size())) {
        const Info_Culture& c = *cultures[static_cast<std::size_t>(CurDeterIndex)];
        if (c.IsAttacking) {
            const double left = Remaining(c.ETA_Attack, c.Timer_Attack);
            // After the end, or with an unreadable start, the last text stays instead of showing a
            // negative time.
            if (left >= 0)
                SetText(Part("tx_InfoBlueForce"), EnemyValue(PanelTexts::CountDownText(static_cast<float>(left))));
        }
        if (c.IsUnderAttack) {
            const double left = Remaining(c.Time_UnderAttack, c.Timer_UnderAttack);
            if (left >= 0)
                SetText(Part("tx_InfoRedForce"), TagColour(PanelTexts::CountDownText(static_cast<float>(left))));
        }
        if (Component* strike = Part("btn_Unlock")) {
            const bool ready = StrikeReady();
            const bool possible =
                ready && !c.IsDead && !c.IsUnderAttack && panel_.CurData->CurPower >= c.AttackCost;
            // Unlocking needs the buildings, enough power, and a culture neither dead nor already
            // under attack. An unlocked button locks as soon as one of these fails. A locked one
            // is redrawn only when buildings are lacking, because SetCultureWin may have given it
            // the ready icon for power alone.
            if (!strike->touchable() && possible) {
                strike->SetTouchable(true);
                SetIcon(strike, kStrikeReady);
                SetText(Part("tx_InfoStrike"), PanelTexts::Text("tx_UIUnlock_Unlock"));
            } else if (strike->touchable() ? !possible : !ready) {
                strike->SetTouchable(false);
                SetIcon(strike, kStrikeLocked);
            }
        }
        DataManager& dm = *panel_.DataInstance;
        // The request is cleared only here, so one raised while the window is closed waits until a
        // culture is open.
        if (dm.NeedRefresh_CulturePanel) {
            SetCultureWin(CurDeterIndex);
            dm.NeedRefresh_CulturePanel = false;
        }
    }
    // This stands outside the window test, so the menu's notification is kept up to date while the
    // window is closed.
    DrawMenuTip();
}

void CultureWindows::DrawMenuTip() {
    const PlayerData& d = *panel_.CurData;
    // Draws only when the state differs from the one drawn last. While the menu is slid out or its
    // button hidden, the change stays pending and is drawn later.
    if (PreMenuIndex == d.DeterMenuState || IsShowDeter || !Visible(Btn_DeterMeun))
        return;
    Component* icon = Find(Menu, "lod_MenuTip");
    Component* tip = Find(Menu, "txt_MenuTip");
    // State -1 is no notice, 0 a new culture, 1 a new tag and 2 an attack warning. Only 2 gives
    // the menu button the attack background.
    switch (d.DeterMenuState) {
    case -1:
        SetIcon(icon, kTipNews);
        Show(icon, false);
        Show(tip, false);
        SetIcon(Loader(Btn_DeterMeun), kBgCalm);
        break;
    case 0:
    case 1:
        SetIcon(icon, kTipNews);
        Show(icon, d.ShowDeterTip);
        Show(tip, d.ShowDeterTip);
        SetText(tip, PanelTexts::Text(d.DeterMenuState == 0 ? "tx_UIDeter_NewCulture" : "tx_UIDeter_NewTag"));
        SetColor(tip, {0.722f, 0.941f, 0.953f, 1.0f});
        SetIcon(Loader(Btn_DeterMeun), kBgCalm);
        break;
    case 2:
        SetIcon(icon, kTipWarning);
        Show(icon, d.ShowDeterTip);
        Show(tip, d.ShowDeterTip);
        SetText(tip, PanelTexts::Text("tx_UIDeter_AttackWarning"));
        SetColor(tip, {0.914f, 0.89f, 0.706f, 1.0f});
        SetIcon(Loader(Btn_DeterMeun), kBgAttack);
        break;
    default:
        break;
    }
    // Remembered after drawing, so a change of ShowDeterTip alone does not cause a redraw; the
    // state itself has to change.
    PreMenuIndex = d.DeterMenuState;
}

// Returns the menu and the window to their resting state. With IsClose true the menu button is
// hidden even if the player data allows it; with false, IsShowDeter of the player data decides.
void CultureWindows::RstCulture(bool IsClose) {
    PlayerData& d = *panel_.CurData;
    d.DeterMenuState = -1;
    Component* icon = Find(Menu, "lod_MenuTip");
    SetIcon(icon, kTipNews);
    Show(icon, false);
    Show(Find(Menu, "txt_MenuTip"), false);
    SetIcon(Loader(Btn_DeterMeun), kBgCalm);
    // Cleared before ShowDeterMenu, whose refresh would otherwise fill the window for the old
    // choice again.
    CurDeterIndex = -1;
    ShowDeterWin(false);
    ShowDeterMenu(!IsClose && d.IsShowDeter);
    IsShowDeter = false;
}

void CultureWindows::TagClick(const std::string& info) {
    if (!Win_Info || !Win_Deterrence)
        return;
    SetText(FindAny(Win_Info, "label_Info"), info);
    Show(Win_Info, true);
    engine::ui::Root& root = UIManager::Instance().Root();
    Component* card = FindAny(Win_Deterrence, "card");
    // The popup is placed a fifth of the card's height above the card's top: a top at 500 and a
    // height of 300 give 440. Without a card it goes at 30 percent of the screen height.
    const float y = card ? card->LocalToGlobal({0, 0}).y - 0.2f * card->height() : root.height() * 0.3f;
    // The popup's y is never less than half its own height, so a card near the top edge does not
    // push it out: a popup 200 high gets at least 100.
    root.ShowPopup(*Win_Info, root.width() / 2, std::max(y, Win_Info->height() / 2), false);
}

void CultureWindows::ChangeLG() {
    if (panel_.DataInstance->CurStarIndex < 7)
        return;
    if (CurDeterIndex >= 0)
        SetCultureWin(CurDeterIndex);
    // No menu state drawn here has the value -2, so the next DrawMenuTip finds a difference and
    // writes the notification again in the new language.
    PreMenuIndex = -2;
}
