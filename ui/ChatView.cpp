// The chat view of page 0: one virtual list row per story entry, the answer buttons and
// expandable messages, the bottom-keeping rules, the "new messages" button and news
// ticker while the player is elsewhere, and the auto-reply switch of the settings page.
#include <algorithm>

#include "game/DataManager.h"
#include "ui/PanelTexts.h"
#include "ui/PanelWidgets.h"
#include "ui/Panel_GameMain.h"

using namespace panelui;

namespace {

// A new entry scrolls the list along only while less than this share of a view is below it.
constexpr float kNearBottom = 0.35f;
// Scroll steps of the animated follow to a new entry.
constexpr float kFollowSteps = 10.0f;
// Room below a row's text inside its row.
constexpr float kRowPadding = 28.0f;

// Gives null when the entry's real class is not T, so a row whose CurType and class disagree is
// left undrawn instead of being read as the wrong type.
template <class T>
const T* As(const ItemInfoBase* entry) {
    return dynamic_cast<const T*>(entry);
}

// A row grows with its text: the text field lays out at its width, the row ends below it
// (and `below` units further down: room for a button under the text).
void FitRowToText(ui::Component& row, ui::Component* field, float minHeight, float below = 0.0f) {
    // A missing child and a child that is no text field both end up null here, and the row then
    // keeps its present height.
    auto* text = dynamic_cast<ui::TextField*>(field);
    if (!text)
        return;
    // The height is read from the text already in the field, so callers must set the text before
    // they call this.
    const float textHeight = text->TextHeight();
    if (text->height() != textHeight)
        text->SetSize(text->width(), textHeight);
    // With minHeight 80, a field at y 20, text 100 high and 40 below, the row becomes 20 + 100 +
    // 28 + 40 = 188. A 20 high text with nothing below gives 68, so the minimum of 80 wins.
    const float height = std::max(minHeight, text->y() + textHeight + kRowPadding + below);
    if (row.height() != height)
        row.SetSize(row.width(), height);
}

}  // namespace

// DataInstance, CurData, CMP and the title and setting pages must be in place before this runs,
// since it reads them at once. The click handlers check the list and its scroll pane again at the
// time of the press.
void Panel_GameMain::BindChat() {
    List_DialogBox = Find<List>(Page_Title, "list_Dialogbox");
    if (List_DialogBox) {
        List_DialogBox->SetVirtual();
        // The provider and the renderer go in before the row count, so both are there when the
        // list starts asking for rows.
        List_DialogBox->SetItemProvider([this](int index) { return GetListChatItemRes(index); });
        List_DialogBox->SetItemRenderer(
            [this](int index, Component& item) { SetListChatItemRes(index, item); });
        List_DialogBox->SetNumItems(static_cast<int>(DataInstance->CurChatItemInfo.size()));
        // The chat opens on its newest entry rather than on the oldest.
        if (auto* pane = List_DialogBox->scrollPane())
            pane->ScrollBottom(false);
    }
    Btn_Bottom = Find(CMP, "btn_Bottom");
    Btn_NewInfo = Find(CMP, "btn_NewInfo");
    Txt_News = Find(CMP, "txt_News");
    // ShowNews takes an alpha above zero as a sign that the ticker still has to be cleared, so the
    // text starts out fully transparent.
    SetAlpha(Txt_News, 0.0f);
    Txt_AutoReplyTip = Find(CMP, "txt_AutoReplyTip");
    Trs_NewsFlicker = FindTransition(CMP, "trs_NewsFlicker");
    Trs_TipReply = FindTransition(CMP, "trs_TipReply");
    const std::string newsIcon = PanelTexts::Text("url_NewMes");
    // Without a configured address both buttons keep the icon they already have.
    if (!newsIcon.empty()) {
        SetIcon(Btn_Bottom, newsIcon);
        SetIcon(Btn_NewInfo, newsIcon);
    }
    if (Btn_Bottom)
        Btn_Bottom->OnClick([this](Component&) {
            if (List_DialogBox && List_DialogBox->scrollPane())
                List_DialogBox->scrollPane()->ScrollBottom(true);
        });
    if (Btn_NewInfo)
        Btn_NewInfo->OnClick([this](Component&) {
            // The chat is moved to its end first and the page turned afterwards, so the player
            // arrives at the newest entry.
            if (List_DialogBox && List_DialogBox->scrollPane())
                List_DialogBox->scrollPane()->ScrollBottom(false);
            ScrollToPage(0, true);
        });

    Controller* autoReply = FindController(Page_Setting, "ctr_AutoResponse");
    // Page 0 of this controller means auto-reply is on and page 1 means it is off, the reverse of
    // what the numbers suggest.
    Select(autoReply, CurData->IsAutoReply ? 0 : 1);
    SetText(Find(Page_Setting, "tip_AutoResponse"), PanelTexts::Text("tx_UIPageSet_tipAutoReply"));
    SetText(Find(Page_Setting, "tip_AutoResponseExplain"), PanelTexts::Text("tx_UIPageSet_tipAutoReplyEx"));
    for (const auto& [name, key] :
         {std::pair{"icon_AutoReplyOn", "url_BtnON"}, std::pair{"icon_AutoReplyOff", "url_BtnOff"}})
        if (const std::string url = PanelTexts::Text(key); !url.empty())
            SetIcon(Find(Page_Setting, name), url);
    if (Component* button = Find(Page_Setting, "btn_AutoReply"))
        button->OnClick([this, autoReply](Component&) {
            // The old page decides both values. From page 0 (on) the flag becomes false and the
            // page 1; from page 1 the flag becomes true and the page 0.
            const int before = Selected(autoReply);
            CurData->IsAutoReply = before != 0;
            Select(autoReply, before == 0 ? 1 : 0);
        });
}

void Panel_GameMain::RefreshChatList() {
    if (List_DialogBox)
        List_DialogBox->SetNumItems(static_cast<int>(DataInstance->CurChatItemInfo.size()));
}

// An index outside the list or an empty entry yields an empty address. The address returned here
// selects the component that SetListChatItemRes later fills.
std::string Panel_GameMain::GetListChatItemRes(int Index) const {
    const auto& rows = DataInstance->CurChatItemInfo;
    if (Index < 0 || static_cast<std::size_t>(Index) >= rows.size() || !rows[static_cast<std::size_t>(Index)])
        return {};
    return rows[static_cast<std::size_t>(Index)]->ResUrl;
}

void Panel_GameMain::SetListChatItemRes(int Index, Component& item) {
    // The row number is stored on the item because ChatBtnClick reads it back to find the entry.
    // It is a position in CurChatItemInfo, not an entry ID.
    item.SetData(Index);
    const auto& rows = DataInstance->CurChatItemInfo;
    if (Index < 0 || static_cast<std::size_t>(Index) >= rows.size())
        return;
    const ItemInfoBase* entry = rows[static_cast<std::size_t>(Index)].get();
    if (!entry)
        return;
    // This has to come before FitRowToText resizes the item, since the first height seen for a
    // component is the one remembered.
    const float minHeight = RowHeight(item);
    switch (entry->CurType) {
        case ItemType::Item_SystemImport:
            if (const auto* row = As<Item_SystemImport>(entry)) {
                Component* text = item.GetChild("txt_SystemImport");
                SetText(text, PanelTexts::SystemImportText(*row));
                FitRowToText(item, text, minHeight);
            }
            break;
        case ItemType::Item_NpcImport:
            if (const auto* row = As<Item_NpcImport>(entry)) {
                Component* icon = item.GetChild("lod_NPCIcon");
                // Both cases are written, icon and empty, because the same item may have shown
                // another entry before. Only an entry marked IsFirst has its portrait and outline.
                SetIcon(icon, row->IsFirst ? row->IconURL : std::string());
                Show(icon, row->IsFirst);
                Show(item.GetChild("img_NpcIconOutline"), row->IsFirst);
                SetIcon(item.GetChild("lod_NPCBar"), row->BarURL);
                Component* text = item.GetChild("txt_NPCImport");
                SetText(text, PanelTexts::Text(row->CurChatInfo));
                auto* open = dynamic_cast<ui::Button*>(item.GetChild("btn_OpenContent"));
                Show(open, row->IsExpandable);
                if (open && row->IsExpandable) {
                    open->OnClick([this](Component& sender) { OnUnfoldContext(sender); });
                    const auto& all = DataInstance->AllChatItemInfo;
                    // The folded state is not kept on the row but read from the entry that follows
                    // it in AllChatItemInfo, where the ID serves as index. For ID 12 it looks at
                    // entry 13: if that one is shown, the button is selected and offers to hide
                    // the content.
                    const std::size_t next = static_cast<std::size_t>(row->ID) + 1;
                    const bool unfolded = next < all.size() && all[next] && all[next]->IsShow;
                    open->SetSelected(unfolded);
                    SetText(open, PanelTexts::Text(unfolded ? "tx_UICommon_HideContent"
                                                            : "tx_UICommon_OpenContent"));
                }
                // The button's height is added only if the row really shows one, so plain messages
                // get no gap below the text.
                FitRowToText(item, text, minHeight, row->IsExpandable && open ? open->height() : 0.0f);
            }
            break;
        case ItemType::Item_TxtContent:
            if (const auto* row = As<Item_TxtContent>(entry)) {
                Component* text = item.GetChild("txt_Content");
                // The content is shown as it stands, while the other message types pass
                // CurChatInfo through PanelTexts first.
                SetText(text, row->CurChatInfo);
                FitRowToText(item, text, minHeight);
            }
            break;
        case ItemType::Item_PlayerImport:
            if (const auto* row = As<Item_PlayerImport>(entry)) {
                Component* icon = item.GetChild("lod_PlayerIcon");
                SetIcon(icon, row->IsFirst ? row->IconURL : std::string());
                Show(icon, row->IsFirst);
                Show(item.GetChild("Img_PlayerIcon"), row->IsFirst);
                SetIcon(item.GetChild("lod_PlayerBar"), row->BarURL);
                Component* text = item.GetChild("txt_PlayerImport");
                SetText(text, PanelTexts::PlayerImportText(PanelTexts::Text(row->CurChatInfo)));
                FitRowToText(item, text, minHeight);
            }
            break;
        case ItemType::Item_PlayerChoose:
            if (const auto* row = As<Item_PlayerChoose>(entry)) {
                // An answer row is itself the button, so the text and the click go on the item and
                // its height is not fitted.
                SetText(&item, PanelTexts::Text(row->CurChatInfo));
                item.OnClick([this](Component& sender) { ChatBtnClick(sender); });
            }
            break;
        default:
            break;
    }
}

// try_emplace stores a height only for a component address not seen before. A row first met at 80
// and later stretched to 188 still answers 80, so it can shrink again when it gets a shorter text.
float Panel_GameMain::RowHeight(const Component& item) {
    const auto [it, added] = rowHeights_.try_emplace(item.ResourceURL(), item.height());
    return it->second;
}

void Panel_GameMain::ChatBtnClick(Component& context) {
    const int index = context.data();
    const auto& rows = DataInstance->CurChatItemInfo;
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size() || !rows[static_cast<std::size_t>(index)])
        return;
    // The list position is turned into the entry's ID here, because the action is looked up by ID
    // and the two can differ.
    DataInstance->InvokeChatItemAction(rows[static_cast<std::size_t>(index)]->ID);
}

void Panel_GameMain::OnUnfoldContext(Component& context) {
    // The sender is the button inside the row, while the row number is stored on the row itself,
    // hence the step to the parent.
    if (Component* row = context.Parent())
        ChatBtnClick(*row);
}

void Panel_GameMain::SetListBottom(bool IsRightNow) {
    if (!List_DialogBox || !List_DialogBox->scrollPane())
        return;
    ui::ScrollPane& pane = *List_DialogBox->scrollPane();
    // With content 2000 high, a view of 800 and a position of 1000, 200 remain below. The limit is
    // 0.35 * 800 = 280, so this counts as near the bottom.
    const float rest = pane.contentHeight() - (pane.viewHeight() + pane.posY());
    const bool nearBottom = rest < kNearBottom * pane.viewHeight();
    // The flag records where the list stood before any scrolling below, in the immediate case too.
    IsBottom = nearBottom;
    if (IsRightNow) {
        pane.ScrollBottom(false);
    } else if (CurrentPage() == 0 && nearBottom) {
        // A player who has scrolled further up or is on another page is not pulled along.
        pane.ScrollDown(kFollowSteps, true);
    }
}

// The button can appear only while IsReceiveNews is set, and is hidden only when that is clear and
// the list is at its very end. In the other cases it stays as it is.
void Panel_GameMain::UpdateBottomButton() {
    if (!Btn_Bottom || !List_DialogBox || !List_DialogBox->scrollPane())
        return;
    const bool bottomMost = List_DialogBox->scrollPane()->IsBottomMost();
    const int count = static_cast<int>(DataInstance->CurChatItemInfo.size());
    if (DataInstance->IsReceiveNews) {
        // A row count equal to LastChatIndex means no entry has been added since that mark, so the
        // button is not brought up.
        if (!bottomMost && !Btn_Bottom->visible() && count != LastChatIndex)
            Show(Btn_Bottom, true);
    } else if (bottomMost) {
        Show(Btn_Bottom, false);
    }
}

void Panel_GameMain::ShowNews() {
    const std::string& news = DataInstance->NewInfo;
    if (!news.empty()) {
        // The system entry is held weakly and may be gone or belong to older news. It is used only
        // if its text equals the current news; otherwise the news is looked up as a text key.
        const auto system = DataInstance->NewInfoSystem.lock();
        const std::string line = system && system->CurChatInfo == news ? PanelTexts::SystemNewsText(*system)
                                                                       : PanelTexts::Text(news);
        SetText(Txt_News, PanelTexts::Text("tx_DataMana_NewInfo") + line);
        // While the button is visible and the flicker runs, repeated calls only rewrite the text
        // and do not restart the animation.
        if (!Visible(Btn_NewInfo) || !Playing(Trs_NewsFlicker)) {
            if (!Playing(Trs_NewsFlicker))
                Play(Trs_NewsFlicker);
            Show(Btn_NewInfo, true);
        }
        return;
    }
    // The alpha test catches a text left visible after the flicker has ended. Once all is cleared,
    // further calls do nothing.
    if (Visible(Btn_NewInfo) || Playing(Trs_NewsFlicker) || (Txt_News && Txt_News->alpha() > 0.0f)) {
        // The transition is stopped before the alpha is set, so that it cannot write its own value
        // over the zero.
        Stop(Trs_NewsFlicker);
        Show(Btn_NewInfo, false);
        SetAlpha(Txt_News, 0.0f);
    }
}
