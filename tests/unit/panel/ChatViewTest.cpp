#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Format.h"
#include "tests/unit/panel/PanelFixture.h"
#include "ui/PanelTexts.h"

namespace {

using engine::ui::Component;
using engine::ui::List;

class ChatViewTest : public PanelTest {
protected:
    List* Chat() const { return panel->List_DialogBox; }
    int Count() const { return static_cast<int>(DM().CurChatItemInfo.size()); }
    // The text row `index` shows, from its message field.
    std::string RowText(int index) const {
        Component* row = Row(Chat(), index);
        if (!row)
            return "(not in view)";
        for (const char* field : {"txt_NPCImport", "txt_PlayerImport", "txt_SystemImport", "txt_Content"})
            if (Component* c = row->GetChild(field))
                return panelui::TextOf(c);
        return panelui::TextOf(row);
    }
};

TEST_F(ChatViewTest, OpeningRowsAppearOneByOneWithTheirTexts) {
    Start();
    ASSERT_NE(Chat(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return Count() >= 1; }, 10));
    EXPECT_EQ(RowText(0), "...Signal. Is anyone there?");
    int seen = Count();
    ASSERT_TRUE(RunUntil(
        [&] {
            EXPECT_LE(Count(), seen + 1) << "rows arrive one at a time";
            seen = Count();
            return Count() >= 3;
        },
        60));
    EXPECT_EQ(Chat()->numItems(), Count());
    EXPECT_EQ(RowText(1), "The main capacitors are empty. I am running on the last of my warmth.");
    EXPECT_EQ(RowText(2), "If you can hear me, touch the point of light in the middle of the screen.");
}

}  // namespace

namespace {

class ChatStoryTest : public ChatViewTest {
protected:
    // Taps the light, as the story asks, until the ship's mind is awake (row 10).
    void WakeTheShip() {
        ASSERT_TRUE(RunUntil([&] { return DM().IsAllowClick && panelui::Visible(Part("btn_Main")); }, 120))
            << "the tap button never appeared";
        Run(1.0f);  // the button's appearance
        for (int taps = 0; taps < 50 && !DM().AllChatItemInfo[10]->IsShow; ++taps) {
            Click(Part("btn_Main"));
            Run(0.3f);
        }
        ASSERT_TRUE(RunUntil([&] { return DM().AllChatItemInfo[10]->IsShow; }, 30));
    }
    // Index in the visible chat list of the first answer row; -1 when none is shown.
    int FirstAnswer() const {
        const auto& rows = DM().CurChatItemInfo;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->CurType == ItemType::Item_PlayerChoose)
                return static_cast<int>(i);
        return -1;
    }
};

TEST_F(ChatStoryTest, AnAnswerTapMovesTheStoryAndRepeatsTheAnswer) {
    Start();
    WakeTheShip();
    ASSERT_TRUE(RunUntil([&] { return FirstAnswer() >= 0; }, 120)) << "no answers were offered";
    const int answer = FirstAnswer();
    // The story has opened the view page by now; the player comes back to the chat.
    while (panel->CurrentPage() > 0) {
        ASSERT_TRUE(Click(Part("btn_Left")));
        Run(1.0f);
    }
    Chat()->ScrollToView(answer);
    Frame();
    Component* button = Row(Chat(), answer);
    ASSERT_NE(button, nullptr);
    const int answerId = DM().CurChatItemInfo[static_cast<std::size_t>(answer)]->ID;
    EXPECT_EQ(panelui::TextOf(button), Text("tx_Choice_1." + std::to_string(answerId)));

    ASSERT_TRUE(Click(button));
    Frame();
    // The answers give way to the player's own line, which drops the answer's first two characters.
    EXPECT_EQ(FirstAnswer(), -1);
    const auto& rows = DM().CurChatItemInfo;
    const auto player = std::find_if(rows.begin(), rows.end(),
                                     [](const auto& r) { return r->CurType == ItemType::Item_PlayerImport; });
    ASSERT_NE(player, rows.end());
    const int playerIndex = static_cast<int>(player - rows.begin());
    Chat()->ScrollToView(playerIndex);
    Frame();
    EXPECT_EQ(RowText(playerIndex),
              PanelTexts::PlayerImportText(Text("tx_Choice_1." + std::to_string(answerId))));
    EXPECT_TRUE(RunUntil([&] { return DM().AllChatItemInfo[17]->IsShow; }, 60)) << "the story did not go on";
}

TEST_F(ChatStoryTest, ALanguageSwitchRelocalisesTheRowsInView) {
    Start();
    ASSERT_TRUE(RunUntil([&] { return Count() >= 2; }, 60));
    EXPECT_EQ(RowText(0), "...Signal. Is anyone there?");
    Data().Language = static_cast<int>(PlatLanguage::zh_CN);
    DM().ChangeLanguage(Data().Language, false);
    Frame();
    EXPECT_EQ(RowText(0), "……信号。有人在吗？");
    EXPECT_EQ(RowText(1), Text(static_cast<const Item_NpcImport&>(*DM().CurChatItemInfo[1]).CurChatInfo));
    // The panel's fixed texts follow too, on pages out of view as well.
    EXPECT_EQ(TextOf("tip_Power"), "能量");
    EXPECT_EQ(panelui::TextOf(panelui::FindAny(panel->Page_Build, "txt_PlanNormal")), "计划");
}

TEST_F(ChatStoryTest, NewRowsWhileAwayRaiseTheNewsAndTheBottomButton) {
    Start();
    WakeTheShip();
    Component* bottom = Part("btn_Bottom");
    Component* news = Part("btn_NewInfo");
    panel->ScrollToPage(1, false);
    Frame();
    EXPECT_TRUE(DM().IsReceiveNews);
    const int before = Count();
    ASSERT_TRUE(RunUntil([&] { return Count() > before + 2; }, 60));
    Frame();
    // Away from the chat, the news button flickers with the newest message and the list stays put.
    EXPECT_FALSE(DM().NewInfo.empty());
    EXPECT_TRUE(panelui::Visible(news));
    EXPECT_EQ(TextOf("txt_News"), Text("tx_DataMana_NewInfo") + Text(DM().NewInfo));
    EXPECT_TRUE(panelui::Visible(bottom));

    // Its click takes the player back to the chat, where the news empties and the button goes.
    ASSERT_TRUE(Click(news));
    Run(1.0f);
    EXPECT_EQ(panel->CurrentPage(), 0);
    EXPECT_FALSE(DM().IsReceiveNews);
    EXPECT_FALSE(panelui::Visible(news));
    EXPECT_TRUE(Chat()->scrollPane()->IsBottomMost());
    EXPECT_FALSE(panelui::Visible(bottom));
}

// A system message about a culture or a tag names it in the news line as in the chat, not as
// the bare placeholder of its text.
TEST_F(ChatStoryTest, TheNewsOfASystemMessageNamesWhatItIsAbout) {
    Start([](PlayerData& d) { d.PageCount = 2; });
    ASSERT_TRUE(RunUntil([] { return Data().IsStart; }, 5)) << "the opening animation did not end";
    panel->ScrollToPage(1, false);
    Frame();
    ASSERT_TRUE(DM().IsReceiveNews);
    ASSERT_FALSE(DM().AllCulture.empty());
    const std::string culture = DM().AllCulture[0]->Name;
    DM().AddChatImport("tx_SystemInput_4", ItemType::Item_SystemImport, 0, culture, {}, {}, "Culture_Obit_5");
    Frames(2);
    const std::string line = engine::Format(Text("tx_SystemInput_4"), Text(culture));
    EXPECT_EQ(TextOf("txt_News"), Text("tx_DataMana_NewInfo") + line);
    EXPECT_EQ(TextOf("txt_News").find("{0}"), std::string::npos);
    // A message without arguments keeps its own text.
    DM().AddChatImport("tx_DataMana_NewChoice", ItemType::Item_SystemImport, 0);
    Frames(2);
    EXPECT_EQ(TextOf("txt_News"), Text("tx_DataMana_NewInfo") + Text("tx_DataMana_NewChoice"));
}

TEST_F(ChatStoryTest, APlayerWhoScrolledUpIsLeftThere) {
    Start();
    WakeTheShip();
    ASSERT_TRUE(RunUntil(
        [&] { return Chat()->scrollPane()->contentHeight() > 1.5f * Chat()->scrollPane()->viewHeight(); },
        600));
    Chat()->scrollPane()->ScrollTop(false);
    Frame();
    const int before = Count();
    ASSERT_TRUE(RunUntil([&] { return Count() > before; }, 60));
    Run(0.5f);
    EXPECT_EQ(Chat()->scrollPane()->posY(), 0.0f);
    EXPECT_FALSE(panel->IsBottom);
}

}  // namespace

namespace {

TEST_F(ChatViewTest, AnExpandableMessageOpensAndClosesItsTextFromItsButton) {
    Start();
    ASSERT_TRUE(RunUntil([] { return Data().IsStart; }, 5));
    // The first expandable message of the story, shown as the story would show it.
    constexpr int kMessage = 140;
    ASSERT_TRUE(DM().AllChatItemInfo[kMessage]->CurType == ItemType::Item_NpcImport);
    DM().ShowChatItem(kMessage, true);
    Frame();
    const auto index = [&](int id) {
        const auto& rows = DM().CurChatItemInfo;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->ID == id)
                return static_cast<int>(i);
        return -1;
    };
    Chat()->ScrollToView(index(kMessage));
    Frame();
    auto button = [&] { return Row(Chat(), index(kMessage))->GetChild("btn_OpenContent"); };
    ASSERT_TRUE(panelui::Visible(button()));
    EXPECT_EQ(panelui::TextOf(button()), Text("tx_UICommon_OpenContent"));
    EXPECT_EQ(index(kMessage + 1), -1);

    ASSERT_TRUE(Click(button()));
    Frame();
    ASSERT_NE(index(kMessage + 1), -1) << "the text row opened";
    Chat()->ScrollToView(index(kMessage + 1));
    Frame();
    EXPECT_EQ(RowText(index(kMessage + 1)),
              static_cast<const Item_TxtContent&>(*DM().AllChatItemInfo[kMessage + 1]).CurChatInfo);
    Chat()->ScrollToView(index(kMessage));
    Frame();
    EXPECT_EQ(panelui::TextOf(button()), Text("tx_UICommon_HideContent"));

    ASSERT_TRUE(Click(button()));
    Frame();
    EXPECT_EQ(index(kMessage + 1), -1) << "the text row closed";
    EXPECT_EQ(panelui::TextOf(button()), Text("tx_UICommon_OpenContent"));
}

TEST_F(ChatViewTest, SystemRowsShowTheirFormattedText) {
    Start();
    ASSERT_TRUE(RunUntil([] { return Data().IsStart; }, 5));
    DM().AddChatImport("tx_PnaelMain_WarpTip", ItemType::Item_SystemImport, -1, "tx_PanelMain_Power");
    Frame();
    const int last = Count() - 1;
    ASSERT_EQ(DM().CurChatItemInfo[static_cast<std::size_t>(last)]->CurType, ItemType::Item_SystemImport);
    Chat()->ScrollToView(last);
    Frame();
    EXPECT_EQ(RowText(last), "power jumps to go.");
}

}  // namespace
