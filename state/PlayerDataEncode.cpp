/*
 * Writes a PlayerData as compact JSON by appending to one string. EncodePlayerData puts a
 * byte-order mark first and AppendMembers then emits the whole object, calling a helper per nested
 * record or list. Helpers add text only at the end of the buffer, so call order is output order.
 * Keys and their order mirror the decoder's tables: a key spelled differently would be skipped on
 * reading, and a different order would only make lookups slower. Apart from three members that may
 * be null, the shared pointers in the data must be set, because they are dereferenced directly.
 */
#include "state/JsonWriter.h"
#include "state/PlayerDataJson.h"

using namespace savejson;

namespace {

// Writes the brackets and commas and leaves the text of an entry to element, which receives the
// same buffer. The callback must append exactly one JSON value and no separator.
template <class T, class Fn>
void AppendList(std::string& out, const std::vector<T>& list, Fn&& element) {
    out += '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The comma goes before every entry but the first, so none trails at the end: three
        // entries give [a,b,c], one gives [a], and an empty list gives [].
        if (i != 0)
            out += ',';
        element(out, list[i]);
    }
    out += ']';
}

// Follows the same bracket and comma rules as AppendList. Reading a const std::vector<bool> by
// index yields a bool value and not a reference into the list.
void AppendBools(std::string& out, const std::vector<bool>& list) {
    out += '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i != 0)
            out += ',';
        AppendBool(out, list[i]);
    }
    out += ']';
}

void AppendInts(std::string& out, const std::vector<int32_t>& list) {
    AppendList(out, list, [](std::string& o, int32_t v) { AppendInt(o, v); });
}

void AppendFloats(std::string& out, const std::vector<float>& list) {
    AppendList(out, list, [](std::string& o, float v) { AppendFloat(o, v); });
}

void AppendStrings(std::string& out, const std::vector<std::string>& list) {
    AppendList(out, list, [](std::string& o, const std::string& v) { AppendString(o, v); });
}

// Each inner list is wrapped in an object with a single key, so an entry whose list is empty still
// appears as {"BoolenValue":[]} and the number of entries survives a round trip.
void AppendBoolens(std::string& out, const std::vector<Boolen>& list) {
    AppendList(out, list, [](std::string& o, const Boolen& b) {
        o += "{\"BoolenValue\":";
        AppendBools(o, b.BoolenValue);
        o += '}';
    });
}

// The pattern used by all the record writers: the first key carries the opening brace, later keys
// carry a leading comma. Putting a new member in front means moving the brace as well.
void AppendVector(std::string& out, const Vector3f& v) {
    out += "{\"x\":";
    AppendFloat(out, v.x);
    out += ",\"y\":";
    AppendFloat(out, v.y);
    out += ",\"z\":";
    AppendFloat(out, v.z);
    out += '}';
}

// The key order matches kCombatFields, with the two vectors written as nested objects.
void AppendCombat(std::string& out, const CombatData& c) {
    out += "{\"IsDefault\":";
    AppendBool(out, c.IsDefault);
    out += ",\"CurScale\":";
    AppendVector(out, c.CurScale);
    out += ",\"CurPos\":";
    AppendVector(out, c.CurPos);
    out += ",\"CurActive\":";
    AppendBool(out, c.CurActive);
    out += ",\"WeaponState\":";
    AppendBools(out, c.WeaponState);
    out += ",\"WeaponBlood\":";
    AppendFloats(out, c.WeaponBlood);
    out += '}';
}

// Needs a non-null list holding non-null entries. The decoder provides both, but data built in
// code has to do so itself.
void AppendCombats(std::string& out, const CombatList& list) {
    AppendList(out, *list, [](std::string& o, const std::shared_ptr<CombatData>& c) { AppendCombat(o, *c); });
}

// Leaves the object open on purpose. The caller must go on with members that start with a comma
// and then add the closing brace; on its own the output is not valid JSON.
void AppendItemBase(std::string& out, const ItemInfoBase& item) {
    out += "{\"ID\":";
    AppendInt(out, item.ID);
    out += ",\"NextID\":";
    AppendInt(out, item.NextID);
    out += ",\"CurType\":";
    // The enumeration is stored as its number, which the decoder casts back. Renumbering the
    // enumerators would change the meaning of saves already written.
    AppendInt(out, static_cast<int32_t>(item.CurType));
    out += ",\"ResUrl\":";
    AppendString(out, item.ResUrl);
    out += ",\"IsShow\":";
    AppendBool(out, item.IsShow);
    out += ",\"IsInCur\":";
    AppendBool(out, item.IsInCur);
}

// Continues the object that AppendItemBase opened, which is why even its first own key begins with
// a comma.
void AppendSystemItem(std::string& out, const Item_SystemImport& item) {
    AppendItemBase(out, item);
    out += ",\"CurChatInfo\":";
    AppendString(out, item.CurChatInfo);
    out += ",\"Earing\":";
    // The decoder reads this member with Long and not Int, so do not narrow it to 32 bits on the
    // way out.
    AppendInt(out, item.Earing);
    out += ",\"Culture\":";
    AppendString(out, item.Culture);
    out += ",\"Tag\":";
    AppendString(out, item.Tag);
    out += ",\"TagInfo\":";
    AppendString(out, item.TagInfo);
    out += ",\"Obit\":";
    AppendString(out, item.Obit);
    out += '}';
}

// CurChatInfo comes third here but first in the system item, in line with the separate decoder
// tables for the two types.
void AppendPlayerItem(std::string& out, const Item_PlayerImport& item) {
    AppendItemBase(out, item);
    out += ",\"IconURL\":";
    AppendString(out, item.IconURL);
    out += ",\"BarURL\":";
    AppendString(out, item.BarURL);
    out += ",\"CurChatInfo\":";
    AppendString(out, item.CurChatInfo);
    out += ",\"IsFirst\":";
    AppendBool(out, item.IsFirst);
    out += '}';
}

// Takes the buffer and a const reference, the shape AppendList expects of a callback, so
// AppendCulture can pass it without a lambda.
void AppendTag(std::string& out, const Info_Tag& tag) {
    out += "{\"ID\":";
    AppendInt(out, tag.ID);
    out += ",\"Title\":";
    AppendString(out, tag.Title);
    out += ",\"ThreatIndex\":";
    AppendInt(out, tag.ThreatIndex);
    out += ",\"AttackIndex\":";
    AppendInt(out, tag.AttackIndex);
    out += ",\"Info\":";
    AppendString(out, tag.Info);
    out += '}';
}

// Writes the members in the order of kCultureFields. The Time_ members go out as integers and the
// Timer_ members as strings, and the decoder picks its read call accordingly.
void AppendCulture(std::string& out, const Info_Culture& c) {
    out += "{\"ID\":";
    AppendInt(out, c.ID);
    out += ",\"Name\":";
    AppendString(out, c.Name);
    out += ",\"IconURL\":";
    AppendString(out, c.IconURL);
    out += ",\"IsShow\":";
    AppendBool(out, c.IsShow);
    out += ",\"IsInCur\":";
    AppendBool(out, c.IsInCur);
    out += ",\"IsDead\":";
    AppendBool(out, c.IsDead);
    out += ",\"IsAttacking\":";
    AppendBool(out, c.IsAttacking);
    out += ",\"IsUnderAttack\":";
    AppendBool(out, c.IsUnderAttack);
    out += ",\"IsBuffer\":";
    AppendBool(out, c.IsBuffer);
    out += ",\"Time_Attack\":";
    AppendInt(out, c.Time_Attack);
    out += ",\"ETA_Attack\":";
    AppendInt(out, c.ETA_Attack);
    out += ",\"Time_UnderAttack\":";
    AppendInt(out, c.Time_UnderAttack);
    out += ",\"Timer_Attack\":";
    AppendString(out, c.Timer_Attack);
    out += ",\"Timer_UnderAttack\":";
    AppendString(out, c.Timer_UnderAttack);
    out += ",\"MaxUnderAttack\":";
    AppendInt(out, c.MaxUnderAttack);
    out += ",\"UnderAttackNum\":";
    AppendInt(out, c.UnderAttackNum);
    out += ",\"AttackCost\":";
    AppendInt(out, c.AttackCost);
    out += ",\"AttackCostArray\":";
    AppendInts(out, c.AttackCostArray);
    out += ",\"CurThreatIndex\":";
    AppendInt(out, c.CurThreatIndex);
    out += ",\"CurAttackIndex\":";
    AppendInt(out, c.CurAttackIndex);
    out += ",\"Obit\":";
    AppendString(out, c.Obit);
    out += ",\"CurTags\":";
    // Tags are stored by value, so there is no pointer to follow here, unlike the lists of items
    // and cultures in AppendMembers.
    AppendList(out, c.CurTags, AppendTag);
    out += '}';
}

// Called with the dereferenced CurInfoAttacker, so a null check would have to happen in the
// caller.
void AppendAvanger(std::string& out, const AvangerNum& a) {
    out += "{\"OpenNum_A0\":";
    AppendInt(out, a.OpenNum_A0);
    out += ",\"OpenNum_A1\":";
    AppendInt(out, a.OpenNum_A1);
    out += ",\"OpenNum_A2\":";
    AppendInt(out, a.OpenNum_A2);
    out += ",\"OpenNum_A3\":";
    AppendInt(out, a.OpenNum_A3);
    out += ",\"DelayTimeA3Ex\":";
    AppendFloat(out, a.DelayTimeA3Ex);
    out += ",\"CreateA3Ex\":";
    AppendBool(out, a.CreateA3Ex);
    out += '}';
}

// Members of PlayerData, in declaration order.
void AppendMembers(std::string& o, const PlayerData& d) {
    // Opens the one top-level object, which stays open until the last statement of this function.
    // Every key below starts with a comma and relies on a complete value standing before it.
    o += "{\"CurStarIndex\":";
    AppendInt(o, d.CurStarIndex);
    o += ",\"PreStarIndex\":";
    AppendInt(o, d.PreStarIndex);
    o += ",\"CurFrameIndex\":";
    AppendInt(o, d.CurFrameIndex);
    o += ",\"PageCount\":";
    AppendInt(o, d.PageCount);
    o += ",\"SubPageCount\":";
    AppendInt(o, d.SubPageCount);
    o += ",\"CurHitNum\":";
    AppendInt(o, d.CurHitNum);
    o += ",\"CurStarMapProgress\":";
    AppendInt(o, d.CurStarMapProgress);
    // The spelling of this key is part of the save format and is repeated in kPlayerFields, so
    // correct it in neither place alone.
    o += ",\"CurPopEventIdnex\":";
    AppendInt(o, d.CurPopEventIdnex);
    o += ",\"NextPopUnlocked\":";
    AppendBool(o, d.NextPopUnlocked);
    o += ",\"NeedDesRobotNum\":";
    AppendInt(o, d.NeedDesRobotNum);
    o += ",\"CurStarInfoIndex\":";
    AppendInt(o, d.CurStarInfoIndex);
    o += ",\"CurShipName\":";
    AppendString(o, d.CurShipName);
    o += ",\"IsStart\":";
    AppendBool(o, d.IsStart);
    o += ",\"IsWarp\":";
    AppendBool(o, d.IsWarp);
    o += ",\"ChatPageDelay\":";
    AppendFloat(o, d.ChatPageDelay);
    o += ",\"IsChoiceModeOne\":";
    AppendBool(o, d.IsChoiceModeOne);
    o += ",\"Is3rdChoice\":";
    AppendBool(o, d.Is3rdChoice);
    o += ",\"IsShowTar\":";
    AppendBool(o, d.IsShowTar);
    o += ",\"Language\":";
    AppendInt(o, d.Language);
    o += ",\"PostLevel\":";
    AppendInt(o, d.PostLevel);
    o += ",\"CurChatIndex\":";
    AppendInt(o, d.CurChatIndex);
    o += ",\"CurPower\":";
    // CurPower and AllPower are written and read as doubles, while the other fractional members
    // use the float functions. Switching these two to AppendFloat would drop precision.
    AppendDouble(o, d.CurPower);
    o += ",\"AllPower\":";
    AppendDouble(o, d.AllPower);
    o += ",\"ClickNum\":";
    AppendInt(o, d.ClickNum);
    o += ",\"ClickAdd\":";
    AppendInt(o, d.ClickAdd);
    o += ",\"ClickMultiple\":";
    AppendFloat(o, d.ClickMultiple);
    o += ",\"ExtraRate\":";
    AppendFloat(o, d.ExtraRate);
    o += ",\"Timer_ExtraRate\":";
    AppendFloat(o, d.Timer_ExtraRate);
    o += ",\"ExtraMultiple\":";
    AppendFloat(o, d.ExtraMultiple);
    o += ",\"Timer_ExtraMultiple\":";
    AppendFloat(o, d.Timer_ExtraMultiple);
    o += ",\"CurRates\":";
    // The list must exist, even if it is empty. The same holds for every list below that is
    // dereferenced without a test.
    AppendFloats(o, *d.CurRates);
    o += ",\"CurYear\":";
    AppendInt(o, d.CurYear);
    o += ",\"CurMonth\":";
    AppendInt(o, d.CurMonth);
    o += ",\"CurDay\":";
    AppendInt(o, d.CurDay);
    o += ",\"OutTime\":";
    AppendFloat(o, d.OutTime);
    o += ",\"FinishTime\":";
    AppendFloat(o, d.FinishTime);
    o += ",\"DelayTime\":";
    AppendFloat(o, d.DelayTime);
    o += ",\"LastTime\":";
    AppendString(o, d.LastTime);
    o += ",\"CompletionTimes\":";
    AppendString(o, d.CompletionTimes);
    o += ",\"StartDelayTime\":";
    AppendString(o, d.StartDelayTime);
    o += ",\"RoundStartTime\":";
    AppendString(o, d.RoundStartTime);
    o += ",\"IsBuilded\":";
    AppendBool(o, d.IsBuilded);
    o += ",\"IsAutoReply\":";
    AppendBool(o, d.IsAutoReply);
    o += ",\"MusicVolume\":";
    AppendFloat(o, d.MusicVolume);
    o += ",\"AudioVolume\":";
    AppendFloat(o, d.AudioVolume);
    o += ",\"ListNews\":";
    // Null and empty are kept apart: a null pointer gives null, an empty list gives [], and the
    // decoder restores either one as it was.
    if (d.ListNews) {
        AppendBools(o, *d.ListNews);
    } else {
        o += "null";
    }
    o += ",\"TipShow\":";
    AppendBools(o, *d.TipShow);
    o += ",\"TipNewIndex\":";
    AppendInt(o, d.TipNewIndex);
    o += ",\"TipNews\":";
    AppendString(o, d.TipNews);
    o += ",\"Plan67Add\":";
    // Read back with Long, like Earing in the system item, so it must keep its full width here.
    AppendInt(o, d.Plan67Add);
    o += ",\"ItemPlanInfos\":";
    AppendBoolens(o, *d.ItemPlanInfos);
    o += ",\"ItemUpgradeInfos\":";
    AppendBoolens(o, *d.ItemUpgradeInfos);
    o += ",\"ItemBuildInfos\":";
    AppendBoolens(o, *d.ItemBuildInfos);
    o += ",\"CurBuildCounts\":";
    AppendInts(o, *d.CurBuildCounts);
    o += ",\"ItemChatInfos\":";
    AppendBools(o, *d.ItemChatInfos);
    o += ",\"ItemStarMapInfos\":";
    AppendBools(o, *d.ItemStarMapInfos);
    o += ",\"ItemStarMapUnlockedTime\":";
    AppendStrings(o, *d.ItemStarMapUnlockedTime);
    o += ",\"ItemCollectInfos\":";
    AppendBoolens(o, *d.ItemCollectInfos);
    o += ",\"IsNewYearChildCollected\":";
    AppendBool(o, d.IsNewYearChildCollected);
    o += ",\"IsTipNewYear\":";
    AppendBool(o, d.IsTipNewYear);
    o += ",\"ItemLoggerInfos\":";
    AppendBoolens(o, *d.ItemLoggerInfos);
    o += ",\"LoggerUnlockInfo\":";
    AppendBools(o, *d.LoggerUnlockInfo);
    o += ",\"AchieveUnlockInfo\":";
    AppendBools(o, *d.AchieveUnlockInfo);
    o += ",\"ReadedBulletinID\":";
    AppendInts(o, *d.ReadedBulletinID);
    o += ",\"OutLineEarningInfo\":";
    // May be absent, in which case null is written and not an empty object. The key is written
    // either way, so the member never shows up as missing on reading.
    if (d.OutLineEarningInfo) {
        AppendSystemItem(o, *d.OutLineEarningInfo);
    } else {
        o += "null";
    }
    o += ",\"AddSystemItems\":";
    // The lambda follows the shared pointer before calling the record writer, which takes a
    // reference. List and entries must both be non-null, as with the player items and cultures
    // that follow.
    AppendList(o, *d.AddSystemItems,
               [](std::string& s, const std::shared_ptr<Item_SystemImport>& i) { AppendSystemItem(s, *i); });
    o += ",\"AddPlayerItems\":";
    AppendList(o, *d.AddPlayerItems,
               [](std::string& s, const std::shared_ptr<Item_PlayerImport>& i) { AppendPlayerItem(s, *i); });
    o += ",\"CurCultureInfos\":";
    AppendList(o, *d.CurCultureInfos,
               [](std::string& s, const std::shared_ptr<Info_Culture>& c) { AppendCulture(s, *c); });
    o += ",\"IsNewAchieve\":";
    AppendBool(o, d.IsNewAchieve);
    o += ",\"DeterMenuState\":";
    AppendInt(o, d.DeterMenuState);
    o += ",\"IsShowDeter\":";
    AppendBool(o, d.IsShowDeter);
    o += ",\"ShowDeterTip\":";
    AppendBool(o, d.ShowDeterTip);
    o += ",\"DeterTipComplete\":";
    AppendBool(o, d.DeterTipComplete);
    o += ",\"DelayInfo\":";
    // The last of the three members that can be null; its decoder entry tests for null before
    // reading the integers.
    if (d.DelayInfo) {
        AppendInts(o, *d.DelayInfo);
    } else {
        o += "null";
    }
    o += ",\"MaxStarDefence\":";
    AppendFloat(o, d.MaxStarDefence);
    o += ",\"StarDefence\":";
    AppendFloat(o, d.StarDefence);
    o += ",\"StarEngaged\":";
    AppendBool(o, d.StarEngaged);
    o += ",\"D0\":";
    // The nine combat lists D0 to D4 and A0 to A3 go out under separate keys, each even when
    // empty. AppendCombats dereferences the list itself, so the pointer is passed as it is.
    AppendCombats(o, d.D0);
    o += ",\"D1\":";
    AppendCombats(o, d.D1);
    o += ",\"D2\":";
    AppendCombats(o, d.D2);
    o += ",\"D3\":";
    AppendCombats(o, d.D3);
    o += ",\"D4\":";
    AppendCombats(o, d.D4);
    o += ",\"A0\":";
    AppendCombats(o, d.A0);
    o += ",\"A1\":";
    AppendCombats(o, d.A1);
    o += ",\"A2\":";
    AppendCombats(o, d.A2);
    o += ",\"A3\":";
    AppendCombats(o, d.A3);
    o += ",\"MaxMultAdvNum\":";
    AppendInt(o, d.MaxMultAdvNum);
    o += ",\"CurMultAdvNum\":";
    AppendInt(o, d.CurMultAdvNum);
    o += ",\"MaxUnlockAdvNum\":";
    AppendInt(o, d.MaxUnlockAdvNum);
    o += ",\"CurUnlockAdvNum\":";
    AppendInt(o, d.CurUnlockAdvNum);
    o += ",\"CurUnlockNum\":";
    AppendInt(o, d.CurUnlockNum);
    o += ",\"CurUnlockIndex\":";
    AppendInt(o, d.CurUnlockIndex);
    o += ",\"CurUnlockPlanetNum\":";
    AppendInt(o, d.CurUnlockPlanetNum);
    o += ",\"ADVMultiple\":";
    AppendFloat(o, d.ADVMultiple);
    o += ",\"Timer_ADV\":";
    AppendFloat(o, d.Timer_ADV);
    o += ",\"AdvRefreshTime\":";
    AppendString(o, d.AdvRefreshTime);
    o += ",\"IsShowAdvMul\":";
    AppendBool(o, d.IsShowAdvMul);
    o += ",\"IsShowUnlock\":";
    AppendBool(o, d.IsShowUnlock);
    o += ",\"ADVRestartMultiple\":";
    AppendFloat(o, d.ADVRestartMultiple);
    o += ",\"RestartMulRstIndex\":";
    AppendInt(o, d.RestartMulRstIndex);
    o += ",\"IsFirstClickAdvMult\":";
    AppendBool(o, d.IsFirstClickAdvMult);
    o += ",\"CurInfoAttacker\":";
    // Must be set: there is no null branch here, and the decoder entry likewise expects an object.
    AppendAvanger(o, *d.CurInfoAttacker);
    o += ",\"CurCamIndex\":";
    AppendInt(o, d.CurCamIndex);
    o += ",\"IsFirstUnderHit\":";
    AppendBool(o, d.IsFirstUnderHit);
    o += ",\"RevertTime\":";
    AppendInt(o, d.RevertTime);
    o += ",\"IsNeedRevert\":";
    AppendBool(o, d.IsNeedRevert);
    // Same key as in a culture entry, but at the top level, so the two do not collide.
    o += ",\"UnderAttackNum\":";
    AppendInt(o, d.UnderAttackNum);
    o += ",\"IsBinded\":";
    AppendBool(o, d.IsBinded);
    o += ",\"IsRealName\":";
    AppendBool(o, d.IsRealName);
    o += ",\"IsShare\":";
    AppendBool(o, d.IsShare);
    o += ",\"CurRound\":";
    AppendInt(o, d.CurRound);
    // Closes the object opened with the first key. A member added at the end belongs before this
    // line and needs its own leading comma.
    o += '}';
}

}  // namespace

// Replaces the contents of out, so one string can serve for repeated saves without old text
// leaking into the new one.
void EncodePlayerData(const PlayerData& data, std::string& out) {
    out.clear();
    // These three bytes are the UTF-8 byte-order mark. They precede the opening brace, so a
    // consumer of the text has to accept or skip them before parsing JSON.
    out += "\xEF\xBB\xBF";
    AppendMembers(out, data);
}

// Convenience form that returns a new string and leaves all the writing to the overload above.
std::string EncodePlayerData(const PlayerData& data) {
    std::string out;
    // 64 * 1024 is 65536 bytes, set aside up front to avoid repeated growth while many small
    // pieces are appended. It is not a limit: a longer save simply makes the string grow.
    out.reserve(64 * 1024);
    EncodePlayerData(data, out);
    return out;
}
