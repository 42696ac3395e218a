/*
 * Turns the JSON text of a save into a PlayerData. A table per record type pairs a member name
 * with a small function that reads that member's value, and ReadObject walks the text and
 * dispatches through the table, so nested records and lists recurse through the same Reader. The
 * Reader's position is the shared state: a handler has to consume exactly its own value before
 * control returns to the loop. Members absent from the text leave the record as it was. One
 * DecodePlayerData overload only fills the data, while the other also reports which top-level
 * names were unknown or missing.
 */
#include <array>

#include "state/PlayerDataJson.h"

using savejson::Reader;

namespace {

// One table entry for record type R. The reader is a plain function pointer, so the lambdas in the
// tables must stay captureless to convert to it, and whatever they need has to come through the
// Reader or the record.
template <class R>
struct Field {
    std::string_view name;
    void (*read)(Reader&, R&);
};

// Reads one object into `record`: known members through their field, unknown
// ones skipped. Members are looked up at the position after the previous one
// first, so a file in the written order costs one comparison per member.
// Which members one object held: the fields read and the names not known.
struct MemberLog {
    // Indexed like the field table and written without a bounds check, so it must already have one
    // entry per field when ReadObject gets the log.
    std::vector<bool> seen;
    // Borrowed, not owned. It must point at a list whenever a log is passed, because ReadObject
    // dereferences it on the first unknown name.
    std::vector<std::string>* unknown = nullptr;
};

// A repeated member runs its handler again, so the later value overwrites the earlier one. The log
// covers only this object: handlers that read nested objects call ReadObject without one.
template <class R, std::size_t N>
void ReadObject(Reader& r, R& record, const std::array<Field<R>, N>& fields, MemberLog* log = nullptr) {
    r.BeginObject();
    std::string_view name;
    // Index expected to match the coming member. With the x, y, z table and the text order z, x,
    // y: z fails against x and is found by the scan at 2, next becomes 3; x goes straight to the
    // scan and is found at 0, next becomes 1; y then matches at once.
    std::size_t next = 0;
    while (r.NextMember(name)) {
        std::size_t found = N;
        // After the last field has been read next equals N, so the bound has to be tested before
        // the table is indexed.
        if (next < N && fields[next].name == name) {
            found = next;
        } else {
            for (std::size_t i = 0; i < N; ++i) {
                if (fields[i].name == name) {
                    found = i;
                    break;
                }
            }
        }
        // N is one past the last valid index and stands for "not in the table". The branch leaves
        // next alone, so a foreign member between x and y does not cost y its direct match.
        if (found == N) {
            // Constructs an owned string from the view. The std::string constructor that takes a
            // string_view is explicit, which emplace_back can use and push_back could not.
            if (log)
                log->unknown->emplace_back(name);
            // The value has to be consumed even though nobody wants it, otherwise the loop would
            // ask for a member name while standing on a value.
            r.Skip();
            continue;
        }
        if (log)
            log->seen[found] = true;
        // The handler is entered with the reader on the member's value and must read that one
        // value whole, including nested arrays and objects.
        fields[found].read(r, record);
        // Set from the match and not by counting, so the direct comparison falls back into step
        // after a member that was out of order or left out.
        next = found + 1;
    }
}

// Collects an array by calling element once per entry. T is named by the caller because it cannot
// be deduced from the arguments. The callback must consume one entry per call, and an empty array
// gives an empty vector.
template <class T, class Fn>
std::vector<T> ReadList(Reader& r, Fn&& element) {
    std::vector<T> list;
    r.BeginArray();
    while (r.NextElement()) list.push_back(element(r));
    return list;
}

// std::vector<bool> packs its elements as bits, so code using the result cannot take a bool& or a
// pointer to an element.
std::vector<bool> ReadBools(Reader& r) {
    return ReadList<bool>(r, [](Reader& x) { return x.Bool(); });
}
std::vector<int32_t> ReadInts(Reader& r) {
    return ReadList<int32_t>(r, [](Reader& x) { return x.Int(); });
}
std::vector<float> ReadFloats(Reader& r) {
    return ReadList<float>(r, [](Reader& x) { return x.Float(); });
}
std::vector<std::string> ReadStrings(Reader& r) {
    return ReadList<std::string>(r, [](Reader& x) { return x.String(); });
}

// Moves a finished list into shared ownership without copying its elements. The result is never
// null, even for an empty list, and that keeps "empty" distinct from the nullptr that a few player
// members use for a JSON null.
template <class T>
SharedList<T> Share(std::vector<T>&& list) {
    return std::make_shared<std::vector<T>>(std::move(list));
}

// The names in these tables are the literal keys of the save, odd spellings included. Changing one
// here without the matching string in the encoder would make existing values count as unknown and
// be skipped.
const auto kBoolenFields = std::to_array<Field<Boolen>>({
    {"BoolenValue", [](Reader& r, Boolen& b) { b.BoolenValue = ReadBools(r); }},
});

std::vector<Boolen> ReadBoolens(Reader& r) {
    return ReadList<Boolen>(r, [](Reader& x) {
        // Built anew per entry, so an entry without the member yields a default Boolen and not the
        // values of its predecessor.
        Boolen b;
        ReadObject(x, b, kBoolenFields);
        return b;
    });
}

// Used for nested vectors that are read in place: an object giving only x and z leaves y at the
// value it already had.
const auto kVectorFields = std::to_array<Field<Vector3f>>({
    {"x", [](Reader& r, Vector3f& v) { v.x = r.Float(); }},
    {"y", [](Reader& r, Vector3f& v) { v.y = r.Float(); }},
    {"z", [](Reader& r, Vector3f& v) { v.z = r.Float(); }},
});

// CurScale and CurPos are embedded values and are filled through a nested ReadObject, while the
// two weapon lists are built separately and then assigned whole, replacing what was there.
const auto kCombatFields = std::to_array<Field<CombatData>>({
    {"IsDefault", [](Reader& r, CombatData& c) { c.IsDefault = r.Bool(); }},
    {"CurScale", [](Reader& r, CombatData& c) { ReadObject(r, c.CurScale, kVectorFields); }},
    {"CurPos", [](Reader& r, CombatData& c) { ReadObject(r, c.CurPos, kVectorFields); }},
    {"CurActive", [](Reader& r, CombatData& c) { c.CurActive = r.Bool(); }},
    {"WeaponState", [](Reader& r, CombatData& c) { c.WeaponState = ReadBools(r); }},
    {"WeaponBlood", [](Reader& r, CombatData& c) { c.WeaponBlood = ReadFloats(r); }},
});

// Every entry gets its own CombatData, so the list holds no null pointers and no two entries share
// an object. AppendCombats relies on the former, since it dereferences entries unchecked.
CombatList ReadCombats(Reader& r) {
    return Share(ReadList<std::shared_ptr<CombatData>>(r, [](Reader& x) {
        auto c = std::make_shared<CombatData>();
        ReadObject(x, *c, kCombatFields);
        return c;
    }));
}

// Builds the shared item members anew for a concrete item type. One table for the base type would
// not do: a function pointer taking a base reference does not convert to one taking Item&, and
// ReadObject needs all entries of a table to have the same type.
template <class Item>
constexpr std::array<Field<Item>, 6> BaseFields() {
    return {{
        {"ID", [](Reader& r, Item& i) { i.ID = r.Int(); }},
        {"NextID", [](Reader& r, Item& i) { i.NextID = r.Int(); }},
        {"CurType", [](Reader& r, Item& i) { i.CurType = static_cast<ItemType>(r.Int()); }},
        {"ResUrl", [](Reader& r, Item& i) { i.ResUrl = r.String(); }},
        {"IsShow", [](Reader& r, Item& i) { i.IsShow = r.Bool(); }},
        {"IsInCur", [](Reader& r, Item& i) { i.IsInCur = r.Bool(); }},
    }};
}

// Concatenates two tables, keeping order. For the system item A and B are both 6, giving 12
// entries with b[0] landing at index 6, directly after the shared ones.
template <class T, std::size_t A, std::size_t B>
constexpr std::array<T, A + B> Join(const std::array<T, A>& a, const std::array<T, B>& b) {
    std::array<T, A + B> all{};
    for (std::size_t i = 0; i < A; ++i) all[i] = a[i];
    for (std::size_t i = 0; i < B; ++i) all[A + i] = b[i];
    return all;
}

// Shared members come first because AppendItemBase writes them first. In that order the lookup in
// ReadObject matches each member on its first comparison.
const auto kSystemItemFields =
    Join(BaseFields<Item_SystemImport>(),
         std::to_array<Field<Item_SystemImport>>({
             {"CurChatInfo", [](Reader& r, Item_SystemImport& i) { i.CurChatInfo = r.String(); }},
             {"Earing", [](Reader& r, Item_SystemImport& i) { i.Earing = r.Long(); }},
             {"Culture", [](Reader& r, Item_SystemImport& i) { i.Culture = r.String(); }},
             {"Tag", [](Reader& r, Item_SystemImport& i) { i.Tag = r.String(); }},
             {"TagInfo", [](Reader& r, Item_SystemImport& i) { i.TagInfo = r.String(); }},
             {"Obit", [](Reader& r, Item_SystemImport& i) { i.Obit = r.String(); }},
         }));

// Six shared and four own entries make ten, with IconURL at index 6. CurChatInfo appears here and
// in the system table because it is not among the shared members.
const auto kPlayerItemFields =
    Join(BaseFields<Item_PlayerImport>(),
         std::to_array<Field<Item_PlayerImport>>({
             {"IconURL", [](Reader& r, Item_PlayerImport& i) { i.IconURL = r.String(); }},
             {"BarURL", [](Reader& r, Item_PlayerImport& i) { i.BarURL = r.String(); }},
             {"CurChatInfo", [](Reader& r, Item_PlayerImport& i) { i.CurChatInfo = r.String(); }},
             {"IsFirst", [](Reader& r, Item_PlayerImport& i) { i.IsFirst = r.Bool(); }},
         }));

// Serves both as the element callback for AddSystemItems and as a direct call for
// OutLineEarningInfo. It always returns an object, so a caller that wants to allow null has to
// test for it first.
std::shared_ptr<Item_SystemImport> ReadSystemItem(Reader& r) {
    auto item = std::make_shared<Item_SystemImport>();
    ReadObject(r, *item, kSystemItemFields);
    return item;
}

std::shared_ptr<Item_PlayerImport> ReadPlayerItem(Reader& r) {
    auto item = std::make_shared<Item_PlayerImport>();
    ReadObject(r, *item, kPlayerItemFields);
    return item;
}

// Tags are stored by value inside a culture, so this table fills a local Info_Tag that is then
// moved or copied into the list.
const auto kTagFields = std::to_array<Field<Info_Tag>>({
    {"ID", [](Reader& r, Info_Tag& t) { t.ID = r.Int(); }},
    {"Title", [](Reader& r, Info_Tag& t) { t.Title = r.String(); }},
    {"ThreatIndex", [](Reader& r, Info_Tag& t) { t.ThreatIndex = r.Int(); }},
    {"AttackIndex", [](Reader& r, Info_Tag& t) { t.AttackIndex = r.Int(); }},
    {"Info", [](Reader& r, Info_Tag& t) { t.Info = r.String(); }},
});

// Time_Attack and Time_UnderAttack are integers, whereas Timer_Attack and Timer_UnderAttack are
// strings. The names differ by one letter, so check the reader function when touching these
// entries.
const auto kCultureFields = std::to_array<Field<Info_Culture>>({
    {"ID", [](Reader& r, Info_Culture& c) { c.ID = r.Int(); }},
    {"Name", [](Reader& r, Info_Culture& c) { c.Name = r.String(); }},
    {"IconURL", [](Reader& r, Info_Culture& c) { c.IconURL = r.String(); }},
    {"IsShow", [](Reader& r, Info_Culture& c) { c.IsShow = r.Bool(); }},
    {"IsInCur", [](Reader& r, Info_Culture& c) { c.IsInCur = r.Bool(); }},
    {"IsDead", [](Reader& r, Info_Culture& c) { c.IsDead = r.Bool(); }},
    {"IsAttacking", [](Reader& r, Info_Culture& c) { c.IsAttacking = r.Bool(); }},
    {"IsUnderAttack", [](Reader& r, Info_Culture& c) { c.IsUnderAttack = r.Bool(); }},
    {"IsBuffer", [](Reader& r, Info_Culture& c) { c.IsBuffer = r.Bool(); }},
    {"Time_Attack", [](Reader& r, Info_Culture& c) { c.Time_Attack = r.Int(); }},
    {"ETA_Attack", [](Reader& r, Info_Culture& c) { c.ETA_Attack = r.Int(); }},
    {"Time_UnderAttack", [](Reader& r, Info_Culture& c) { c.Time_UnderAttack = r.Int(); }},
    {"Timer_Attack", [](Reader& r, Info_Culture& c) { c.Timer_Attack = r.String(); }},
    {"Timer_UnderAttack", [](Reader& r, Info_Culture& c) { c.Timer_UnderAttack = r.String(); }},
    {"MaxUnderAttack", [](Reader& r, Info_Culture& c) { c.MaxUnderAttack = r.Int(); }},
    {"UnderAttackNum", [](Reader& r, Info_Culture& c) { c.UnderAttackNum = r.Int(); }},
    {"AttackCost", [](Reader& r, Info_Culture& c) { c.AttackCost = r.Int(); }},
    {"AttackCostArray", [](Reader& r, Info_Culture& c) { c.AttackCostArray = ReadInts(r); }},
    {"CurThreatIndex", [](Reader& r, Info_Culture& c) { c.CurThreatIndex = r.Int(); }},
    {"CurAttackIndex", [](Reader& r, Info_Culture& c) { c.CurAttackIndex = r.Int(); }},
    {"Obit", [](Reader& r, Info_Culture& c) { c.Obit = r.String(); }},
    {"CurTags", [](Reader& r, Info_Culture& c) {
         // The whole list is read before the assignment, so tags from the text replace the
         // previous ones and are not added to them.
         c.CurTags = ReadList<Info_Tag>(r, [](Reader& x) {
             Info_Tag t;
             ReadObject(x, t, kTagFields);
             return t;
         });
     }},
});

// DelayTimeA3Ex is the one float among these members; the four counters are read as integers.
const auto kAvangerFields = std::to_array<Field<AvangerNum>>({
    {"OpenNum_A0", [](Reader& r, AvangerNum& a) { a.OpenNum_A0 = r.Int(); }},
    {"OpenNum_A1", [](Reader& r, AvangerNum& a) { a.OpenNum_A1 = r.Int(); }},
    {"OpenNum_A2", [](Reader& r, AvangerNum& a) { a.OpenNum_A2 = r.Int(); }},
    {"OpenNum_A3", [](Reader& r, AvangerNum& a) { a.OpenNum_A3 = r.Int(); }},
    {"DelayTimeA3Ex", [](Reader& r, AvangerNum& a) { a.DelayTimeA3Ex = r.Float(); }},
    {"CreateA3Ex", [](Reader& r, AvangerNum& a) { a.CreateA3Ex = r.Bool(); }},
});

using D = PlayerData;

// Kept in the order in which AppendMembers writes, so a file from the encoder is decoded without
// falling back to the scan. A new member needs an entry here and a matching write there, at the
// same place. UnderAttackNum also occurs in the culture table without conflict, since every object
// is looked up only in its own table.
const auto kPlayerFields = std::to_array<Field<D>>({
    {"CurStarIndex", [](Reader& r, D& d) { d.CurStarIndex = r.Int(); }},
    {"PreStarIndex", [](Reader& r, D& d) { d.PreStarIndex = r.Int(); }},
    {"CurFrameIndex", [](Reader& r, D& d) { d.CurFrameIndex = r.Int(); }},
    {"PageCount", [](Reader& r, D& d) { d.PageCount = r.Int(); }},
    {"SubPageCount", [](Reader& r, D& d) { d.SubPageCount = r.Int(); }},
    {"CurHitNum", [](Reader& r, D& d) { d.CurHitNum = r.Int(); }},
    {"CurStarMapProgress", [](Reader& r, D& d) { d.CurStarMapProgress = r.Int(); }},
    {"CurPopEventIdnex", [](Reader& r, D& d) { d.CurPopEventIdnex = r.Int(); }},
    {"NextPopUnlocked", [](Reader& r, D& d) { d.NextPopUnlocked = r.Bool(); }},
    {"NeedDesRobotNum", [](Reader& r, D& d) { d.NeedDesRobotNum = r.Int(); }},
    {"CurStarInfoIndex", [](Reader& r, D& d) { d.CurStarInfoIndex = r.Int(); }},
    {"CurShipName", [](Reader& r, D& d) { d.CurShipName = r.String(); }},
    {"IsStart", [](Reader& r, D& d) { d.IsStart = r.Bool(); }},
    {"IsWarp", [](Reader& r, D& d) { d.IsWarp = r.Bool(); }},
    {"ChatPageDelay", [](Reader& r, D& d) { d.ChatPageDelay = r.Float(); }},
    {"IsChoiceModeOne", [](Reader& r, D& d) { d.IsChoiceModeOne = r.Bool(); }},
    {"Is3rdChoice", [](Reader& r, D& d) { d.Is3rdChoice = r.Bool(); }},
    {"IsShowTar", [](Reader& r, D& d) { d.IsShowTar = r.Bool(); }},
    {"Language", [](Reader& r, D& d) { d.Language = r.Int(); }},
    {"PostLevel", [](Reader& r, D& d) { d.PostLevel = r.Int(); }},
    {"CurChatIndex", [](Reader& r, D& d) { d.CurChatIndex = r.Int(); }},
    {"CurPower", [](Reader& r, D& d) { d.CurPower = r.Double(); }},
    {"AllPower", [](Reader& r, D& d) { d.AllPower = r.Double(); }},
    {"ClickNum", [](Reader& r, D& d) { d.ClickNum = r.Int(); }},
    {"ClickAdd", [](Reader& r, D& d) { d.ClickAdd = r.Int(); }},
    {"ClickMultiple", [](Reader& r, D& d) { d.ClickMultiple = r.Float(); }},
    {"ExtraRate", [](Reader& r, D& d) { d.ExtraRate = r.Float(); }},
    {"Timer_ExtraRate", [](Reader& r, D& d) { d.Timer_ExtraRate = r.Float(); }},
    {"ExtraMultiple", [](Reader& r, D& d) { d.ExtraMultiple = r.Float(); }},
    {"Timer_ExtraMultiple", [](Reader& r, D& d) { d.Timer_ExtraMultiple = r.Float(); }},
    {"CurRates", [](Reader& r, D& d) { d.CurRates = Share(ReadFloats(r)); }},
    {"CurYear", [](Reader& r, D& d) { d.CurYear = r.Int(); }},
    {"CurMonth", [](Reader& r, D& d) { d.CurMonth = r.Int(); }},
    {"CurDay", [](Reader& r, D& d) { d.CurDay = r.Int(); }},
    {"OutTime", [](Reader& r, D& d) { d.OutTime = r.Float(); }},
    {"FinishTime", [](Reader& r, D& d) { d.FinishTime = r.Float(); }},
    {"DelayTime", [](Reader& r, D& d) { d.DelayTime = r.Float(); }},
    {"LastTime", [](Reader& r, D& d) { d.LastTime = r.String(); }},
    {"CompletionTimes", [](Reader& r, D& d) { d.CompletionTimes = r.String(); }},
    {"StartDelayTime", [](Reader& r, D& d) { d.StartDelayTime = r.String(); }},
    {"RoundStartTime", [](Reader& r, D& d) { d.RoundStartTime = r.String(); }},
    {"IsBuilded", [](Reader& r, D& d) { d.IsBuilded = r.Bool(); }},
    {"IsAutoReply", [](Reader& r, D& d) { d.IsAutoReply = r.Bool(); }},
    {"MusicVolume", [](Reader& r, D& d) { d.MusicVolume = r.Float(); }},
    {"AudioVolume", [](Reader& r, D& d) { d.AudioVolume = r.Float(); }},
    {"ListNews", [](Reader& r, D& d) { d.ListNews = r.IsNull() ? nullptr : Share(ReadBools(r)); }},
    {"TipShow", [](Reader& r, D& d) { d.TipShow = Share(ReadBools(r)); }},
    {"TipNewIndex", [](Reader& r, D& d) { d.TipNewIndex = r.Int(); }},
    {"TipNews", [](Reader& r, D& d) { d.TipNews = r.String(); }},
    {"Plan67Add", [](Reader& r, D& d) { d.Plan67Add = r.Long(); }},
    {"ItemPlanInfos", [](Reader& r, D& d) { d.ItemPlanInfos = Share(ReadBoolens(r)); }},
    {"ItemUpgradeInfos", [](Reader& r, D& d) { d.ItemUpgradeInfos = Share(ReadBoolens(r)); }},
    {"ItemBuildInfos", [](Reader& r, D& d) { d.ItemBuildInfos = Share(ReadBoolens(r)); }},
    {"CurBuildCounts", [](Reader& r, D& d) { d.CurBuildCounts = Share(ReadInts(r)); }},
    {"ItemChatInfos", [](Reader& r, D& d) { d.ItemChatInfos = Share(ReadBools(r)); }},
    {"ItemStarMapInfos", [](Reader& r, D& d) { d.ItemStarMapInfos = Share(ReadBools(r)); }},
    {"ItemStarMapUnlockedTime", [](Reader& r, D& d) { d.ItemStarMapUnlockedTime = Share(ReadStrings(r)); }},
    {"ItemCollectInfos", [](Reader& r, D& d) { d.ItemCollectInfos = Share(ReadBoolens(r)); }},
    {"IsNewYearChildCollected", [](Reader& r, D& d) { d.IsNewYearChildCollected = r.Bool(); }},
    {"IsTipNewYear", [](Reader& r, D& d) { d.IsTipNewYear = r.Bool(); }},
    {"ItemLoggerInfos", [](Reader& r, D& d) { d.ItemLoggerInfos = Share(ReadBoolens(r)); }},
    {"LoggerUnlockInfo", [](Reader& r, D& d) { d.LoggerUnlockInfo = Share(ReadBools(r)); }},
    {"AchieveUnlockInfo", [](Reader& r, D& d) { d.AchieveUnlockInfo = Share(ReadBools(r)); }},
    {"ReadedBulletinID", [](Reader& r, D& d) { d.ReadedBulletinID = Share(ReadInts(r)); }},
    {"OutLineEarningInfo",
     [](Reader& r, D& d) { d.OutLineEarningInfo = r.IsNull() ? nullptr : ReadSystemItem(r); }},
    {"AddSystemItems",
     [](Reader& r, D& d) { d.AddSystemItems = Share(ReadList<std::shared_ptr<Item_SystemImport>>(r, ReadSystemItem)); }},
    {"AddPlayerItems",
     [](Reader& r, D& d) { d.AddPlayerItems = Share(ReadList<std::shared_ptr<Item_PlayerImport>>(r, ReadPlayerItem)); }},
    {"CurCultureInfos", [](Reader& r, D& d) {
         // Cultures are held by shared pointer, unlike the tags inside them, so each is allocated
         // on its own and anyone keeping the pointer sees later changes.
         d.CurCultureInfos = Share(ReadList<std::shared_ptr<Info_Culture>>(r, [](Reader& x) {
             auto c = std::make_shared<Info_Culture>();
             ReadObject(x, *c, kCultureFields);
             return c;
         }));
     }},
    {"IsNewAchieve", [](Reader& r, D& d) { d.IsNewAchieve = r.Bool(); }},
    {"DeterMenuState", [](Reader& r, D& d) { d.DeterMenuState = r.Int(); }},
    {"IsShowDeter", [](Reader& r, D& d) { d.IsShowDeter = r.Bool(); }},
    {"ShowDeterTip", [](Reader& r, D& d) { d.ShowDeterTip = r.Bool(); }},
    {"DeterTipComplete", [](Reader& r, D& d) { d.DeterTipComplete = r.Bool(); }},
    {"DelayInfo", [](Reader& r, D& d) { d.DelayInfo = r.IsNull() ? nullptr : Share(ReadInts(r)); }},
    {"MaxStarDefence", [](Reader& r, D& d) { d.MaxStarDefence = r.Float(); }},
    {"StarDefence", [](Reader& r, D& d) { d.StarDefence = r.Float(); }},
    {"StarEngaged", [](Reader& r, D& d) { d.StarEngaged = r.Bool(); }},
    {"D0", [](Reader& r, D& d) { d.D0 = ReadCombats(r); }},
    {"D1", [](Reader& r, D& d) { d.D1 = ReadCombats(r); }},
    {"D2", [](Reader& r, D& d) { d.D2 = ReadCombats(r); }},
    {"D3", [](Reader& r, D& d) { d.D3 = ReadCombats(r); }},
    {"D4", [](Reader& r, D& d) { d.D4 = ReadCombats(r); }},
    {"A0", [](Reader& r, D& d) { d.A0 = ReadCombats(r); }},
    {"A1", [](Reader& r, D& d) { d.A1 = ReadCombats(r); }},
    {"A2", [](Reader& r, D& d) { d.A2 = ReadCombats(r); }},
    {"A3", [](Reader& r, D& d) { d.A3 = ReadCombats(r); }},
    {"MaxMultAdvNum", [](Reader& r, D& d) { d.MaxMultAdvNum = r.Int(); }},
    {"CurMultAdvNum", [](Reader& r, D& d) { d.CurMultAdvNum = r.Int(); }},
    {"MaxUnlockAdvNum", [](Reader& r, D& d) { d.MaxUnlockAdvNum = r.Int(); }},
    {"CurUnlockAdvNum", [](Reader& r, D& d) { d.CurUnlockAdvNum = r.Int(); }},
    {"CurUnlockNum", [](Reader& r, D& d) { d.CurUnlockNum = r.Int(); }},
    {"CurUnlockIndex", [](Reader& r, D& d) { d.CurUnlockIndex = r.Int(); }},
    {"CurUnlockPlanetNum", [](Reader& r, D& d) { d.CurUnlockPlanetNum = r.Int(); }},
    {"ADVMultiple", [](Reader& r, D& d) { d.ADVMultiple = r.Float(); }},
    {"Timer_ADV", [](Reader& r, D& d) { d.Timer_ADV = r.Float(); }},
    {"AdvRefreshTime", [](Reader& r, D& d) { d.AdvRefreshTime = r.String(); }},
    {"IsShowAdvMul", [](Reader& r, D& d) { d.IsShowAdvMul = r.Bool(); }},
    {"IsShowUnlock", [](Reader& r, D& d) { d.IsShowUnlock = r.Bool(); }},
    {"ADVRestartMultiple", [](Reader& r, D& d) { d.ADVRestartMultiple = r.Float(); }},
    {"RestartMulRstIndex", [](Reader& r, D& d) { d.RestartMulRstIndex = r.Int(); }},
    {"IsFirstClickAdvMult", [](Reader& r, D& d) { d.IsFirstClickAdvMult = r.Bool(); }},
    {"CurInfoAttacker", [](Reader& r, D& d) {
         // Reads into a new object and then swaps the pointer. Members missing from the text
         // therefore take AvangerNum's own defaults, not the previous values, and holders of the
         // old object do not see it change.
         auto a = std::make_shared<AvangerNum>();
         ReadObject(r, *a, kAvangerFields);
         d.CurInfoAttacker = a;
     }},
    {"CurCamIndex", [](Reader& r, D& d) { d.CurCamIndex = r.Int(); }},
    {"IsFirstUnderHit", [](Reader& r, D& d) { d.IsFirstUnderHit = r.Bool(); }},
    {"RevertTime", [](Reader& r, D& d) { d.RevertTime = r.Int(); }},
    {"IsNeedRevert", [](Reader& r, D& d) { d.IsNeedRevert = r.Bool(); }},
    {"UnderAttackNum", [](Reader& r, D& d) { d.UnderAttackNum = r.Int(); }},
    {"IsBinded", [](Reader& r, D& d) { d.IsBinded = r.Bool(); }},
    {"IsRealName", [](Reader& r, D& d) { d.IsRealName = r.Bool(); }},
    {"IsShare", [](Reader& r, D& d) { d.IsShare = r.Bool(); }},
    {"CurRound", [](Reader& r, D& d) { d.CurRound = r.Int(); }},
});

}  // namespace

// Fills data in place. Top-level members the text lacks keep whatever the caller put there, so the
// caller decides the defaults by preparing data beforehand. The text goes to the Reader whole,
// with the byte-order mark that EncodePlayerData writes still in front.
void DecodePlayerData(std::string_view text, PlayerData& data) {
    Reader r(text);
    ReadObject(r, data, kPlayerFields);
    r.End();
}

// Same decoding, plus a report on the top-level names. Both lists in members are appended to and
// not cleared, so a SaveMembers used twice gathers the results of both calls.
void DecodePlayerData(std::string_view text, PlayerData& data, SaveMembers& members) {
    // One false flag per table entry, which gives ReadObject the size it needs for indexing.
    MemberLog log{std::vector<bool>(kPlayerFields.size(), false), &members.unknown};
    Reader r(text);
    ReadObject(r, data, kPlayerFields, &log);
    r.End();
    // Flags and table share their index, so the missing names come out in table order. A member
    // that is present with a null value still counts as seen.
    for (std::size_t i = 0; i < kPlayerFields.size(); ++i) {
        if (!log.seen[i])
            members.missing.emplace_back(kPlayerFields[i].name);
    }
}
