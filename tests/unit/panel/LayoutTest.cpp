#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Package.h"
#include "engine/ui/Text.h"
#include "tests/unit/panel/PanelFixture.h"
#include "ui/PanelWindows.h"

namespace {

using engine::ui::Component;

// Where things sit on the screen: controls that can show at the same time do not overlap.
class LayoutTest : public PanelTest {
protected:
    struct Box {
        float x0, y0, x1, y1;
        bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    };
    static Box Global(const Component& c) {
        const auto at = c.LocalToGlobal({0, 0});
        return {at.x, at.y, at.x + c.width(), at.y + c.height()};
    }
    // `c` relative to the origin `of`.
    static Box Relative(const Component& c, const Component& of) {
        const Box b = Global(c), o = Global(of);
        return {b.x0 - o.x0, b.y0 - o.y0, b.x1 - o.x0, b.y1 - o.y0};
    }
    static std::string Describe(const Box& b) {
        return "[" + std::to_string(int(b.x0)) + "," + std::to_string(int(b.y0)) + " - " +
               std::to_string(int(b.x1)) + "," + std::to_string(int(b.y1)) + "]";
    }
};

// The chat's "scroll to newest" button shows over whatever page is in view when news arrive.
TEST_F(LayoutTest, TheChatBottomButtonStaysClearOfEveryPageHeaderAndTheViewPageCards) {
    Start([](PlayerData& d) { d.PageCount = 4; });
    Component* bottom = Part("btn_Bottom");
    ASSERT_NE(bottom, nullptr);
    constexpr float kHeaderBand = 200;  // titles, tabs and the view page's countdown
    std::vector<std::string> pagesWithHeaders;
    const auto check = [&](engine::ui::List& pages, Component& page) {
        const Box button = Relative(*bottom, pages);
        int headers = 0;
        for (int i = 0; i < page.NumChildren(); ++i) {
            Component* child = page.GetChildAt(i);
            const Box box = Relative(*child, page);
            if (box.y1 > kHeaderBand)
                continue;
            ++headers;
            EXPECT_FALSE(box.Overlaps(button)) << page.Name() << "." << child->Name() << " " << Describe(box)
                                               << " under btn_Bottom " << Describe(button);
        }
        if (headers > 0)
            pagesWithHeaders.push_back(page.Name());
    };
    // The page list makes the pages near the one in view: each is brought into view in turn.
    ASSERT_NE(panel->List_Page, nullptr);
    for (int p = 0; p < 4; ++p) {
        panel->ScrollToPage(p, false);
        Frame();
        Component* page = Row(panel->List_Page, p);
        ASSERT_NE(page, nullptr) << "page " << p;
        check(*panel->List_Page, *page);
    }
    ASSERT_NE(panel->List_SubPage, nullptr);
    for (int p = 0; p < panel->List_SubPage->NumChildren(); ++p)
        check(*panel->List_SubPage, *panel->List_SubPage->GetChildAt(p));
    std::string names;
    for (const std::string& name : pagesWithHeaders) names += name + " ";
    EXPECT_EQ(pagesWithHeaders.size(), 7u)
        << "the four pages and the three side pages have headers: " << names;

    // Below the headers: the view page's cards, which reach its right edge, and the bottom
    // bar's controls.
    panel->ScrollToPage(1, false);
    Frame();
    struct Named {
        Component* in;
        const char* name;
    };
    const Named others[] = {{panel->Page_View, "card_Tip"},     {panel->Page_View, "txt_TipInfo"},
                            {panel->Page_View, "card_Star"},    {panel->Page_View, "txt_StarInfo"},
                            {panel->CMP, "txt_AutoReplyTip"},   {panel->CMP, "tip_KeepTap"},
                            {panel->CMP, "btn_Right"},          {panel->CMP, "btn_SubRight"},
                            {panel->CMP, "img_RightNews"},      {panel->CMP, "btn_Main"},
                            {panel->CMP, "Progress_AssemblyRight"}};
    for (const Named& other : others) {
        Component* c = panelui::FindAny(other.in, other.name);
        ASSERT_NE(c, nullptr) << other.name;
        EXPECT_FALSE(Global(*c).Overlaps(Global(*bottom)))
            << other.name << " " << Describe(Global(*c)) << " under btn_Bottom " << Describe(Global(*bottom));
    }
}

TEST_F(LayoutTest, TheCultureMenuLeavesTheViewPageControlsFree) {
    Start([](PlayerData& d) { d.PageCount = 2; });
    panel->ScrollToPage(1, false);
    Frame();
    Component* menu = panelui::FindAny(panel->CMP, "cmp_DeterMenu");
    ASSERT_NE(menu, nullptr);
    std::vector<Component*> column{panelui::FindAny(menu, "btn_DeterMenu")};
    for (int i = 0; i < 5; ++i) column.push_back(panelui::FindAny(menu, "btn_Deter_" + std::to_string(i)));
    const std::vector<Component*> controls{
        Part("btn_AdvClick"), Part("btn_AdvUnlock"), Part("btn_Strangelet"),
        panelui::FindAny(panel->Page_View, "card_Star"), panelui::FindAny(panel->Page_View, "card_Tip")};
    for (Component* c : column) {
        ASSERT_NE(c, nullptr);
        for (Component* other : controls) {
            ASSERT_NE(other, nullptr);
            EXPECT_FALSE(Global(*c).Overlaps(Global(*other)))
                << c->Name() << " " << Describe(Global(*c)) << " over " << other->Name() << " "
                << Describe(Global(*other));
        }
    }
}

// The side pages show the button back to the centre page at their top right, beside their
// titles and over none of their headers.
TEST_F(LayoutTest, TheReturnButtonLeavesTheSidePageHeadersFree) {
    Start([](PlayerData& d) { d.PageCount = 4; });
    Component* back = Part("btn_ReturnCentre");
    ASSERT_NE(back, nullptr);
    ASSERT_NE(panel->List_SubPage, nullptr);
    ASSERT_EQ(panel->List_SubPage->NumChildren(), 3);
    for (int p = 0; p < panel->List_SubPage->NumChildren(); ++p) {
        Component& page = *panel->List_SubPage->GetChildAt(p);
        const Box button = Relative(*back, *panel->List_SubPage);
        bool titled = false;
        for (int i = 0; i < page.NumChildren(); ++i) {
            Component* child = page.GetChildAt(i);
            const Box box = Relative(*child, page);
            if (box.y0 >= button.y1)
                continue;
            titled = titled || child->Name() == "txt_title";
            EXPECT_FALSE(box.Overlaps(button)) << page.Name() << "." << child->Name() << " " << Describe(box)
                                               << " under btn_ReturnCentre " << Describe(button);
        }
        EXPECT_TRUE(titled) << page.Name() << " has its title beside the button";
    }
}

// The story countdown and the three ad offers of the view page can all show at once: none
// covers another.
TEST_F(LayoutTest, TheViewPageOffersAndTheStoryCountdownDoNotOverlap) {
    Start([](PlayerData& d) { d.PageCount = 2; });
    panel->ScrollToPage(1, false);
    Frame();
    std::vector<Component*> parts;
    for (const char* name : {"tip_CountDown", "txt_CountDown", "btn_AdvClick"})
        parts.push_back(panelui::FindAny(panel->Page_View, name));
    for (const char* name : {"btn_AdvUnlock", "btn_Strangelet"}) parts.push_back(Part(name));
    for (std::size_t a = 0; a < parts.size(); ++a) {
        ASSERT_NE(parts[a], nullptr) << a;
        for (std::size_t b = 0; b < a; ++b)
            EXPECT_FALSE(Global(*parts[a]).Overlaps(Global(*parts[b])))
                << parts[a]->Name() << " " << Describe(Global(*parts[a])) << " over " << parts[b]->Name() << " "
                << Describe(Global(*parts[b]));
    }
}

// The culture menu and, during an attack, the planet-defence bar share the right side of the
// view page: whichever of them shows, with the menu open or closed, none covers the other.
struct MenuState {
    const char* name;
    bool attack, menuOpen;
};

class CultureMenuLayoutTest : public LayoutTest, public ::testing::WithParamInterface<MenuState> {
protected:
    static std::shared_ptr<Info_Culture> Culture(int id, bool attacking) {
        auto c = std::make_shared<Info_Culture>();
        c->ID = id;
        c->Name = "tx_PanelMain_Set";
        c->IconURL = "ui://MainPackage/Icon_Culture_" + std::to_string(id);
        c->AttackCost = 500;
        c->IsAttacking = attacking;
        return c;
    }
};

TEST_P(CultureMenuLayoutTest, TheMenuAndTheViewPageTopNeverOverlap) {
    const MenuState state = GetParam();
    Start([&](PlayerData& d) {
        d.PageCount = 2;
        d.IsShowDeter = true;
        d.DeterTipComplete = true;
        d.StarEngaged = state.attack;
        d.MaxStarDefence = 1000.0f;
        d.StarDefence = 400.0f;
        // An attack is announced on the menu button while the menu is closed.
        d.DeterMenuState = state.attack ? 2 : -1;
        d.ShowDeterTip = state.attack;
        // A story wait: its countdown shows at the top left of the page.
        d.DelayTime = 3600.0f;
        d.StartDelayTime = engine::Time().LocalNow().ToText();
    });
    DM().CurStarIndex = 7;
    DM().CurCulture = {Culture(1, state.attack), Culture(2, false), Culture(3, false)};
    panel->RefreshCulture();
    panel->ScrollToPage(1, false);
    Frames(2);
    CultureWindows& culture = panel->Windows->Culture;
    ASSERT_TRUE(panelui::Visible(culture.Btn_DeterMeun));
    if (state.menuOpen) {
        ASSERT_TRUE(Click(culture.Btn_DeterMeun));
        Run(0.5f);
    }
    Component* menu = panelui::FindAny(panel->CMP, "cmp_DeterMenu");
    ASSERT_NE(menu, nullptr);
    std::vector<Component*> menuParts;
    for (const char* name : {"btn_DeterMenu", "lod_MenuTip", "txt_MenuTip", "btn_Deter_0", "btn_Deter_1",
                             "btn_Deter_2", "btn_Deter_3", "btn_Deter_4"}) {
        Component* part = panelui::FindAny(menu, name);
        ASSERT_NE(part, nullptr) << name;
        if (part->VisibleInTree())
            menuParts.push_back(part);
    }
    std::vector<Component*> viewParts;
    for (const char* name : {"Progress_StarDefence", "tip_CountDown", "txt_CountDown", "card_Star", "card_Tip"}) {
        Component* part = panelui::FindAny(panel->Page_View, name);
        ASSERT_NE(part, nullptr) << name;
        if (part->VisibleInTree())
            viewParts.push_back(part);
    }
    // The state is the one named: what the attack and the open menu show is on screen.
    const auto shown = [](const std::vector<Component*>& parts, const char* name) {
        return std::any_of(parts.begin(), parts.end(), [&](Component* c) { return c->Name() == name; });
    };
    EXPECT_EQ(shown(viewParts, "Progress_StarDefence"), state.attack);
    EXPECT_TRUE(shown(viewParts, "txt_CountDown"));
    EXPECT_EQ(shown(menuParts, "btn_Deter_2"), state.menuOpen);
    EXPECT_EQ(shown(menuParts, "txt_MenuTip"), state.attack && !state.menuOpen);
    // On the design screen and on taller and shorter ones, where the page's cards follow its
    // bottom and the menu its right edge.
    for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{1080, 2340}, std::pair{1080, 1800}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        root->SetViewport(width, height);
        Frames(2);
        for (Component* m : menuParts)
            for (Component* v : viewParts)
                EXPECT_FALSE(Global(*m).Overlaps(Global(*v))) << m->Name() << " " << Describe(Global(*m)) << " over "
                                                              << v->Name() << " " << Describe(Global(*v));
    }
}

INSTANTIATE_TEST_SUITE_P(States, CultureMenuLayoutTest,
                         ::testing::Values(MenuState{"Calm_MenuClosed", false, false},
                                           MenuState{"Calm_MenuOpen", false, true},
                                           MenuState{"Attack_MenuClosed", true, false},
                                           MenuState{"Attack_MenuOpen", true, true}),
                         [](const ::testing::TestParamInfo<MenuState>& p) { return std::string(p.param.name); });

// The keep-tapping tip shows over the bottom bar, above the tap button's ring: in every
// language and text size its drawn text stays inside the bar and clear of the ring's circle.
TEST_F(LayoutTest, TheKeepTappingTipStaysClearOfTheTapRingInEveryLanguage) {
    Start([](PlayerData& d) { d.CurChatIndex = 3; });
    auto* tip = panelui::Find<engine::ui::TextField>(panel->CMP, "tip_KeepTap");
    Component* ring = Part("img_TipClickBtn");
    Component* bar = Part("hud_BottomLine");
    ASSERT_TRUE(tip && ring && bar);
    panel->SetBtnTip(true);
    Frame();
    ASSERT_TRUE(panelui::Visible(tip) && panelui::Visible(ring));
    const Box ringBox = Global(*ring), barLine = Global(*bar);
    const float cx = (ringBox.x0 + ringBox.x1) / 2, cy = (ringBox.y0 + ringBox.y1) / 2;
    const float radius = (ringBox.x1 - ringBox.x0) / 2;
    constexpr float kClear = 2;
    const textsize::Size sizes[] = {textsize::Size::Normal, textsize::Size::Large};
    for (int language = 0; language < 5; ++language) {
        DM().ChangeLanguage(language, false);
        panel->Windows->Settings.ChangeLG();
        // English sets the count off by a space, the other languages run into it.
        EXPECT_EQ(panelui::TextOf(tip).find(" (") != std::string::npos, language == static_cast<int>(PlatLanguage::en))
            << panelui::TextOf(tip);
        // The widest count the tip shows.
        tip->SetText(panelui::TextOf(tip).substr(0, panelui::TextOf(tip).rfind('(')) + "(14/15)");
        for (textsize::Size size : sizes) {
            textsize::Use(size, panel->CMP);
            Frame();
            const std::string shown = "\"" + tip->PlainText() + "\" in language " + std::to_string(language) +
                                      " at text size " + std::to_string(static_cast<int>(size));
            ASSERT_FALSE(tip->PlainText().empty()) << shown;
            const Box field = Global(*tip);
            const float w = tip->TextWidth(), h = tip->TextHeight();
            const Box drawn{field.x0 + (tip->width() - w) / 2, field.y0 + (tip->height() - h) / 2,
                            field.x0 + (tip->width() + w) / 2, field.y0 + (tip->height() + h) / 2};
            EXPECT_FALSE(tip->Truncated()) << shown;
            EXPECT_LE(w, tip->width() + 0.5f) << shown;
            EXPECT_GE(drawn.y0, barLine.y1) << shown << " " << Describe(drawn) << " crosses the bar's top line";
            // The point of the text box nearest the ring's centre lies outside its circle.
            const float nx = std::clamp(cx, drawn.x0, drawn.x1), ny = std::clamp(cy, drawn.y0, drawn.y1);
            EXPECT_GT(std::hypot(nx - cx, ny - cy), radius + kClear)
                << shown << " " << Describe(drawn) << " touches the ring " << Describe(ringBox);
        }
    }
    textsize::Use(textsize::Size::Normal, panel->CMP);
}

// The icons the content tables name are drawn from the package: none shows an empty box.
TEST_F(LayoutTest, EveryIconTheTablesNameIsInThePackage) {
    Start();
    struct Named {
        std::string table, url;
    };
    std::vector<Named> icons;
    for (const auto& c : DM().AllCulture) icons.push_back({"Culture " + c->Name, c->IconURL});
    for (const auto& a : DM().AllAchieve)
        if (!a->IsTitle)
            icons.push_back({"Achievement " + a->Title, a->IconURL});
    for (const auto* list : {&DM().AllPlanItemInfo, &DM().AllUpgradeItemInfo})
        for (const auto& p : *list) icons.push_back({"Project " + p->ProjectName, p->IconURL});
    for (const auto& entry : DM().AllBuildItemInfo)
        if (const auto* b = dynamic_cast<const Item_Project*>(entry.get()))
            icons.push_back({"Building " + b->ProjectName, b->IconURL});
    for (const auto& c : DM().AllCollectItemInfo)
        icons.push_back({"Collection " + std::to_string(c->ID), c->IconURL});
    for (const auto& e : DM().AllPopEventInfo) icons.push_back({"Pop-up event " + e->Title, e->ResUrl});
    for (const auto& row : DM().AllChatItemInfo)
        if (const auto* npc = dynamic_cast<const Item_NpcImport*>(row.get())) {
            const std::string where = "Chat row " + std::to_string(npc->ID) + " (" + npc->CurChatInfo + ")";
            icons.push_back({where + " portrait", npc->IconURL});
            icons.push_back({where + " bubble", npc->BarURL});
        }
    ASSERT_GT(icons.size(), 50u);
    for (const Named& icon : icons) {
        if (icon.url.empty())
            continue;
        EXPECT_NE(engine::ui::FindImageItem(icon.url), nullptr) << icon.table << " names " << icon.url;
    }
}

}  // namespace
