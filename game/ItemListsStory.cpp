/*
 * Builds and updates the story side of the game: chat, collections, logs and the star map. Each
 * init pairs a table row with its saved flags and one record at the same index, and a Show call
 * changes both the record and the save. Chat, collections and logs then wait for their Updata call
 * to sync the visible list, whereas the star map redraws its panel at once. Chat also merges
 * run-time messages with table rows in one visible list, using IsInCur on each record to tell what
 * is already there, and picks the text for the news ticker.
 */
#include <string>

#include "data/StoryTables.h"
#include "engine/base/Log.h"
#include "game/DataManager.h"
#include "game/ItemListSync.h"

using ItemLists::At;
using ItemLists::Flags;
using ItemLists::Localise;
using ItemLists::Order;
using ItemLists::RowCount;
using ItemLists::Text;

namespace {

constexpr std::size_t kBadgeChat = 0, kBadgeCollect = 3, kBadgeLog = 4, kBadgeStarMap = 6;
constexpr const char* kNewChoiceKey = "tx_DataMana_NewChoice";

// Covers the kinds a chat table row may have. Any other, Item_SystemImport among them, gives null,
// and InitAllChatItem then puts a placeholder in the slot.
std::shared_ptr<ItemInfoBase> NewChatRecord(ItemType type) {
    switch (type) {
        case ItemType::Item_LineFeed:
            return std::make_shared<Item_LineFeed>();
        case ItemType::Item_TxtContent:
            return std::make_shared<Item_TxtContent>();
        case ItemType::Item_PlayerChoose:
            return std::make_shared<Item_PlayerChoose>();
        case ItemType::Item_NpcImport:
            return std::make_shared<Item_NpcImport>();
        case ItemType::Item_PlayerImport:
            return std::make_shared<Item_PlayerImport>();
        default:
            return nullptr;
    }
}

// The fields of one chat row kind; the record's kind is the row's.
void FillChatRecord(ItemInfoBase& record, const ChatItemData& row) {
    const std::string iconIfFirst = row.IsFirst ? Text(row.IconURL) : std::string();
    switch (record.CurType) {
        case ItemType::Item_TxtContent:
            // This is the one kind whose text is localised on loading. The others take theirs
            // through Text, so RefreshChatItemTextInfo has to redo this kind only.
            static_cast<Item_TxtContent&>(record).CurChatInfo = Localise(row.CurChatInfo);
            break;
        case ItemType::Item_PlayerChoose:
            static_cast<Item_PlayerChoose&>(record).CurChatInfo = Text(row.CurChatInfo);
            break;
        case ItemType::Item_NpcImport: {
            auto& r = static_cast<Item_NpcImport&>(record);
            r.IsFirst = row.IsFirst;
            r.IconURL = iconIfFirst;
            r.BarURL = Text(row.BarURL);
            r.CurChatInfo = Text(row.CurChatInfo);
            r.IsExpandable = row.IsExpandable;
            break;
        }
        case ItemType::Item_PlayerImport: {
            auto& r = static_cast<Item_PlayerImport&>(record);
            r.IsFirst = row.IsFirst;
            r.IconURL = iconIfFirst;
            r.BarURL = Text(row.BarURL);
            r.CurChatInfo = Text(row.CurChatInfo);
            break;
        }
        default:
            break;
    }
}

// The text key a chat row gives the news ticker.
std::string NewsOf(const ItemInfoBase& record) {
    // An empty result means the row is no news, and RefreshCurChatItem then leaves NewInfo alone.
    // A choice gives a fixed key rather than its own text.
    switch (record.CurType) {
        case ItemType::Item_PlayerChoose:
            return kNewChoiceKey;
        case ItemType::Item_NpcImport:
            return static_cast<const Item_NpcImport&>(record).CurChatInfo;
        case ItemType::Item_SystemImport:
            return static_cast<const Item_SystemImport&>(record).CurChatInfo;
        default:
            return std::string();
    }
}

// Run-time messages not yet in the visible list go in by ID; true when any did.
template <class Message>
bool InsertMessages(const SharedList<std::shared_ptr<Message>>& messages,
                    std::vector<std::shared_ptr<ItemInfoBase>>& visible, bool news, std::string& newInfo,
                    std::weak_ptr<const Item_SystemImport>& newInfoSystem) {
    bool changed = false;
    if (!messages)
        return false;
    // A message whose IsInCur is set is passed over, so calling this again inserts nothing twice
    // and returns false.
    for (const auto& message : *messages) {
        if (!message || message->IsInCur)
            continue;
        ItemLists::Insert(visible, message, Order::ById);
        message->IsInCur = true;
        changed = true;
        // Each new system message overwrites the last, so with three of them the third becomes the
        // news. The weak pointer does not keep the message alive once its list lets go of it.
        if (news && message->CurType == ItemType::Item_SystemImport) {
            newInfo = NewsOf(*message);
            newInfoSystem = std::dynamic_pointer_cast<const Item_SystemImport>(message);
        }
    }
    return changed;
}

template <class Message>
void ClearInCur(const SharedList<std::shared_ptr<Message>>& messages) {
    if (!messages)
        return;
    for (const auto& message : *messages) {
        if (message)
            message->IsInCur = false;
    }
}

}  // namespace

// ---- Chat ----

void DataManager::InitAllChatItem(bool isRst) {
    const auto& model = ChatItemDataDBModel::Instance();
    const std::size_t rows = model.GetList().size();
    // Read before Extend, which would hide how many rows the save knew. With 100 saved and 120 in
    // the table, rows 100 to 119 start from the table's IsShow and the first 100 keep their saved
    // state.
    std::size_t known = CurData->ItemChatInfos ? CurData->ItemChatInfos->size() : 0;
    ItemLists::Extend(CurData->ItemChatInfos, rows, false);
    std::vector<bool>& saved = *CurData->ItemChatInfos;
    if (!isRst)
        AllChatItemInfo.clear();
    AllChatItemInfo.resize(rows);
    std::size_t badRows = 0, firstBad = 0;
    for (std::size_t i = 0; i < rows; ++i) {
        const ChatItemData* row = model.Get(static_cast<int>(i));
        if (row && i >= known)
            saved[i] = row->IsShow;
        const ItemType type = row ? ItemLists::TypeFromName(row->CurType) : ItemType::None;
        std::shared_ptr<ItemInfoBase> record;
        if (type != ItemType::None) {
            record = AllChatItemInfo[i];
            // A row that changed kind needs a new object, since FillChatRecord casts by CurType.
            if (!record || record->CurType != type)
                record = NewChatRecord(type);
        }
        // A record here implies a row, because a missing row has type None; that is why row can be
        // dereferenced.
        if (record) {
            FillChatRecord(*record, *row);
        } else {
            // A placeholder keeps every later row at its ID; it never enters
            // the visible list and its saved flag stays as it was.
            if (badRows++ == 0)
                firstBad = i;
            record = std::make_shared<ItemInfoBase>();
        }
        record->ID = static_cast<int32_t>(i);
        record->NextID = row ? row->NextID : 0;
        record->ResUrl = row ? Text(row->ResURL) : std::string();
        // Text rows start hidden at each load, in the save as well, until something shows them
        // again.
        if (record->CurType == ItemType::Item_TxtContent)
            saved[i] = false;
        record->IsShow = saved[i];
        record->IsInCur = false;
        AllChatItemInfo[i] = std::move(record);
    }
    if (badRows > 0)
        engine::Log::Error("ChatItemData.data: " + std::to_string(badRows) +
                           " rows have no chat kind in CurType (first: row " + std::to_string(firstBad) +
                           "); they are never shown");
    ClearInCur(CurData->AddPlayerItems);
    ClearInCur(CurData->AddSystemItems);
    if (CurData->OutLineEarningInfo)
        CurData->OutLineEarningInfo->IsInCur = false;
    // Runs as a pass of its own because ShowChatItem looks up AllChatItemInfo and may run an
    // effect, so all records must be in place. It repeats the show step, badge and effect
    // included, for visible choices whose text contains "3.".
    for (std::size_t i = 0; i < rows; ++i) {
        const ItemInfoBase& record = *AllChatItemInfo[i];
        if (record.IsShow && record.CurType == ItemType::Item_PlayerChoose &&
            static_cast<const Item_PlayerChoose&>(record).CurChatInfo.find("3.") != std::string::npos) {
            ShowChatItem(static_cast<int>(i), true);
        }
    }
    RefreshCurChatItem();
}

void DataManager::RefreshCurChatItem() {
    ListPanel* panel = CurPanel();
    auto redraw = [panel] {
        if (panel) {
            panel->RefreshChatList();
            panel->SetListBottom(false);
        }
    };
    bool changed = false;
    for (const auto& record : AllChatItemInfo) {
        if (record->CurType == ItemType::None)
            continue;
        // IsShow is the wanted state and IsInCur the present one, so only a difference between
        // them changes the list; a second call without new changes does nothing here.
        if (record->IsShow && !record->IsInCur) {
            ItemLists::Insert(CurChatItemInfo, record, Order::ById);
            record->IsInCur = true;
            changed = true;
            if (IsReceiveNews) {
                std::string news = NewsOf(*record);
                // If several rows appear in one pass, the last with news wins. For a choice or an
                // NPC line the cast gives null, which drops the link to an earlier system message.
                if (!news.empty()) {
                    NewInfo = std::move(news);
                    NewInfoSystem = std::dynamic_pointer_cast<const Item_SystemImport>(record);
                }
            }
        } else if (!record->IsShow && record->IsInCur) {
            ItemLists::Remove(CurChatItemInfo, record);
            record->IsInCur = false;
            changed = true;
        }
    }
    if (changed)
        redraw();
    // Player messages pass false for news, so adding them leaves the ticker text alone.
    if (InsertMessages(CurData->AddPlayerItems, CurChatItemInfo, false, NewInfo, NewInfoSystem))
        redraw();
    // System messages come after the table rows and so override news from a row of the same pass.
    if (InsertMessages(CurData->AddSystemItems, CurChatItemInfo, IsReceiveNews, NewInfo, NewInfoSystem))
        redraw();
    if (const auto& info = CurData->OutLineEarningInfo; info && info->IsShow) {
        if (!info->IsInCur) {
            // Goes to the end of the list instead of into ID order.
            CurChatItemInfo.push_back(info);
            info->IsInCur = true;
        }
        // Showing is a one-time request: IsShow drops here, so the next refresh neither adds nor
        // redraws this entry unless it is set again.
        info->IsShow = false;
        redraw();
    }
    NeedRefresh_Chat = false;
}

void DataManager::UpdataChatItemInfo() {
    // With news switched off, a leftover text is dropped on each call, even if no refresh is
    // pending.
    if (!IsReceiveNews && !NewInfo.empty())
        NewInfo.clear();
    if (!NeedRefresh_Chat)
        return;
    // InitAllChatItem must have run, since it provides the saved list. The copy lets the save
    // follow IsShow whichever way it was set.
    std::vector<bool>& saved = *CurData->ItemChatInfos;
    for (std::size_t i = 0; i < AllChatItemInfo.size() && i < saved.size(); ++i)
        saved[i] = AllChatItemInfo[i]->IsShow;
    RefreshCurChatItem();
}

void DataManager::ShowChatItem(int index, bool Show) {
    ItemInfoBase* record = At(AllChatItemInfo, index, "ShowChatItem");
    if (!record)
        return;
    if (record->CurType == ItemType::None) {
        engine::Log::Debug("ShowChatItem: row " + std::to_string(index) + " is no chat row");
        return;
    }
    // Record and save change at once, the visible list only at the next UpdataChatItemInfo.
    record->IsShow = Show;
    (*CurData->ItemChatInfos)[static_cast<std::size_t>(index)] = Show;
    if (Show) {
        // Stored before the effect runs, so an effect that reads CurChatIndex finds this row.
        CurData->CurChatIndex = index;
        if (const auto effect = ChatItemEffects.find(index);
            effect != ChatItemEffects.end() && effect->second)
            effect->second();
        ItemLists::SetBadge(CurData->ListNews, kBadgeChat);
    }
    CheckRestartMultiple(index);
    NeedRefresh_Chat = true;
}

void DataManager::RefreshChatItemTextInfo() {
    for (const auto& record : AllChatItemInfo) {
        if (record->CurType != ItemType::Item_TxtContent)
            continue;
        if (const auto* row = ChatItemDataDBModel::Instance().Get(record->ID))
            static_cast<Item_TxtContent&>(*record).CurChatInfo = Localise(row->CurChatInfo);
    }
}

void DataManager::ResetChatItem() {
    ChatList.Reset(CurPanel());
}

void DataManager::SetChat() {
    ChatList.Reload();
}

// ---- Collections ----

void DataManager::InitAllCollectItem(bool isRst) {
    const auto& model = CollectItemDataDBModel::Instance();
    const std::size_t rows = model.GetList().size();
    ItemLists::Extend(CurData->ItemCollectInfos, rows, Boolen{});
    if (!isRst)
        AllCollectItemInfo.clear();
    for (std::size_t i = 0; i < rows; ++i) {
        const CollectItemData* row = model.Get(static_cast<int>(i));
        // A collection has two slots, shown and active, and a row new to the save fills both from
        // IsShow in the table.
        if ((*CurData->ItemCollectInfos)[i].BoolenValue.empty())
            (*CurData->ItemCollectInfos)[i].BoolenValue = {row && row->IsShow, row && row->IsShow};
        if (i >= AllCollectItemInfo.size())
            AllCollectItemInfo.push_back(std::make_shared<Item_Collect>());
        Item_Collect& c = *AllCollectItemInfo[i];
        c.ID = static_cast<int32_t>(i);
        if (row) {
            c.ResUrl = Text(row->ResURL);
            c.IconURL = Text(row->IconURL);
            c.Title = Localise(row->Title);
            c.ProjectLabel = Localise(row->ProjectLabel);
            c.ProjectContent = Localise(row->ProjectContent);
        }
        std::vector<bool>& f = Flags(CurData->ItemCollectInfos, i, 2);
        // Entry 9 follows the record's own flag rather than its saved pair.
        if (i == 9)
            f[0] = f[1] = CurData->IsNewYearChildCollected;
        c.IsShow = f[0];
        c.IsActive = f[1];
        c.IsInCur = false;
    }
    RefreshCurCollectItem();
}

void DataManager::RefreshCurCollectItem() {
    CollectList.Sync(CurPanel());
    AfterCollectAppend();
    NeedRefresh_Collect = false;
}

void DataManager::UpdataCollectItemInfo() {
    if (!NeedRefresh_Collect)
        return;
    for (std::size_t i = 0; i < AllCollectItemInfo.size(); ++i) {
        Item_Collect& c = *AllCollectItemInfo[i];
        // Activity alone decides what is shown; both slots then hold the same value in the save.
        c.IsShow = c.IsActive;
        std::vector<bool>& f = Flags(CurData->ItemCollectInfos, i, 2);
        f[0] = c.IsActive;
        f[1] = c.IsActive;
    }
    // Called on this path but not from InitAllCollectItem, which goes straight to
    // RefreshCurCollectItem; AfterCollectAppend runs for both.
    BeforeCollectAppend();
    RefreshCurCollectItem();
}

void DataManager::ShowCollectItem(int index, bool show) {
    Item_Collect* c = At(AllCollectItemInfo, index, "ShowCollectItem");
    if (!c)
        return;
    c->IsActive = show;
    // Only slot 1 changes now. Slot 0 follows in UpdataCollectItemInfo, so between the two calls
    // the save can hold shown false and active true.
    Flags(CurData->ItemCollectInfos, static_cast<std::size_t>(index), 2)[1] = show;
    if (show) {
        ItemLists::SetBadge(CurData->ListNews, kBadgeCollect);
        CollectShown(index);
    }
    NeedRefresh_Collect = true;
}

void DataManager::RefreshCollectItemTextInfo() {
    for (const auto& c : AllCollectItemInfo) {
        if (const auto* row = CollectItemDataDBModel::Instance().Get(c->ID)) {
            c->Title = Localise(row->Title);
            c->ProjectLabel = Localise(row->ProjectLabel);
            c->ProjectContent = Localise(row->ProjectContent);
        }
    }
}

void DataManager::ResetCollectList() {
    CollectList.Reset(CurPanel());
}

void DataManager::SetCollect() {
    CollectList.Reload();
}

// ---- Logs ----

void DataManager::InitAllLoggerItem(bool isRst) {
    const auto& model = LogItemDataDBModel::Instance();
    const std::size_t rows = model.GetList().size();
    ItemLists::Extend(CurData->ItemLoggerInfos, rows, Boolen{});
    // Taken before Extend for the same reason as in the chat: only rows beyond this count get a
    // default.
    const std::size_t knownUnlocks = CurData->LoggerUnlockInfo ? CurData->LoggerUnlockInfo->size() : 0;
    ItemLists::Extend(CurData->LoggerUnlockInfo, rows, false);
    if (!isRst)
        AllLoggerItemInfo.clear();
    for (std::size_t i = 0; i < rows; ++i) {
        const LogItemData* row = model.Get(static_cast<int>(i));
        if ((*CurData->ItemLoggerInfos)[i].BoolenValue.empty())
            (*CurData->ItemLoggerInfos)[i].BoolenValue = {row && row->IsShow, row && row->IsShow};
        const std::vector<bool>& f = Flags(CurData->ItemLoggerInfos, i, 2);
        // A row without a saved unlock state counts as unlocked if the table says so or if it is
        // already shown. A log shown in the save with IsUnlock false in the table thus comes out
        // unlocked. The flags above must be filled first, as f[0] is read here.
        if (i >= knownUnlocks)
            (*CurData->LoggerUnlockInfo)[i] = (row && row->IsUnlock) || f[0];
        if (i >= AllLoggerItemInfo.size())
            AllLoggerItemInfo.push_back(std::make_shared<Item_Logger>());
        Item_Logger& l = *AllLoggerItemInfo[i];
        l.ID = static_cast<int32_t>(i);
        if (row) {
            l.ResUrl = Text(row->ResURL);
            l.Title = Localise(row->Title);
            l.ProjectContent = Localise(row->ProjectContent);
        }
        l.IsShow = f[0];
        l.IsActive = f[1];
        l.IsUnlock = (*CurData->LoggerUnlockInfo)[i];
        l.IsInCur = false;
    }
    RefreshCurLoggerItem();
}

void DataManager::RefreshCurLoggerItem() {
    LoggerList.Refresh(CurPanel());
}

void DataManager::UpdataCLoggerItemInfo() {
    if (!NeedRefresh_Logger)
        return;
    for (std::size_t i = 0; i < AllLoggerItemInfo.size(); ++i) {
        Item_Logger& l = *AllLoggerItemInfo[i];
        // Shown follows active as in the collections; IsUnlock and its saved list are not touched.
        l.IsShow = l.IsActive;
        std::vector<bool>& f = Flags(CurData->ItemLoggerInfos, i, 2);
        f[0] = l.IsActive;
        f[1] = l.IsActive;
    }
    RefreshCurLoggerItem();
}

void DataManager::ShowloggerItem(int index, bool show) {
    Item_Logger* l = At(AllLoggerItemInfo, index, "ShowloggerItem");
    if (!l)
        return;
    l->IsActive = show;
    Flags(CurData->ItemLoggerInfos, static_cast<std::size_t>(index), 2)[1] = show;
    if (show) {
        ItemLists::SetBadge(CurData->ListNews, kBadgeLog);
        LoggerShown(index);
    }
    NeedRefresh_Logger = true;
}

void DataManager::RefreshLoggerItemTextInfo() {
    for (const auto& l : AllLoggerItemInfo) {
        if (const auto* row = LogItemDataDBModel::Instance().Get(l->ID)) {
            l->Title = Localise(row->Title);
            l->ProjectContent = Localise(row->ProjectContent);
        }
    }
}

void DataManager::ResetLoggerList() {
    LoggerList.Reset(CurPanel());
}

void DataManager::SetLogger() {
    LoggerList.Reload();
}

// ---- Star map ----

void DataManager::InitAllStarMap(bool isRst) {
    const auto& model = StarMapDBModel::Instance();
    const std::size_t rows = model.GetList().size();
    // This init ends without a refresh, unlike the other lists. Shown state and completion time
    // come straight from the save, and ResetStarMap redraws the panel itself.
    ItemLists::Extend(CurData->ItemStarMapInfos, rows, false);
    ItemLists::Extend(CurData->ItemStarMapUnlockedTime, rows, std::string());
    if (!isRst)
        AllStarMapItemInfo.clear();
    for (std::size_t i = 0; i < rows; ++i) {
        const StarMap* row = model.Get(static_cast<int>(i));
        if (i >= AllStarMapItemInfo.size())
            AllStarMapItemInfo.push_back(std::make_shared<Item_StarMap>());
        Item_StarMap& s = *AllStarMapItemInfo[i];
        s.ID = static_cast<int32_t>(i);
        if (row) {
            s.ResUrl = Text(row->IconURL);
            s.Title = Text(row->Title);
            s.LogOut = Text(row->LogOut);
        }
        s.CompleteTime = (*CurData->ItemStarMapUnlockedTime)[i];
        s.IsShow = (*CurData->ItemStarMapInfos)[i];
        s.IsInCur = false;
    }
}

void DataManager::ShowStarMap(int index, bool show) {
    Item_StarMap* s = At(AllStarMapItemInfo, index, "ShowStarMap");
    if (!s)
        return;
    // No active flag or pending refresh is involved: IsShow is set directly and an open panel is
    // redrawn before returning.
    s->IsShow = show;
    (*CurData->ItemStarMapInfos)[static_cast<std::size_t>(index)] = show;
    // Runs for hiding too, after record and save already hold the new state.
    StarMapShown(index, show);
    if (show)
        ItemLists::SetBadge(CurData->ListNews, kBadgeStarMap);
    if (CurPanel())
        CurPanel()->RefreshStarMap();
}

void DataManager::ResetStarMap() {
    // Passing true keeps the record objects and reads their fields again; SetStarMap drops them
    // and makes new ones.
    InitAllStarMap(true);
    if (CurPanel())
        CurPanel()->RefreshStarMap();
}

void DataManager::SetStarMap() {
    AllStarMapItemInfo.clear();
    InitAllStarMap(false);
}
