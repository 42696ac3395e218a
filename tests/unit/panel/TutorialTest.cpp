/*
 * Plays the tutorial steps on a running panel and checks which mask is up, which one is drawn,
 * where its hole and hint card lie, and which drags it holds back. The tests start from a save
 * shaped for the step, run until tapping is allowed, then click, turn pages or write game data and
 * let frames pass so that the tutorial reacts. Several masks can be up at once while at most one
 * is drawn, so the two are checked separately. The recorded guide events show the order in which
 * steps were gone through, and the last tests let the built-in player do the pressing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Root.h"
#include "game/autoplay/Autoplayer.h"
#include "ui/PanelAutoplay.h"
#include "tests/unit/panel/PanelFixture.h"
#include "ui/PanelWindows.h"

namespace {

using engine::ui::Component;
using panelui::Visible;

class TutorialTest : public PanelTest {
protected:
    Tutorial& Guide() { return panel->Windows->Guide; }
    // Masks are numbered from 1 but stored from 0, so mask 1 is element 0. A number out of range,
    // 0 included, throws instead of reading past the vector.
    Component* Mask(int index) { return panel->TipMasks.at(static_cast<std::size_t>(index - 1)); }
    bool Shown(int index) { return Visible(Mask(index)); }
    // Lists in ascending order the masks that are up. Comparing the whole list also proves that no
    // other mask is up, which a check of a single mask would not.
    std::vector<int> ShownMasks() {
        std::vector<int> shown;
        for (int i = 1; i <= Tutorial::kMasks; ++i)
            if (Shown(i))
                shown.push_back(i);
        return shown;
    }
    bool PageDrag() { return panel->List_Page->scrollPane()->touchEffect(); }
    bool BuildDrag() { return panel->List_Build->scrollPane()->touchEffect(); }
    // Both corners are converted, so any scaling between the component and the root is part of the
    // size. Corners at (10, 20) and (110, 70) give a rectangle 100 wide and 50 high.
    static engine::ui::Rect GlobalRect(const Component& c) {
        const auto a = c.LocalToGlobal({0, 0});
        const auto b = c.LocalToGlobal({c.width(), c.height()});
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
    // Runs until the opening lets the player tap; the tap step is put aside unless `keepTapStep`.
    void UntilTapping(bool keepTapStep = false) {
        ASSERT_TRUE(RunUntil([&] { return DM().IsAllowClick && Visible(panel->Btn_Center); }, 60));
        // Hiding the mask this way records no guide event, so the event lists in later tests begin
        // with their own steps and not with event 1.
        if (!keepTapStep)
            panel->ShowTipMask(1, false);
    }
};

TEST_F(TutorialTest, EveryMaskComesFromThePackageHiddenAndTakesNoTouches) {
    Start();
    ASSERT_EQ(panel->TipMasks.size(), 18u);
    for (int i = 1; i <= Tutorial::kMasks; ++i) {
        ASSERT_NE(Mask(i), nullptr) << "tipmask_" << i;
        EXPECT_EQ(Mask(i)->Parent(), panel->CMP) << "a mask is a child of the root";
    }
    for (int k = 0; k < Tutorial::kHints; ++k)
        EXPECT_NE(Part("tip_guide" + std::to_string(k)), nullptr) << k;
    // Mask 1 shows over the tap button: a press there still reaches the button.
    UntilTapping();
    panel->ShowTipMask(1, true);
    Frame();
    const engine::ui::Rect button = GlobalRect(*panel->Btn_Center);
    Component* hit = root->HitTestAt({button.x + button.w / 2, button.y + button.h / 2});
    // The hit may be a part inside the button, so its parents are climbed until the button is
    // found. A mask hangs directly under the panel's root, so a hit on a mask would climb past it
    // and end at null.
    for (; hit && hit != panel->Btn_Center; hit = hit->Parent()) {
    }
    EXPECT_EQ(hit, panel->Btn_Center);
    // And so does a press on the dimmed part (the settings button).
    const engine::ui::Rect setting = GlobalRect(*panel->Btn_Setting);
    Component* dimmed = root->HitTestAt({setting.x + setting.w / 2, setting.y + setting.h / 2});
    for (; dimmed && dimmed != panel->Btn_Setting; dimmed = dimmed->Parent()) {
    }
    EXPECT_EQ(dimmed, panel->Btn_Setting);
}

TEST_F(TutorialTest, TheFirstTapHidesTheTapMaskAndReportsOnce) {
    Start();
    UntilTapping(true);
    EXPECT_TRUE(Shown(1)) << "the opening asks for the first tap";
    ASSERT_TRUE(Click(panel->Btn_Center));
    EXPECT_FALSE(Shown(1));
    ASSERT_TRUE(Click(panel->Btn_Center));
    EXPECT_EQ(Guide().SentEvents(), std::vector<int>{1});
}

TEST_F(TutorialTest, ASavedGameShowsTheTapMaskOnlyPastItsOpeningChat) {
    struct Case {
        int chatIndex;
        bool shown;
    } cases[] = {{1, false}, {3, true}};
    for (const Case& c : cases) {
        Start([&](PlayerData& d) { d.CurChatIndex = c.chatIndex; });
        EXPECT_EQ(Shown(1), c.shown) << "chat row " << c.chatIndex;
        // Each case needs a new panel and save, so the fixture is taken down and set up by hand.
        // The set-up after the last case is matched by the test's normal tear-down.
        TearDown();
        SetUp();
    }
}

TEST_F(TutorialTest, TheHoleFollowsItsTargetAndTheHintStaysClearOfIt) {
    Start();
    UntilTapping();
    panel->ShowTipMask(17, true);
    Component* target = panel->Btn_Setting;
    Component* ring = Mask(17)->GetChild("ring");
    Component* hint = Mask(17)->GetChild("hint");
    Component* top = Mask(17)->GetChild("shade_top");
    Component* bottom = Mask(17)->GetChild("shade_bottom");
    ASSERT_TRUE(ring && hint && top && bottom);
    // The first pass leaves the target in place and the second puts it 600 units lower, so the
    // hole and the card are checked at two heights.
    for (float dy : {0.0f, 600.0f}) {
        target->SetY(target->y() + dy);
        Frame();
        const engine::ui::Rect t = GlobalRect(*target), r = GlobalRect(*ring), h = GlobalRect(*hint);
        EXPECT_TRUE(Visible(ring));
        EXPECT_LE(r.x, t.x);
        EXPECT_LE(r.y, t.y);
        EXPECT_GE(r.x + r.w, t.x + t.w);
        EXPECT_GE(r.y + r.h, t.y + t.h);
        // The hole may be wider than its target by less than 60 units, both sides together.
        // Without an upper limit, a hole as large as the screen would pass the four checks above.
        EXPECT_LT(r.w, t.w + 60) << "the hole is the target's size, not the screen";
        // The ring's outline bars frame the hole exactly.
        for (const char* bar : {"bar_top", "bar_bottom", "bar_left", "bar_right"}) {
            const engine::ui::Rect b = GlobalRect(*ring->GetChild(bar));
            EXPECT_GE(b.x, r.x - 0.5f) << bar;
            EXPECT_GE(b.y, r.y - 0.5f) << bar;
            EXPECT_LE(b.x + b.w, r.x + r.w + 0.5f) << bar;
            EXPECT_LE(b.y + b.h, r.y + r.h + 0.5f) << bar;
        }
        // The upper shade's height and the lower shade's position are local values compared with
        // global ones. That holds while the panel's root lies at the origin and is not scaled.
        EXPECT_FLOAT_EQ(top->height(), r.y) << "dimmed down to the hole";
        EXPECT_FLOAT_EQ(bottom->y(), r.y + r.h) << "dimmed from the hole down";
        // The card must lie wholly below or wholly above the hole, and touching is allowed: with a
        // hole from 100 to 200, a card starting at 200 or ending at 100 passes.
        EXPECT_TRUE(h.y >= r.y + r.h || h.y + h.h <= r.y) << "the hint card covers the hole at dy " << dy;
        EXPECT_GE(h.y, 0.0f);
        EXPECT_LE(h.y + h.h, panel->CMP->height());
    }
    // A target that leaves the screen: no hole, no dimming, the hint alone.
    target->SetVisible(false);
    Frame();
    EXPECT_FALSE(Visible(ring));
    EXPECT_FLOAT_EQ(top->height(), 0.0f);
    EXPECT_FLOAT_EQ(bottom->height(), 0.0f);
    EXPECT_TRUE(Visible(hint));
}

// The steps that point into a window, and two on the panel itself: the step is reached the way
// a player reaches it, and in every language its hint card covers neither the target nor any
// button of the window on top.
struct HintCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    int mask;
    // Tells whether the target lies in a window above the panel. If so, the other buttons of that
    // window must stay clear of the card too.
    bool inWindow;
};

class TutorialHintTest : public TutorialTest, public ::testing::WithParamInterface<HintCase> {
protected:
    static std::shared_ptr<Info_Culture> Culture(int id) {
        auto c = std::make_shared<Info_Culture>();
        c->ID = id;
        c->Name = "tx_PanelMain_Set";
        c->IconURL = "ui://MainPackage/Icon_Culture_" + std::to_string(id);
        c->AttackCost = 500;
        c->CurThreatIndex = 35;
        c->CurTags.push_back({0, "tx_UIPageSet_txLow", 0, 0, "tx_UIPageSet_tipWarning"});
        return c;
    }
    // Leads from the tapping state to the given step. An assertion that fails in here returns from
    // this method only, so the caller has to ask for fatal failures before it goes on.
    void Reach(int mask) {
        AdWindows& ads = panel->Windows->Ads;
        switch (mask) {
            // The opening already shows this step, and the caller asked for it to be kept.
            case 1: break;
            case 6: {
                // The star and the cultures are put into the data first and the panel refreshed
                // from them, before the page is turned to the menu button. The step itself lies in
                // the window behind the first entry of that menu.
                DM().CurStarIndex = 7;
                DM().CurCulture = {Culture(1), Culture(2)};
                panel->RefreshCulture();
                panel->ScrollToPage(1, false);
                Frames(2);
                CultureWindows& culture = panel->Windows->Culture;
                ASSERT_TRUE(Click(culture.Btn_DeterMeun));
                Run(0.5f);
                ASSERT_TRUE(Click(culture.Btn_Deters[0]));
                break;
            }
            case 7:
            case 8:
                panel->ScrollToPage(1, false);
                Frames(2);
                // Both steps start on the same page. Mask 7 points at the offer there, and mask 8
                // into the window that a click on the offer opens.
                if (mask == 8) {
                    ASSERT_TRUE(Click(ads.Btn_AdvUnlock));
                }
                break;
            case 12:
                DM().AllPlanItemInfo.at(0)->IsOwn = true;
                panel->ScrollToPage(1, false);
                Frames(2);
                ASSERT_TRUE(Click(ads.Btn_AdvClick));
                break;
            case 18:
                // Mask 18 is the successor of mask 17: it comes up when the settings button is
                // pressed while 17 is shown, so 17 is raised first.
                panel->ShowTipMask(17, true);
                ASSERT_TRUE(Click(panel->Btn_Setting));
                break;
            default: FAIL() << "no way to mask " << mask;
        }
        // Gives a page or window that is still moving time to settle, because the caller measures
        // rectangles next.
        Run(0.6f);
    }
};

TEST_P(TutorialHintTest, TheHintCardLeavesTheTargetAndTheWindowButtonsFree) {
    const HintCase c = GetParam();
    Start([&](PlayerData& d) {
        d.PageCount = 2;
        // Each offer is switched on only for the masks that need it, so that another offer's step
        // does not compete with the one under test.
        d.IsShowUnlock = c.mask == 7 || c.mask == 8;
        d.CurUnlockPlanetNum = 3;
        d.IsShowAdvMul = c.mask == 12;
        d.IsFirstClickAdvMult = true;
        d.CurMultAdvNum = 3;
        d.IsShowDeter = c.mask == 6;
        d.DeterTipComplete = c.mask != 6;
    });
    UntilTapping(c.mask == 1);
    Reach(c.mask);
    // Without this check a step that was not reached would still be measured, and the real cause
    // would be buried under later failures.
    if (HasFatalFailure())
        return;
    Component* hint = Mask(c.mask)->GetChild("hint");
    ASSERT_NE(hint, nullptr);
    for (int language = 0; language < 5; ++language) {
        DM().ChangeLanguage(language, false);
        panel->Windows->Settings.ChangeLG();
        Frames(2);
        SCOPED_TRACE("language " + std::to_string(language));
        // Checked again in each language, as a switch of language must not end the step or hand
        // the drawing to another mask.
        ASSERT_EQ(Guide().Drawn(), c.mask);
        Component* target = Guide().Target(c.mask);
        ASSERT_NE(target, nullptr);
        const Component* top = panel->Windows->Keys.TopWindow();
        ASSERT_NE(top, nullptr);
        // With no window open, the top window is the panel's root itself, so the comparison tells
        // whether the step really lies in a window.
        EXPECT_EQ(top != panel->CMP, c.inWindow);
        // The target comes first and may appear again among the window's buttons; the repeat only
        // checks it twice.
        std::vector<Component*> keep{target};
        if (c.inWindow) {
            const std::vector<Component*> buttons = KeyboardFocus::Focusable(*top);
            EXPECT_GE(buttons.size(), 2u) << top->Name() << " offers more than the target";
            keep.insert(keep.end(), buttons.begin(), buttons.end());
        }
        const engine::ui::Rect h = GlobalRect(*hint);
        EXPECT_GE(h.y, 0.0f);
        EXPECT_LE(h.y + h.h, panel->CMP->height());
        for (const Component* k : keep) {
            const engine::ui::Rect b = GlobalRect(*k);
            // Two rectangles overlap only if they do so in both directions. The comparisons are
            // strict, so a card ending at 200 and a button starting at 200 count as apart.
            const bool overlaps = h.x < b.x + b.w && b.x < h.x + h.w && h.y < b.y + b.h && b.y < h.y + h.h;
            EXPECT_FALSE(overlaps) << "the hint card [" << h.y << " - " << h.y + h.h << "] covers "
                                   << k->Name() << " [" << b.y << " - " << b.y + b.h << "]";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, TutorialHintTest,
                         ::testing::Values(HintCase{"TapButton", 1, false}, HintCase{"UnlockOffer", 7, false},
                                           HintCase{"UnlockWindow", 8, true}, HintCase{"CultureWindow", 6, true},
                                           HintCase{"MultiplierWindow", 12, true},
                                           HintCase{"SettingsPage", 18, true}),
                         [](const ::testing::TestParamInfo<HintCase>& p) { return std::string(p.param.name); });

TEST_F(TutorialTest, OneMaskIsDrawnAtATimeTheLatestWithItsControlOnScreen) {
    struct Case {
        std::vector<int> shown;  // in this order
        int drawn;
    } cases[] = {
        {{1, 17}, 17},  // both controls on screen: the later one
        {{17, 1}, 1},
        {{1, 16}, 1},   // the sub-pages' return button is not on the main pages
        {{16}, 16},     // alone, a mask is drawn with its hint only
    };
    Start();
    UntilTapping();
    for (const Case& c : cases) {
        // The order of these calls matters: of the masks whose control is on screen, the one shown
        // last is drawn. {1, 17} and {17, 1} raise the same masks and differ only in that.
        for (int index : c.shown) panel->ShowTipMask(index, true);
        Frame();
        EXPECT_EQ(Guide().Drawn(), c.drawn) << "first shown " << c.shown.front();
        for (int index : c.shown)
            EXPECT_EQ(Mask(index)->alpha() > 0.0f, index == c.drawn) << index;
        panel->CloseAllTipMask();
        Frame();
        EXPECT_EQ(Guide().Drawn(), 0);
    }
    // An open window hides the steps of the pages under it, and shows its own.
    panel->ShowTipMask(1, true);
    panel->Windows->Dialogs.ShowWinEx(true, "?", "Yes", "No", nullptr);
    Frame();
    EXPECT_EQ(Guide().Drawn(), 0) << "the tap step waits under the dialog";
    panel->Windows->Dialogs.ShowWinEx(false, "", "", "", nullptr);
    Frame();
    // The mask was not shown a second time: it stayed up under the dialog and is drawn again once
    // the dialog has closed.
    EXPECT_EQ(Guide().Drawn(), 1);
    panel->CloseAllTipMask();
    // The one left is drawn once the other closes.
    panel->ShowTipMask(1, true);
    panel->ShowTipMask(17, true);
    Frame();
    panel->ShowTipMask(17, false);
    Frame();
    EXPECT_EQ(Guide().Drawn(), 1);
}

TEST_F(TutorialTest, TheFirstSolarArrayHoldsThePlayerOnTheBuildPage) {
    Start([](PlayerData& d) { d.PageCount = 3; });
    UntilTapping();
    // The plan step is out of the way: only the building step is under test.
    for (auto& plan : DM().AllPlanItemInfo) plan->IsOwn = true;
    ASSERT_EQ(DM().CurStarIndex, 1);
    // 3 power is enough to open the step on star 1; the next test shows that 2.9 is not.
    SetPower(3);
    panel->ScrollToPage(2, false);
    Frames(2);
    ASSERT_EQ(panel->CurrentPage(), 2);
    EXPECT_TRUE(Shown(2)) << "no entry expanded yet";
    EXPECT_FALSE(PageDrag());
    EXPECT_FALSE(BuildDrag());
    // Marks the first entry as expanded, which moves the step on from mask 2 to mask 3 at the next
    // frame.
    panel->CurBuildItemIndex = 0;
    Frame();
    EXPECT_TRUE(Shown(3));
    EXPECT_FALSE(Shown(2));
    // Bought: the step ends and the drags come back.
    DM().BuildProject(4)->CurCount = 1;
    Frame();
    EXPECT_FALSE(Shown(2));
    EXPECT_FALSE(Shown(3));
    EXPECT_TRUE(PageDrag());
    EXPECT_TRUE(BuildDrag());
    EXPECT_EQ(Guide().SentEvents(), (std::vector<int>{2, 3}));
}

TEST_F(TutorialTest, TooLittlePowerOrALaterStarOpensNoBuildingStep) {
    struct Case {
        double power;
        int star;
    } cases[] = {{2.9, 1}, {3.0, 2}};
    Start([](PlayerData& d) { d.PageCount = 3; });
    UntilTapping();
    for (auto& plan : DM().AllPlanItemInfo) plan->IsOwn = true;
    panel->ScrollToPage(2, false);
    for (const Case& c : cases) {
        SetPower(c.power);
        DM().CurStarIndex = c.star;
        Frames(2);
        EXPECT_FALSE(Shown(2)) << c.power << " power on star " << c.star;
        EXPECT_TRUE(PageDrag()) << c.power << " power on star " << c.star;
    }
}

TEST_F(TutorialTest, ClosingTheMultiplierWithoutTakingItBringsItsMaskBack) {
    Start([](PlayerData& d) {
        d.PageCount = 2;
        d.IsShowAdvMul = true;
        d.IsFirstClickAdvMult = true;
        d.CurMultAdvNum = 3;
    });
    UntilTapping();
    ASSERT_FALSE(DM().AllPlanItemInfo.empty());
    DM().AllPlanItemInfo[0]->IsOwn = true;
    panel->ScrollToPage(1, false);
    Frames(2);
    AdWindows& ads = panel->Windows->Ads;
    ASSERT_TRUE(Visible(ads.Btn_AdvClick));
    EXPECT_TRUE(Shown(11));
    ASSERT_TRUE(Click(ads.Btn_AdvClick));
    Frame();
    EXPECT_FALSE(Shown(11));
    EXPECT_TRUE(Shown(12));
    // Closing the window leaves the offer untaken, so the step falls back from mask 12 to mask 11
    // instead of ending.
    ASSERT_TRUE(Click(panelui::FindAny(ads.Win_Advertising, "btn_Close")));
    Frame();
    EXPECT_TRUE(Shown(11));
    EXPECT_FALSE(Shown(12)) << "its window is gone";
    // Event numbers are not mask numbers: mask 11 records 7 and mask 12 records 8. The second 7 is
    // there although mask 11 has not been pressed again, so this event is recorded when the mask
    // comes up.
    EXPECT_EQ(Guide().SentEvents(), (std::vector<int>{7, 8, 7}));
    // Away from the view page, or without the multiplier button, the mask is gone.
    panel->ScrollToPage(0, false);
    Frames(2);
    EXPECT_FALSE(Shown(11));
    panel->ScrollToPage(1, false);
    Frames(2);
    // The mask has to be back before the button is taken away. Otherwise its absence at the end
    // could still be the result of the page turn above.
    ASSERT_TRUE(Shown(11));
    ads.ShowAdvMulBtn(false);
    Frames(2);
    EXPECT_FALSE(Shown(11));
}

TEST_F(TutorialTest, TheCollectionStepsLeadToTheCollectionAndBack) {
    Start([](PlayerData& d) {
        d.PageCount = 4;
        d.SubPageCount = 3;
    });
    UntilTapping();
    panel->ScrollToPage(2, false);
    Frame();
    // Reports the first find directly instead of playing up to one; mask 14, on the arrow to the
    // next page, is up as soon as the call returns.
    DM().OnFirstCollect();
    EXPECT_TRUE(Shown(14));
    ASSERT_TRUE(Click(panel->Btn_Right));
    Run(0.8f);
    EXPECT_EQ(ShownMasks(), std::vector<int>{15});
    EXPECT_FALSE(PageDrag()) << "the player stays on the bridge until the collection opens";
    ASSERT_TRUE(Click(panelui::FindAny(panel->Page_Centre, "btn_CentreCollect")));
    Run(0.8f);
    EXPECT_EQ(ShownMasks(), std::vector<int>{16});
    EXPECT_TRUE(PageDrag());
    // The hold has moved: the main pages can be dragged again, while the sub-pages stay fixed
    // until the return button is pressed.
    EXPECT_FALSE(panel->List_SubPage->scrollPane()->touchEffect());
    ASSERT_TRUE(Click(Guide().Target(16)));
    Frame();
    EXPECT_TRUE(ShownMasks().empty());
    EXPECT_TRUE(panel->List_SubPage->scrollPane()->touchEffect());
    EXPECT_EQ(Guide().SentEvents(), (std::vector<int>{9, 10, 11}));
}

TEST_F(TutorialTest, TheArrowStepsEndAlsoWhenThePageIsTurnedAnotherWay) {
    struct Case {
        int mask;
        int toPage;
        std::vector<int> after;
    } cases[] = {{10, 1, {}}, {10, 0, {}}, {14, 3, {15}}};
    Start([](PlayerData& d) { d.PageCount = 4; });
    UntilTapping();
    for (const Case& c : cases) {
        panel->ScrollToPage(2, false);
        Frame();
        panel->ShowTipMask(c.mask, true);
        Frame();
        ASSERT_TRUE(Shown(c.mask));
        panel->ScrollToPage(c.toPage, false);
        Frames(2);
        EXPECT_EQ(ShownMasks(), c.after) << "mask " << c.mask << " after a turn to page " << c.toPage;
        // The last case leaves mask 15 up, and none may be left over when another case compares
        // the whole list.
        panel->CloseAllTipMask();
    }
}

TEST_F(TutorialTest, ARestartOrAResetSkipsTheStepInProgress) {
    struct Case {
        const char* what;
        std::function<void(Panel_GameMain&)> act;
    } cases[] = {{"restart", [](Panel_GameMain& p) { p.ReStart(false); }},
                 {"reset after a revert", [](Panel_GameMain& p) { p.ResetPanel(); }}};
    for (const Case& c : cases) {
        Start([](PlayerData& d) { d.PageCount = 4; });
        UntilTapping();
        panel->ScrollToPage(2, false);
        Frame();
        DM().OnFirstCollect();
        ASSERT_TRUE(Click(panel->Btn_Right));
        Run(0.5f);
        ASSERT_TRUE(Shown(15));
        // The hold must be in force at this point, or finding the pages free after the restart
        // would prove nothing.
        ASSERT_FALSE(PageDrag());
        c.act(*panel);
        Frame();
        EXPECT_TRUE(ShownMasks().empty()) << c.what;
        EXPECT_TRUE(PageDrag()) << c.what << ": the skipped step keeps no hold on the pages";
        // The skipped step does not come back by itself: the arrow only turns the page.
        panel->ScrollToPage(2, false);
        Frame();
        // The result of the click is not checked here; what counts is that mask 15 stays away
        // after it.
        Click(panel->Btn_Right);
        Run(0.5f);
        EXPECT_FALSE(Shown(15)) << c.what;
        TearDown();
        SetUp();
    }
    // After a restart the first step comes again with the new game's opening.
    Start();
    UntilTapping();
    // The tap mask was put aside before this call, so seeing it again can only come from the
    // restarted opening.
    panel->ReStart(false);
    EXPECT_TRUE(RunUntil([&] { return Shown(1); }, 60));
}

TEST_F(TutorialTest, TheSettingsStepsOfALaterRoundEndAtTheAchievements) {
    Start();
    UntilTapping();
    panel->ShowTipMask(17, true);
    ASSERT_TRUE(Click(panel->Btn_Setting));
    Run(0.6f);
    EXPECT_EQ(ShownMasks(), std::vector<int>{18});
    // Comes before the click because the mask being up does not yet prove that its target can be
    // seen.
    ASSERT_NE(Guide().Target(18), nullptr) << "the achievements row is on screen";
    auto* list = panelui::Find<engine::ui::List>(panel->Page_Setting, "list_Btn");
    ASSERT_TRUE(Click(list->GetChildAt(0)));
    EXPECT_TRUE(ShownMasks().empty());
}

TEST_F(TutorialTest, HintTextsFollowALanguageSwitchWhileAMaskIsShown) {
    // A save past the opening chat shows mask 1 right at the start, so there is no need to wait
    // for the opening.
    Start([](PlayerData& d) { d.CurChatIndex = 3; });
    ASSERT_TRUE(Shown(1));
    const std::string english = TextOf("tip_guide0");
    EXPECT_EQ(english, Text("tx_UICommon_guide0"));
    EXPECT_FALSE(english.empty());
    DM().ChangeLanguage(static_cast<int>(PlatLanguage::ja), false);
    panel->Windows->Settings.ChangeLG();
    Frame();
    EXPECT_EQ(TextOf("tip_guide0"), Text("tx_UICommon_guide0"));
    // The comparison before this one would also pass if neither the label nor the table had
    // changed language. This one proves that the text really became another.
    EXPECT_NE(TextOf("tip_guide0"), english);
    EXPECT_TRUE(Shown(1));
}

// The built-in player presses through the panel while the masks are up: the tutorial holds
// drags only, so it buys the first solar array and the first plan as a player following the
// hints would.
TEST_F(TutorialTest, TheBuiltInPlayerPlaysThroughTheFirstSteps) {
    Start();
    Autoplayer player(AutoplayOptions{});
    PanelAutoplay hands(*panel, *root, 0.5);
    player.SetHands(&hands);
    double now = 0;
    // True only once the first solar array is bought and the first plan is owned. The null and
    // empty checks let it be called before either table holds anything.
    const auto done = [&] {
        const Item_Project* solar = DM().BuildProject(4);
        return solar && solar->CurCount > 0 && !DM().AllPlanItemInfo.empty() && DM().AllPlanItemInfo[0]->IsOwn;
    };
    // The time is simulated, one frame per round, and capped at 400 s so that a player who is
    // stuck ends in a failed check and not in an endless loop. The panel runs first, then the
    // player and its hands step on the same clock.
    for (; now < 400 && !done(); now += kFrame) {
        Frame();
        player.Step(now);
        hands.Step(now);
    }
    EXPECT_TRUE(done()) << "after " << now << " s";
    EXPECT_GT(player.Counters().taps, 0);
    EXPECT_GT(hands.Clicks(), 0);
    // The steps it went through on the way, as a player's would be reported.
    const std::vector<int>& sent = Guide().SentEvents();
    for (int id : {1, 2})
        EXPECT_NE(std::find(sent.begin(), sent.end(), id), sent.end()) << "guide event " << id;
    EXPECT_TRUE(PageDrag()) << "no step holds the pages any more";
}

// The steps that ask for one press are followed by the built-in player's hands: in a second
// round the free multiplier, then the settings button and the achievements, and the settings
// page is left again.
TEST_F(TutorialTest, TheBuiltInPlayerFollowsTheOnePressSteps) {
    Start([](PlayerData& d) {
        d.PageCount = 2;
        d.IsShowAdvMul = true;
        d.IsFirstClickAdvMult = true;
        d.CurMultAdvNum = 3;
        d.CurRound = 2;
    });
    UntilTapping();
    DM().AllPlanItemInfo[0]->IsOwn = true;
    panel->ScrollToPage(1, false);
    Frames(2);
    ASSERT_TRUE(Shown(11));
    PanelAutoplay hands(*panel, *root, 0.3);
    std::vector<int> drawn;
    for (double now = 0; now < 12; now += kFrame) {
        Frame();
        hands.Step(now);
        // Keeps a mask only when it differs from the last one kept, and ignores frames without
        // one. Frames drawing 11, 11, none, 12, 12 give {11, 12}, so the list shows the order of
        // steps and not their length.
        if (const int d = Guide().Drawn(); d && (drawn.empty() || drawn.back() != d))
            drawn.push_back(d);
    }
    EXPECT_FALSE(Data().IsFirstClickAdvMult) << "the free multiplier was taken";
    EXPECT_EQ(drawn, (std::vector<int>{11, 12, 17, 18}));
    // The order above does not show whether the last step was completed; an empty list here does.
    EXPECT_TRUE(ShownMasks().empty());
    EXPECT_NE(panelui::Selected(panel->Ctr_PanelState), 1) << "the settings page was left again";
}

// A saved game with the unlock offered shows its step at start, and the hands follow it.
TEST_F(TutorialTest, TheBuiltInPlayerFollowsTheUnlockSteps) {
    Start([](PlayerData& d) {
        d.PageCount = 2;
        d.IsShowUnlock = true;
        // The next planet to unlock is number 3, so a completed unlock must move this on to 4, as
        // checked at the end.
        d.CurUnlockPlanetNum = 3;
    });
    UntilTapping();
    panel->ScrollToPage(1, false);
    Frames(2);
    ASSERT_TRUE(Shown(7));
    PanelAutoplay hands(*panel, *root, 0.3);
    std::vector<int> drawn;
    for (double now = 0; now < 6; now += kFrame) {
        Frame();
        hands.Step(now);
        if (const int d = Guide().Drawn(); d && (drawn.empty() || drawn.back() != d))
            drawn.push_back(d);
    }
    EXPECT_EQ(drawn, (std::vector<int>{7, 8}));
    EXPECT_TRUE(ShownMasks().empty());
    // A hidden window alone would not tell an unlock from a mere closing; the planet number
    // checked next does.
    EXPECT_FALSE(Visible(panel->Windows->Ads.Win_AdvUnlock)) << "unlocked or closed, the window is gone";
    EXPECT_EQ(Data().CurUnlockPlanetNum, 4) << "the points sufficed: unlocked";
    EXPECT_TRUE(PageDrag());
}

}  // namespace
