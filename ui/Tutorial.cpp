// The guided tutorial: 18 guide masks, each a dimmed screen with a hole over one control and a
// hint card. The steps are opened and closed by the panel's own state (the building and
// multiplier steps here, every frame) and by the presses the panel's part files report.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "core/GameManager.h"
#include "engine/ui/Package.h"
#include "engine/ui/Text.h"
#include "game/DataManager.h"
#include "services/EventLog.h"
#include "ui/PanelTexts.h"
#include "ui/PanelWidgets.h"
#include "ui/PanelWindows.h"
#include "ui/Panel_GameMain.h"

using namespace panelui;
using engine::ui::Component;

namespace {

constexpr int kViewPage = 1;
constexpr int kBuildPage = 2;
constexpr int kSolarBuilding = 4;
constexpr float kHolePad = 14.0f;
constexpr float kHintGap = 24.0f;
constexpr float kHintEdge = 16.0f;  // the card's least distance to the screen's edges

struct GuideEvent {
    int mask;  // the mask whose showing sends it; 0: sent by a press
    int id;
    const char* desc;
};

constexpr GuideEvent kGuideEvents[] = {
    {0, 1, "提示第一次点击"},        {2, 2, "提示展开建造设施"},
    {3, 3, "提示建造设施"},          {9, 4, "提示切换到领航员任务"},
    {13, 5, "提示完成首次扫描任务"}, {10, 6, "提示向左切换页面"},
    {11, 7, "提示展开加速广告页面"}, {12, 8, "提示点击加速广告按钮"},
    {14, 9, "提示向右切换页面"},     {15, 10, "提示打开星之子收集页面"},
    {16, 11, "提示回到舰桥页面"},    {4, 12, "提示打开文明页面"},
    {5, 13, "提示展开文明面板"},     {6, 14, "介绍文明面板内容并提示关闭面板"},
};

// Masks whose step keeps the player on a page: while one shows, page dragging stays off.
constexpr int kPageHoldingMasks[] = {4, 5, 6, 7, 8, 15};

bool OnScreen(const Component& c, float width, float height) {
    if (!c.VisibleInTree() || c.alpha() <= 0.0f || c.width() <= 0.0f || c.height() <= 0.0f)
        return false;
    const engine::ui::Vec2 a = c.LocalToGlobal({0, 0});
    const engine::ui::Vec2 b = c.LocalToGlobal({c.width(), c.height()});
    return b.x > 0 && b.y > 0 && a.x < width && a.y < height;
}

void Frame(Component* c, float x, float y, float w, float h) {
    if (!c)
        return;
    c->SetPosition(x, y);
    c->SetSize(std::max(0.0f, w), std::max(0.0f, h));
}

engine::ui::List* FirstList(Component* c) {
    if (!c)
        return nullptr;
    for (int i = 0; i < c->NumChildren(); ++i)
        if (auto* list = dynamic_cast<engine::ui::List*>(c->GetChildAt(i)))
            return list;
    for (int i = 0; i < c->NumChildren(); ++i)
        if (auto* list = FirstList(c->GetChildAt(i)))
            return list;
    return nullptr;
}

void SetDrag(engine::ui::List* list, bool on) {
    if (list && list->scrollPane())
        list->scrollPane()->SetTouchEffect(on);
}

bool Inside(const Component& c, const Component& owner) {
    for (const Component* p = &c; p; p = p->Parent())
        if (p == &owner)
            return true;
    return false;
}

template <class Entries>
int IndexOfId(const Entries& entries, int id) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i] && entries[i]->ID == id)
            return static_cast<int>(i);
    return -1;
}

Component* Row(engine::ui::List* list, int index) {
    const int child = list && index >= 0 ? list->ItemIndexToChildIndex(index) : -1;
    return child >= 0 ? list->GetChildAt(child) : nullptr;
}

// A screen rectangle by its edges.
struct Band {
    float x0, y0, x1, y1;
};

Band BandOf(const Component& c) {
    const engine::ui::Vec2 a = c.LocalToGlobal({0, 0});
    const engine::ui::Vec2 b = c.LocalToGlobal({c.width(), c.height()});
    return {a.x, a.y, b.x, b.y};
}

// The texts of `c` on screen that show something.
void CollectTexts(const Component& c, float width, float height, std::vector<Band>& out) {
    if (!c.VisibleInTree() || c.alpha() <= 0.0f)
        return;
    if (const auto* text = dynamic_cast<const engine::ui::TextField*>(&c)) {
        if (!text->text().empty() && OnScreen(c, width, height))
            out.push_back(BandOf(c));
        return;
    }
    for (int i = 0; i < c.NumChildren(); ++i) CollectTexts(*c.GetChildAt(i), width, height, out);
}

// The top of a card `cardH` high between `x0` and `x1` that covers none of `keep`, on screen,
// nearest to `wanted`; nothing when there is no such place. The places tried are `wanted`
// and those just above or below each of `keep`.
std::optional<float> ClearPlace(const std::vector<Band>& keep, float x0, float x1, float cardH, float wanted,
                                float screenH) {
    const auto clear = [&](float y) {
        if (y < kHintEdge - 0.5f || y + cardH > screenH - kHintEdge + 0.5f)
            return false;
        return std::none_of(keep.begin(), keep.end(), [&](const Band& b) {
            return b.x0 < x1 && x0 < b.x1 && b.y0 < y + cardH && y < b.y1;
        });
    };
    std::vector<float> tries{wanted};
    for (const Band& b : keep) {
        tries.push_back(b.y1 + kHintGap);
        tries.push_back(b.y0 - kHintGap - cardH);
    }
    std::optional<float> best;
    for (float y : tries)
        if (clear(y) && (!best || std::abs(y - wanted) < std::abs(*best - wanted)))
            best = y;
    return best;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The masks as the panel switches them

void Panel_GameMain::ShowTipMask(int index, bool show) {
    if (index < 1 || index > static_cast<int>(TipMasks.size()))
        return;
    Component* mask = TipMasks[static_cast<std::size_t>(index - 1)];
    const bool wasShown = Visible(mask);
    Show(mask, show);
    if (mask && show && !wasShown && Windows)
        Windows->Guide.OnMaskShown(index);
}

void Panel_GameMain::CloseAllTipMask() {
    for (Component* mask : TipMasks) Show(mask, false);
}

// ---------------------------------------------------------------------------------------------

void Tutorial::Bind() {
    Component* root = panel_.CMP;
    if (!root)
        return;
    engine::ui::Package* package = engine::ui::GetPackage("MainPackage");
    if (!root->GetChild("tipmask_1") && package && package->HasComponent("Group_Guide")) {
        // The masks go onto the root itself, above every window.
        std::unique_ptr<Component> holder = package->CreateObject("Group_Guide");
        while (holder->NumChildren() > 0) {
            std::unique_ptr<Component> mask = holder->RemoveChild(*holder->GetChildAt(0));
            mask->SetSize(root->width(), root->height());
            root->AddChild(std::move(mask));
        }
    }
    panel_.TipMasks.clear();
    for (int i = 1; i <= kMasks; ++i) panel_.TipMasks.push_back(root->GetChild("tipmask_" + std::to_string(i)));
    panel_.CloseAllTipMask();
    SetTexts();
}

void Tutorial::SetTexts() {
    for (int k = 0; k < kHints; ++k) {
        const std::string n = std::to_string(k);
        SetText(Find(panel_.CMP, "tip_guide" + n), PanelTexts::Text("tx_UICommon_guide" + n));
    }
}

Component* Tutorial::Mask(int index) const {
    const auto& masks = panel_.TipMasks;
    return index >= 1 && index <= static_cast<int>(masks.size()) ? masks[static_cast<std::size_t>(index - 1)]
                                                                 : nullptr;
}

void Tutorial::SendGuideEvent(int id) {
    for (const GuideEvent& e : kGuideEvents) {
        if (e.id != id)
            continue;
        EventLog::Instance().SendEvent("lumaro_game_guide", {{"guideid", std::to_string(id)}, {"guidedesc", e.desc}});
        sent_.push_back(id);
        return;
    }
}

void Tutorial::OnMaskShown(int index) {
    if (index >= 1 && index <= kMasks)
        shownAt_[index] = ++shownCount_;
    for (const GuideEvent& e : kGuideEvents)
        if (e.mask == index)
            SendGuideEvent(e.id);
}

// ---------------------------------------------------------------------------------------------
// Steps opened and closed by presses

void Tutorial::OnFirstCollect() {
    panel_.ShowTipMask(14, true);
}

void Tutorial::OnPageRight(int pageBefore) {
    if (pageBefore <= kViewPage || !Visible(Mask(14)))
        return;
    panel_.ShowTipMask(14, false);
    panel_.ShowTipMask(15, true);
    LockPages(true);
}

void Tutorial::OnCollectionOpened() {
    if (!Visible(Mask(15)))
        return;
    panel_.ShowTipMask(15, false);
    panel_.ShowTipMask(16, true);
    LockPages(false);
    SetDrag(panel_.List_SubPage, false);
    SetDrag(FirstList(panel_.Page_Collect), false);
}

void Tutorial::OnReturnCentre() {
    panel_.ShowTipMask(16, false);
    SetDrag(panel_.List_SubPage, true);
    SetDrag(FirstList(panel_.Page_Collect), true);
}

void Tutorial::OnSettingsButton() {
    if (!Visible(Mask(17)))
        return;
    panel_.ShowTipMask(17, false);
    panel_.ShowTipMask(18, true);
}

void Tutorial::OnAchievementsOpened() {
    panel_.ShowTipMask(18, false);
}

void Tutorial::OnRestart() {
    panel_.CloseAllTipMask();
    buildLock_ = false;
    SetDrag(panel_.List_Page, true);
    SetDrag(panel_.List_Build, true);
    SetDrag(panel_.List_SubPage, true);
    SetDrag(FirstList(panel_.Page_Collect), true);
}

void Tutorial::LockPages(bool locked) {
    if (!locked)
        for (int index : kPageHoldingMasks)
            if (Visible(Mask(index)))
                return;  // another step still keeps the player where they are
    SetDrag(panel_.List_Page, !locked);
}

void Tutorial::LockBuildList(bool locked) {
    SetDrag(panel_.List_Build, !locked);
}

// ---------------------------------------------------------------------------------------------
// Steps the panel's state opens and closes every frame

void Tutorial::Update(float dt) {
    if (!panel_.CurData || !panel_.DataInstance)
        return;
    UpdateBuildStep();
    UpdateMultiplierStep();
    // The arrow steps end however the player turns the page (a swipe, the keyboard, the
    // built-in player), or their masks would stay over the pages for good.
    const int page = panel_.CurrentPage();
    if (Visible(Mask(10)) && page < kBuildPage)
        panel_.ShowTipMask(10, false);
    if (Visible(Mask(14)) && page > kBuildPage)
        OnPageRight(page);
    pulse_ = SettingsPage::ReducedMotion() ? 0.0f : std::fmod(pulse_ + dt, 1.6f);
    // Several steps may be open at once (the tap step under a window's step): one mask is drawn,
    // the latest shown whose control is on screen, else the latest shown. While a window is open
    // only a step of that window is drawn. The others stay open, undrawn, until they are drawn
    // or closed.
    const Component* top = panel_.Windows->Keys.TopWindow();
    const bool windowOpen = top && top != panel_.CMP;
    int drawn = 0;
    Component* drawnTarget = nullptr;
    for (int index = 1; index <= kMasks; ++index) {
        if (!Visible(Mask(index)))
            continue;
        Component* target = Target(index);
        if (windowOpen && !(target && Inside(*target, *top)))
            continue;
        const bool better = !drawn || (target && !drawnTarget) ||
                            ((target != nullptr) == (drawnTarget != nullptr) && shownAt_[index] > shownAt_[drawn]);
        if (better) {
            drawn = index;
            drawnTarget = target;
        }
    }
    for (int index = 1; index <= kMasks; ++index)
        if (Component* mask = Mask(index); Visible(mask))
            SetAlpha(mask, index == drawn ? 1.0f : 0.0f);
    if (drawn)
        Place(*Mask(drawn), drawnTarget, windowOpen && drawnTarget ? top : nullptr);
}

int Tutorial::Drawn() const {
    for (int index = 1; index <= kMasks; ++index)
        if (Component* mask = Mask(index); Visible(mask) && mask->alpha() > 0.0f)
            return index;
    return 0;
}

void Tutorial::UpdateBuildStep() {
    DataManager& dm = *panel_.DataInstance;
    const bool onPage = panel_.CurrentPage() == kBuildPage;
    const bool buildTab = onPage && Selected(panel_.Ctr_ProjectType) == 0;
    const Item_Project* solar = dm.BuildProject(kSolarBuilding);
    const bool a = buildTab && dm.CurPower >= 3 && solar && solar->CurCount == 0 && dm.CurStarIndex == 1;
    const auto& plans = dm.AllPlanItemInfo;
    const bool b = !plans.empty() && plans[0]->IsShow && !plans[0]->IsOwn;
    if (buildTab) {
        if (a) {
            const bool expanded = panel_.CurBuildItemIndex >= 0;
            panel_.ShowTipMask(expanded ? 2 : 3, false);
            panel_.ShowTipMask(expanded ? 3 : 2, true);
        } else {
            panel_.ShowTipMask(2, false);
            panel_.ShowTipMask(3, false);
            if (b)
                panel_.ShowTipMask(9, true);
        }
    }
    const bool lock = onPage && (a || b);
    if (lock == buildLock_)
        return;
    buildLock_ = lock;
    LockPages(lock);
    LockBuildList(lock);
}

void Tutorial::UpdateMultiplierStep() {
    const PlayerData& d = *panel_.CurData;
    const GameManager* game = GameManager::Instance();
    const auto& plans = panel_.DataInstance->AllPlanItemInfo;
    // Ads are offered: the game opens them and the view page shows the multiplier button.
    const bool offered = panel_.CurrentPage() == kViewPage && game && game->IsOpenAdv &&
                         Visible(panel_.Windows->Ads.Btn_AdvClick) && !plans.empty() && plans[0]->IsOwn &&
                         d.IsFirstClickAdvMult && d.CurMultAdvNum > 0;
    const bool windowOpen = Visible(panel_.Windows->Ads.Win_Advertising);
    panel_.ShowTipMask(11, offered && !windowOpen);
    // The free multiplier's step ends with its window, taken or not (it comes back with mask 11).
    if (!windowOpen)
        panel_.ShowTipMask(12, false);
}

Component* Tutorial::Target(int index) const {
    Panel_GameMain& p = panel_;
    const PanelWindows& w = *p.Windows;
    DataManager& dm = *p.DataInstance;
    Component* target = nullptr;
    switch (index) {
        case 1: target = p.Btn_Center; break;
        case 2: target = Row(p.List_Build, IndexOfId(dm.CurBuildItemInfo, kSolarBuilding)); break;
        case 3:
            if (Component* row = Row(p.List_Build, p.CurBuildItemIndex))
                target = row->GetChild("btn_Expense");
            break;
        case 4: target = w.Culture.Btn_DeterMeun; break;
        case 5:
            for (Component* button : w.Culture.Btn_Deters)
                if (Visible(button)) {
                    target = button;
                    break;
                }
            break;
        case 6:
            target = Find(w.Culture.Win_Deterrence, "btn_Confirm");
            if (!target || !target->VisibleInTree())
                target = Find(w.Culture.Win_Deterrence, "btn_Unlock");
            break;
        case 7: target = w.Ads.Btn_AdvUnlock; break;
        case 8: target = Find(w.Ads.Win_AdvUnlock, "btn_Unlock"); break;
        case 9: target = p.Btn_Plan; break;
        case 10: target = p.Btn_Left; break;
        case 11: target = w.Ads.Btn_AdvClick; break;
        case 12: target = Find(w.Ads.Win_Advertising, "btn_Play"); break;
        case 13: target = Row(p.List_Plan, IndexOfId(dm.CurPlanItemInfo, 0)); break;
        case 14: target = p.Btn_Right; break;
        case 15: target = Find(p.Page_Centre, "btn_CentreCollect"); break;
        case 16: target = p.Btn_ReturnCentreII ? p.Btn_ReturnCentreII : p.Btn_ReturnCentre; break;
        case 17: target = p.Btn_Setting; break;
        case 18:
            if (auto* list = Find<engine::ui::List>(p.Page_Setting, "list_Btn"))
                target = list->GetChildAt(0);
            break;
        default: break;
    }
    return target && OnScreen(*target, p.CMP->width(), p.CMP->height()) ? target : nullptr;
}

void Tutorial::Place(Component& mask, const Component* target, const Component* window) {
    const float W = panel_.CMP->width(), H = panel_.CMP->height();
    if (mask.width() != W || mask.height() != H)
        mask.SetSize(W, H);
    Component* ring = mask.GetChild("ring");
    Component* hand = mask.GetChild("hand");
    Component* hint = mask.GetChild("hint");
    Show(ring, target != nullptr);
    Show(hand, target != nullptr);
    float holeX = 0, holeY = H, holeW = 0, holeH = 0;
    if (target) {
        const engine::ui::Vec2 a = target->LocalToGlobal({0, 0});
        const engine::ui::Vec2 b = target->LocalToGlobal({target->width(), target->height()});
        holeX = std::clamp(a.x - kHolePad, 0.0f, W);
        holeY = std::clamp(a.y - kHolePad, 0.0f, H);
        holeW = std::clamp(b.x + kHolePad, 0.0f, W) - holeX;
        holeH = std::clamp(b.y + kHolePad, 0.0f, H) - holeY;
    }
    // Without a target on screen the hint shows alone, with nothing dimmed.
    const float shadeH = target ? holeY : 0.0f;
    Frame(mask.GetChild("shade_top"), 0, 0, W, shadeH);
    Frame(mask.GetChild("shade_bottom"), 0, holeY + holeH, W, target ? H - holeY - holeH : 0.0f);
    Frame(mask.GetChild("shade_left"), 0, holeY, holeX, holeH);
    Frame(mask.GetChild("shade_right"), holeX + holeW, holeY, W - holeX - holeW, holeH);
    Frame(ring, holeX, holeY, holeW, holeH);
    if (ring)
        ring->SetAlpha(0.65f + 0.35f * std::cos(pulse_ / 1.6f * 2.0f * std::numbers::pi_v<float>));
    if (hand) {
        // The hand points at the hole from its lower right, or from its right when that is off screen.
        const float hx = std::clamp(holeX + holeW - hand->width() * 0.45f, 0.0f, W - hand->width());
        float hy = holeY + holeH - hand->height() * 0.35f;
        if (hy + hand->height() > H)
            hy = holeY + holeH / 2 - hand->height() * 0.2f;
        hy = std::clamp(hy, 0.0f, H - hand->height());
        hand->SetPosition(hx, hy);
    }
    if (!hint)
        return;
    // The hint card: its texts stacked, the card below the hole (above it in the lower half).
    float y = 24;
    for (int i = 0; i < hint->NumChildren(); ++i) {
        Component* part = hint->GetChildAt(i);
        if (part->Name().starts_with("tip_guide")) {
            part->SetPosition(24, y);
            y += part->height() + 16;
        }
    }
    const float cardH = y + 8;
    const float cardW = std::min(W - 64, 1016.0f);
    hint->SetSize(cardW, cardH);
    Frame(hint->GetChild("hint_bg"), 0, 0, cardW, cardH);
    float cardY;
    if (!target)
        cardY = H * 0.62f;
    else if (holeY + holeH / 2 < H / 2)
        cardY = holeY + holeH + (hand ? hand->height() * 0.7f : 0.0f) + kHintGap;
    else
        cardY = holeY - cardH - kHintGap;
    cardY = std::clamp(cardY, kHintEdge, std::max(kHintEdge, H - cardH - kHintEdge));
    if (target) {
        // What the card must leave uncovered: the hole, the hand and, in a window, its buttons;
        // better still (when there is room) the window's texts too.
        std::vector<Band> keep{{holeX, holeY, holeX + holeW, holeY + holeH}};
        if (hand)
            keep.push_back(BandOf(*hand));
        std::vector<Band> texts;
        if (window) {
            for (const Component* button : KeyboardFocus::Focusable(*window)) keep.push_back(BandOf(*button));
            CollectTexts(*window, W, H, texts);
        }
        std::vector<Band> all = keep;
        all.insert(all.end(), texts.begin(), texts.end());
        const float x0 = (W - cardW) / 2, x1 = x0 + cardW;
        if (const auto clear = ClearPlace(all, x0, x1, cardH, cardY, H))
            cardY = *clear;
        else if (const auto clearOfButtons = ClearPlace(keep, x0, x1, cardH, cardY, H))
            cardY = *clearOfButtons;
    }
    hint->SetPosition((W - cardW) / 2, cardY);
}
