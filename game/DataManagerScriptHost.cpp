#include "game/DataManagerScriptHost.h"

#include <vector>

#include "core/GameManager.h"
#include "data/CultureTables.h"
#include "data/MultiLanguageCtrl.h"
#include "data/StoryTables.h"
#include "data/TableError.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "game/DataManager.h"
#include "game/SideCommon.h"

namespace {

template <class List>
auto* Entry(const List& list, int index) {
    using Ptr = decltype(list.front().get());
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        return static_cast<Ptr>(nullptr);
    return list[static_cast<std::size_t>(index)].get();
}

template <class Model>
bool HasRow(int id) {
    try {
        return Model::Instance().Get(id) != nullptr;
    } catch (const TableError& e) {
        engine::Log::Debug(std::string("script reference check: ") + e.what());
        return false;
    }
}

const Info_Culture* FindCulture(const PlayerData& d, int id) {
    if (!d.CurCultureInfos)
        return nullptr;
    for (const auto& c : *d.CurCultureInfos) {
        if (c && c->ID == id)
            return c.get();
    }
    return nullptr;
}

}  // namespace

ScriptHost DataManagerScriptHost::Ports() {
    return {*this, *this, *this, *this, dm_.Scene(), *this};
}

PlayerData& DataManagerScriptHost::Data() {
    return *dm_.CurData;
}

bool DataManagerScriptHost::HasRef(RefKind kind, int id) const {
    switch (kind) {
        case RefKind::ChatRow: {
            const ItemInfoBase* row = Entry(dm_.AllChatItemInfo, id);
            return row && row->CurType != ItemType::None;
        }
        case RefKind::Plan:
            return Entry(dm_.AllPlanItemInfo, id) != nullptr;
        case RefKind::Upgrade:
            return Entry(dm_.AllUpgradeItemInfo, id) != nullptr;
        case RefKind::Building:
            return Entry(dm_.AllBuildItemInfo, id) != nullptr;
        case RefKind::Collect:
            return Entry(dm_.AllCollectItemInfo, id) != nullptr;
        case RefKind::Log:
            return Entry(dm_.AllLoggerItemInfo, id) != nullptr;
        case RefKind::Map:
            return Entry(dm_.AllStarMapItemInfo, id) != nullptr;
        case RefKind::Tip:
            return HasRow<TipInfoDBModel>(id);
        case RefKind::StarInfo:
            return HasRow<StarInfoDBModel>(id);
        case RefKind::Achievement:
            return HasRow<AchievementDataDBModel>(id);
        case RefKind::PopUp:
            return HasRow<PopWinDBModel>(id);
        case RefKind::Culture:
            return HasRow<CultureDBModel>(id);
        case RefKind::Tag:
            return HasRow<CultureTagDBModel>(id);
        case RefKind::None:
        case RefKind::Asset:
        case RefKind::Text:
            return true;
    }
    return true;
}

bool DataManagerScriptHost::PlanOwned(int plan) const {
    const Item_Project* p = Entry(dm_.AllPlanItemInfo, plan);
    return p && p->IsOwn;
}

bool DataManagerScriptHost::UpgradeOwned(int upgrade) const {
    const Item_Project* p = Entry(dm_.AllUpgradeItemInfo, upgrade);
    return p && p->IsOwn;
}

bool DataManagerScriptHost::UpgradeActive(int upgrade) const {
    const Item_Project* p = Entry(dm_.AllUpgradeItemInfo, upgrade);
    return p && p->IsActive;
}

bool DataManagerScriptHost::BuildActive(int building) const {
    const ItemInfoBase* r = Entry(dm_.AllBuildItemInfo, building);
    if (const auto* p = dynamic_cast<const Item_Project*>(r))
        return p->IsActive;
    if (const auto* t = dynamic_cast<const Item_Title*>(r))
        return t->IsActive;
    return false;
}

int DataManagerScriptHost::BuildCount(int building) const {
    const Item_Project* p = dm_.BuildProject(building);
    return p ? p->CurCount : 0;
}

int DataManagerScriptHost::BuildNeedValue(int building) const {
    const Item_Project* p = dm_.BuildProject(building);
    return p ? p->NeedValue : 0;
}

bool DataManagerScriptHost::ChatShown(int row) const {
    const ItemInfoBase* r = Entry(dm_.AllChatItemInfo, row);
    return r && r->IsShow;
}

bool DataManagerScriptHost::MapShown(int entry) const {
    const Item_StarMap* m = Entry(dm_.AllStarMapItemInfo, entry);
    return m && m->IsShow;
}

bool DataManagerScriptHost::AchieveUnlocked(int achievement) const {
    return dm_.IsAchieveUnlocked(achievement);
}

CultureView DataManagerScriptHost::Culture(int culture) const {
    const Info_Culture* c = FindCulture(*dm_.CurData, culture);
    if (!c)
        return {};
    return {true, c->IsDead, c->IsAttacking, c->IsUnderAttack};
}

bool DataManagerScriptHost::IsOpenAdv() const {
    // Without a running game manager the switch has its shipped value: on.
    const GameManager* gm = GameManager::Instance();
    return gm ? gm->IsOpenAdv : true;
}

int DataManagerScriptHost::StarIndex() const {
    return dm_.CurStarIndex;
}
double DataManagerScriptHost::Power() const {
    return dm_.CurPower;
}
float DataManagerScriptHost::ValuePower() const {
    return dm_.Value_Power;
}
int DataManagerScriptHost::KillNum() const {
    return dm_.KillNum;
}

double DataManagerScriptHost::SecondsSince(const std::string& since) const {
    const auto t = engine::DateTime::Parse(since);
    return t ? engine::Time().LocalNow().SecondsSince(*t) : 0.0;
}

std::string DataManagerScriptHost::NowText() const {
    return engine::Time().LocalNow().ToText();
}

std::string DataManagerScriptHost::ChatTextKey(int row) const {
    const ItemInfoBase* r = Entry(dm_.AllChatItemInfo, row);
    if (const auto* c = dynamic_cast<const Item_PlayerChoose*>(r))
        return c->CurChatInfo;
    if (const auto* n = dynamic_cast<const Item_NpcImport*>(r))
        return n->CurChatInfo;
    if (const auto* p = dynamic_cast<const Item_PlayerImport*>(r))
        return p->CurChatInfo;
    return {};
}

void DataManagerScriptHost::Missing(const std::string& what) {
    if (missing_.insert(what).second)
        engine::Log::Debug("script step skipped: " + what + " is not available");
}

void DataManagerScriptHost::ShowTip(int tip, bool show) {
    if (dm_.Links.ShowTip)
        dm_.Links.ShowTip(tip, show);
    else
        Missing("ShowTip");
}

void DataManagerScriptHost::ShowPlanItem(int plan, bool show) {
    dm_.ShowPlanItem(plan, show);
}
void DataManagerScriptHost::ShowUpgradeItem(int upgrade, bool show) {
    dm_.ShowUpgradeItem(upgrade, show);
}
void DataManagerScriptHost::ShowBuildItem(int building, bool show) {
    dm_.ShowBuildItem(building, show);
}
void DataManagerScriptHost::ShowChatItem(int row, bool show) {
    dm_.ShowChatItem(row, show);
}

void DataManagerScriptHost::ToggleChatItem(int row) {
    ItemInfoBase* r = Entry(dm_.AllChatItemInfo, row);
    if (!r)
        return;
    r->IsShow = !r->IsShow;
    auto& saved = dm_.CurData->ItemChatInfos;
    if (saved && static_cast<std::size_t>(row) < saved->size())
        (*saved)[static_cast<std::size_t>(row)] = r->IsShow;
    dm_.NeedRefresh_Chat = true;
}

void DataManagerScriptHost::ShowCollectItem(int entry) {
    dm_.ShowCollectItem(entry, true);
}
void DataManagerScriptHost::ShowloggerItem(int entry) {
    dm_.ShowloggerItem(entry, true);
}
void DataManagerScriptHost::ShowStarMap(int entry) {
    dm_.ShowStarMap(entry, true);
}

void DataManagerScriptHost::ShowCulture(int culture, bool show) {
    if (dm_.Links.ShowCulture)
        dm_.Links.ShowCulture(culture, show);
    else
        Missing("ShowCulture");
}

void DataManagerScriptHost::HideAllCultures() {
    std::vector<int> ids;
    for (const auto& c : dm_.CurCulture) {
        if (c)
            ids.push_back(c->ID);
    }
    for (int id : ids) ShowCulture(id, false);
}

void DataManagerScriptHost::AttackStart(int culture) {
    if (dm_.Links.AttackStart)
        dm_.Links.AttackStart(culture);
    else
        Missing("AttackStart");
}

void DataManagerScriptHost::ShowPopEvent(int pop) {
    if (dm_.Links.ShowPopEvent)
        dm_.Links.ShowPopEvent(pop);
    else
        Missing("ShowPopEvent");
}

void DataManagerScriptHost::ShowAchieve(int achievement) {
    dm_.TryShowAchieve(achievement);
}

void DataManagerScriptHost::SetDirty(RefKind kind) {
    switch (kind) {
        case RefKind::Plan:
            dm_.NeedRefresh_Plan = true;
            break;
        case RefKind::Upgrade:
            dm_.NeedRefresh_Upgrade = true;
            break;
        case RefKind::Building:
            dm_.NeedRefresh_Build = true;
            break;
        case RefKind::ChatRow:
            dm_.NeedRefresh_Chat = true;
            break;
        case RefKind::Collect:
            dm_.NeedRefresh_Collect = true;
            break;
        case RefKind::Log:
            dm_.NeedRefresh_Logger = true;
            break;
        default:
            break;
    }
}

void DataManagerScriptHost::ShowStarInfo(int info) {
    dm_.CurData->CurStarInfoIndex = info;
    if (!dm_.OnStarInfoChange)
        return;
    const StarInfo* row = StarInfoDBModel::Instance().Get(info);
    const auto text = row && row->StarInfoString ? Util::ToLanguageText(*row->StarInfoString) : std::nullopt;
    dm_.OnStarInfoChange(text.value_or(std::string()));
}

void DataManagerScriptHost::AddSystemMessage(std::string_view textKey) {
    dm_.AddChatImport(std::string(textKey), ItemType::Item_SystemImport, 0);
}

void DataManagerScriptHost::AddPlayerMessage(std::string_view textKey, int insertIndex) {
    dm_.AddChatImport(std::string(textKey), ItemType::Item_PlayerImport, insertIndex);
}

void DataManagerScriptHost::SetDelayAction(int defaultChoice, int defaultAnswer, int delay) {
    dm_.SetDelayAction(defaultChoice, defaultAnswer, delay);
}

void DataManagerScriptHost::ClearDelayAction() {
    dm_.ClearDelayAction();
}

void DataManagerScriptHost::AddPower(double amount) {
    dm_.CurPower += amount;
    dm_.CurData->AllPower += amount;
}

float DataManagerScriptHost::Rate(int building) const {
    const auto& rates = *dm_.CurRatas;
    return building >= 0 && static_cast<std::size_t>(building) < rates.size()
               ? rates[static_cast<std::size_t>(building)]
               : 0.0f;
}

void DataManagerScriptHost::SetRate(int building, float rate) {
    auto& rates = *dm_.CurRatas;
    if (building < 0 || static_cast<std::size_t>(building) >= rates.size())
        return;
    rates[static_cast<std::size_t>(building)] = rate;
    if (ListPanel* panel = dm_.CurPanel())
        panel->RefreshBuildList();
}

void DataManagerScriptHost::SetLiveBoost(float boost) {
    dm_.ClickMultiple = boost;
}
void DataManagerScriptHost::SnapshotPower() {
    dm_.Value_Power = static_cast<float>(dm_.CurPower);
}
void DataManagerScriptHost::AddKillNum() {
    ++dm_.KillNum;
}
void DataManagerScriptHost::SetEndCredit(int index) {
    dm_.CurEndCreditIndex = index;
}

void DataManagerScriptHost::FillBuilding(int building) {
    Item_Project* p = dm_.BuildProject(building);
    if (!p)
        return;
    p->CurCount = p->CurMaxNum;
    auto& counts = dm_.CurData->CurBuildCounts;
    if (counts && static_cast<std::size_t>(building) < counts->size())
        (*counts)[static_cast<std::size_t>(building)] = p->CurMaxNum;
    if (ListPanel* panel = dm_.CurPanel())
        panel->RefreshBuildList();
}

void DataManagerScriptHost::ShowAdvMul() {
    dm_.ShowAdvMul();
}
void DataManagerScriptHost::RobotSelfDestruct() {
    dm_.RobotSelfDestruct();
}
void DataManagerScriptHost::SaveRevertData() {
    dm_.SaveRevertData();
}

void DataManagerScriptHost::Track(std::string_view event, std::string_view property, std::string_view value) {
    if (dm_.Links.TrackEvent)
        dm_.Links.TrackEvent(std::string(event), {{std::string(property), std::string(value)}});
    else
        Missing("analytics");
}

void DataManagerScriptHost::UpLoadChoiceEvent(bool isReaping) {
    dm_.UpLoadChoiceEvent(isReaping);
}

void DataManagerScriptHost::SceneEnd(std::string_view score) {
    if (!dm_.Links.TrackEvent) {
        Missing("analytics");
        return;
    }
    const PlayerData& d = *dm_.CurData;
    const long long costTime = static_cast<long long>(SecondsSince(d.RoundStartTime));
    dm_.Links.TrackEvent("lumaro_game_scenemap",
                         {{"sceneid", Side::SceneId(d)},
                          {"sceneresult", "结束"},
                          {"score", std::string(score)},
                          {"costtime", std::to_string(costTime)}});
}

void DataManagerScriptHost::PushInfo(int type, int seconds) {
    if (GameManager* gm = GameManager::Instance())
        gm->PushInfo(type, seconds);
    else
        Missing("GameManager");
}

void DataManagerScriptHost::PlayMusic(int track) {
    if (dm_.Links.PlayMusic)
        dm_.Links.PlayMusic(track);
    else
        Missing("PlayMusic");
}

void DataManagerScriptHost::InvokeHook(HookId hook, bool flag) {
    auto call = [this](const auto& fn, const char* name, auto... args) {
        if (fn)
            fn(args...);
        else
            Missing(name);
    };
    switch (hook) {
        case HookId::OnBtnShake:
            return call(dm_.OnBtnShake, "OnBtnShake");
        case HookId::OnBtnPop:
            return call(dm_.OnBtnPop, "OnBtnPop");
        case HookId::OnBtnTip:
            return call(dm_.OnBtnTip, "OnBtnTip");
        case HookId::OnBtnFlick:
            return call(dm_.OnBtnFlick, "OnBtnFlick", flag);
        case HookId::OnSwitchBuild:
            return call(dm_.OnSwitchBuild, "OnSwitchBuild");
        case HookId::OnTipSlide:
            return call(dm_.OnTipSlide, "OnTipSlide");
        case HookId::OnCGPlay:
            return call(dm_.OnCGPlay, "OnCGPlay");
        case HookId::OnCloseDeterBtn:
            return call(dm_.OnCloseDeterBtn, "OnCloseDeterBtn", flag);
        case HookId::OnAdvBtnOpen:
            return call(dm_.OnAdvBtnOpen, "OnAdvBtnOpen", flag);
        case HookId::OnAdvMulOpen:
            return call(dm_.OnAdvMulOpen, "OnAdvMulOpen", flag);
        case HookId::OnAdvRTOpen:
            return call(dm_.OnAdvRTOpen, "OnAdvRTOpen", flag);
        case HookId::OnCloseDeterWin:
            return call(dm_.OnCloseDeterWin, "OnCloseDeterWin");
    }
}

void DataManagerScriptHost::RebuildPages(int pages, bool atOnce) {
    if (ListPanel* panel = dm_.CurPanel())
        panel->RefreshPageList(pages, atOnce);
}

void DataManagerScriptHost::ShowUnlockPrompt(bool withWindow) {
    if (dm_.OnShowUnlockBtn)
        dm_.OnShowUnlockBtn(true, false);
    if (withWindow && dm_.OnShowUnlockWin)
        dm_.OnShowUnlockWin(true);
}
