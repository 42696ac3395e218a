/*
 * Converts a PlayerData record to JSON save text and back through tables that pair a key with a
 * pointer to member. Encoding writes a byte-order mark and then follows the PlayerData table,
 * whose rows lead on to the tables of the nested records. Decoding runs the same tables over a
 * savejson::Reader and then has it confirm that the text ends there; a mismatch leaves as
 * FormatError. A member without a row is neither saved nor loaded, so a new persisted member needs
 * one.
 */
#include "state/FieldCodec.h"
#include "state/PlayerDataJson.h"

// The field tables of PlayerData and its nested records: the save format.
// Each record's members are listed in declaration order under their exact
// names; reading and writing both follow these tables.

namespace fieldcodec {

// The table is a static constexpr local, built at compile time and alive for the whole run. That
// is why Get can hand out a span: over a plain local array it would dangle as soon as Get
// returned. The other specialisations rest on the same rule.
template <>
struct Fields<Vector3f> {
    static std::span<const Field<Vector3f>> Get() {
        static constexpr Field<Vector3f> kFields[] = {
            F<Vector3f, &Vector3f::x>("x"),
            F<Vector3f, &Vector3f::y>("y"),
            F<Vector3f, &Vector3f::z>("z"),
        };
        return kFields;
    }
};

// The single row keeps the wrapper visible in the text: a Boolen is an object with a BoolenValue
// array inside, not a bare array. The path ItemPlanInfos[3].BoolenValue[1] therefore means the
// second value of the fourth Boolen.
template <>
struct Fields<Boolen> {
    static std::span<const Field<Boolen>> Get() {
        static constexpr Field<Boolen> kFields[] = {
            F<Boolen, &Boolen::BoolenValue>("BoolenValue"),
        };
        return kFields;
    }
};

template <>
struct Fields<CombatData> {
    using C = CombatData;
    static std::span<const Field<C>> Get() {
        // Rows run left to right and then down: IsDefault, CurScale, CurPos, CurActive and so on.
        // Sorting them by column would change the order of the keys in the text.
        static constexpr Field<C> kFields[] = {
            F<C, &C::IsDefault>("IsDefault"),     F<C, &C::CurScale>("CurScale"),
            F<C, &C::CurPos>("CurPos"),           F<C, &C::CurActive>("CurActive"),
            F<C, &C::WeaponState>("WeaponState"), F<C, &C::WeaponBlood>("WeaponBlood"),
        };
        return kFields;
    }
};

// The members of ItemInfoBase, which come first in every chat record.
template <class Item>
constexpr std::array<Field<Item>, 6> ItemBaseFields() {
    // The pointers name members of ItemInfoBase, but F is given the derived Item, so the rows come
    // out as Field<Item> and can share one array with the rows of that class. The outer braces
    // belong to std::array, the inner ones to the array it wraps.
    return {{
        F<Item, &ItemInfoBase::ID>("ID"),
        F<Item, &ItemInfoBase::NextID>("NextID"),
        F<Item, &ItemInfoBase::CurType>("CurType"),
        F<Item, &ItemInfoBase::ResUrl>("ResUrl"),
        F<Item, &ItemInfoBase::IsShow>("IsShow"),
        F<Item, &ItemInfoBase::IsInCur>("IsInCur"),
    }};
}

template <>
struct Fields<Item_SystemImport> {
    using I = Item_SystemImport;
    static std::span<const Field<I>> Get() {
        // Join puts the six base rows in front of these six, giving twelve with ID first and Obit
        // last. The array size is kept in step by hand: a seventh row does not compile until the 6
        // is raised.
        static constexpr auto kFields = Join(ItemBaseFields<I>(), std::array<Field<I>, 6>{{
                                                                      F<I, &I::CurChatInfo>("CurChatInfo"),
                                                                      F<I, &I::Earing>("Earing"),
                                                                      F<I, &I::Culture>("Culture"),
                                                                      F<I, &I::Tag>("Tag"),
                                                                      F<I, &I::TagInfo>("TagInfo"),
                                                                      F<I, &I::Obit>("Obit"),
                                                                  }});
        return kFields;
    }
};

template <>
struct Fields<Item_PlayerImport> {
    using I = Item_PlayerImport;
    static std::span<const Field<I>> Get() {
        // Six base rows and four of its own make ten. CurChatInfo comes after the two URLs here,
        // while it leads the own rows of Item_SystemImport.
        static constexpr auto kFields = Join(ItemBaseFields<I>(), std::array<Field<I>, 4>{{
                                                                      F<I, &I::IconURL>("IconURL"),
                                                                      F<I, &I::BarURL>("BarURL"),
                                                                      F<I, &I::CurChatInfo>("CurChatInfo"),
                                                                      F<I, &I::IsFirst>("IsFirst"),
                                                                  }});
        return kFields;
    }
};

template <>
struct Fields<Info_Tag> {
    using T = Info_Tag;
    static std::span<const Field<T>> Get() {
        // Keys have to be unique only within one table: ID also appears in Info_Culture and in the
        // chat records, and the enclosing object keeps them apart.
        static constexpr Field<T> kFields[] = {
            F<T, &T::ID>("ID"),
            F<T, &T::Title>("Title"),
            F<T, &T::ThreatIndex>("ThreatIndex"),
            F<T, &T::AttackIndex>("AttackIndex"),
            F<T, &T::Info>("Info"),
        };
        return kFields;
    }
};

template <>
struct Fields<Info_Culture> {
    using C = Info_Culture;
    static std::span<const Field<C>> Get() {
        // Some keys differ by a single letter, such as Time_Attack and Timer_Attack. The compiler
        // does not compare the string with the member pointer, so a crossed pair could still build
        // and survive a round trip, yet it would misread saves written before the mix-up.
        static constexpr Field<C> kFields[] = {
            F<C, &C::ID>("ID"),
            F<C, &C::Name>("Name"),
            F<C, &C::IconURL>("IconURL"),
            F<C, &C::IsShow>("IsShow"),
            F<C, &C::IsInCur>("IsInCur"),
            F<C, &C::IsDead>("IsDead"),
            F<C, &C::IsAttacking>("IsAttacking"),
            F<C, &C::IsUnderAttack>("IsUnderAttack"),
            F<C, &C::IsBuffer>("IsBuffer"),
            F<C, &C::Time_Attack>("Time_Attack"),
            F<C, &C::ETA_Attack>("ETA_Attack"),
            F<C, &C::Time_UnderAttack>("Time_UnderAttack"),
            F<C, &C::Timer_Attack>("Timer_Attack"),
            F<C, &C::Timer_UnderAttack>("Timer_UnderAttack"),
            F<C, &C::MaxUnderAttack>("MaxUnderAttack"),
            F<C, &C::UnderAttackNum>("UnderAttackNum"),
            F<C, &C::AttackCost>("AttackCost"),
            F<C, &C::AttackCostArray>("AttackCostArray"),
            F<C, &C::CurThreatIndex>("CurThreatIndex"),
            F<C, &C::CurAttackIndex>("CurAttackIndex"),
            F<C, &C::Obit>("Obit"),
            F<C, &C::CurTags>("CurTags"),
        };
        return kFields;
    }
};

template <>
struct Fields<AvangerNum> {
    using A = AvangerNum;
    static std::span<const Field<A>> Get() {
        static constexpr Field<A> kFields[] = {
            F<A, &A::OpenNum_A0>("OpenNum_A0"),       F<A, &A::OpenNum_A1>("OpenNum_A1"),
            F<A, &A::OpenNum_A2>("OpenNum_A2"),       F<A, &A::OpenNum_A3>("OpenNum_A3"),
            F<A, &A::DelayTimeA3Ex>("DelayTimeA3Ex"), F<A, &A::CreateA3Ex>("CreateA3Ex"),
        };
        return kFields;
    }
};

// Stands after the tables of the records it holds, because an explicit specialisation must be
// declared before the first use that would instantiate it.
template <>
struct Fields<PlayerData> {
    using D = PlayerData;
    static std::span<const Field<D>> Get() {
        // The strings are the format, the C++ names are not: a member may be renamed, but its key,
        // odd spellings such as CurPopEventIdnex included, has to stay or existing saves no longer
        // match. A row's position is also its index in the seen flags of DecodePlayerData.
        // Kind::Nullable marks the three members that a new PlayerData leaves null; its other
        // lists and records are created by the initialisers or the constructor.
        static constexpr Field<D> kFields[] = {
            F<D, &D::CurStarIndex>("CurStarIndex"),
            F<D, &D::PreStarIndex>("PreStarIndex"),
            F<D, &D::CurFrameIndex>("CurFrameIndex"),
            F<D, &D::PageCount>("PageCount"),
            F<D, &D::SubPageCount>("SubPageCount"),
            F<D, &D::CurHitNum>("CurHitNum"),
            F<D, &D::CurStarMapProgress>("CurStarMapProgress"),
            F<D, &D::CurPopEventIdnex>("CurPopEventIdnex"),
            F<D, &D::NextPopUnlocked>("NextPopUnlocked"),
            F<D, &D::NeedDesRobotNum>("NeedDesRobotNum"),
            F<D, &D::CurStarInfoIndex>("CurStarInfoIndex"),
            F<D, &D::CurShipName>("CurShipName"),
            F<D, &D::IsStart>("IsStart"),
            F<D, &D::IsWarp>("IsWarp"),
            F<D, &D::ChatPageDelay>("ChatPageDelay"),
            F<D, &D::IsChoiceModeOne>("IsChoiceModeOne"),
            F<D, &D::Is3rdChoice>("Is3rdChoice"),
            F<D, &D::IsShowTar>("IsShowTar"),
            F<D, &D::Language>("Language"),
            F<D, &D::PostLevel>("PostLevel"),
            F<D, &D::CurChatIndex>("CurChatIndex"),
            F<D, &D::CurPower>("CurPower"),
            F<D, &D::AllPower>("AllPower"),
            F<D, &D::ClickNum>("ClickNum"),
            F<D, &D::ClickAdd>("ClickAdd"),
            F<D, &D::ClickMultiple>("ClickMultiple"),
            F<D, &D::ExtraRate>("ExtraRate"),
            F<D, &D::Timer_ExtraRate>("Timer_ExtraRate"),
            F<D, &D::ExtraMultiple>("ExtraMultiple"),
            F<D, &D::Timer_ExtraMultiple>("Timer_ExtraMultiple"),
            F<D, &D::CurRates>("CurRates"),
            F<D, &D::CurYear>("CurYear"),
            F<D, &D::CurMonth>("CurMonth"),
            F<D, &D::CurDay>("CurDay"),
            F<D, &D::OutTime>("OutTime"),
            F<D, &D::FinishTime>("FinishTime"),
            F<D, &D::DelayTime>("DelayTime"),
            F<D, &D::LastTime>("LastTime"),
            F<D, &D::CompletionTimes>("CompletionTimes"),
            F<D, &D::StartDelayTime>("StartDelayTime"),
            F<D, &D::RoundStartTime>("RoundStartTime"),
            F<D, &D::IsBuilded>("IsBuilded"),
            F<D, &D::IsAutoReply>("IsAutoReply"),
            F<D, &D::MusicVolume>("MusicVolume"),
            F<D, &D::AudioVolume>("AudioVolume"),
            F<D, &D::ListNews, Kind::Nullable>("ListNews"),
            F<D, &D::TipShow>("TipShow"),
            F<D, &D::TipNewIndex>("TipNewIndex"),
            F<D, &D::TipNews>("TipNews"),
            F<D, &D::Plan67Add>("Plan67Add"),
            F<D, &D::ItemPlanInfos>("ItemPlanInfos"),
            F<D, &D::ItemUpgradeInfos>("ItemUpgradeInfos"),
            F<D, &D::ItemBuildInfos>("ItemBuildInfos"),
            F<D, &D::CurBuildCounts>("CurBuildCounts"),
            F<D, &D::ItemChatInfos>("ItemChatInfos"),
            F<D, &D::ItemStarMapInfos>("ItemStarMapInfos"),
            F<D, &D::ItemStarMapUnlockedTime>("ItemStarMapUnlockedTime"),
            F<D, &D::ItemCollectInfos>("ItemCollectInfos"),
            F<D, &D::IsNewYearChildCollected>("IsNewYearChildCollected"),
            F<D, &D::IsTipNewYear>("IsTipNewYear"),
            F<D, &D::ItemLoggerInfos>("ItemLoggerInfos"),
            F<D, &D::LoggerUnlockInfo>("LoggerUnlockInfo"),
            F<D, &D::AchieveUnlockInfo>("AchieveUnlockInfo"),
            F<D, &D::ReadedBulletinID>("ReadedBulletinID"),
            F<D, &D::OutLineEarningInfo, Kind::Nullable>("OutLineEarningInfo"),
            F<D, &D::AddSystemItems>("AddSystemItems"),
            F<D, &D::AddPlayerItems>("AddPlayerItems"),
            F<D, &D::CurCultureInfos>("CurCultureInfos"),
            F<D, &D::IsNewAchieve>("IsNewAchieve"),
            F<D, &D::DeterMenuState>("DeterMenuState"),
            F<D, &D::IsShowDeter>("IsShowDeter"),
            F<D, &D::ShowDeterTip>("ShowDeterTip"),
            F<D, &D::DeterTipComplete>("DeterTipComplete"),
            F<D, &D::DelayInfo, Kind::Nullable>("DelayInfo"),
            F<D, &D::MaxStarDefence>("MaxStarDefence"),
            F<D, &D::StarDefence>("StarDefence"),
            F<D, &D::StarEngaged>("StarEngaged"),
            F<D, &D::D0>("D0"),
            F<D, &D::D1>("D1"),
            F<D, &D::D2>("D2"),
            F<D, &D::D3>("D3"),
            F<D, &D::D4>("D4"),
            F<D, &D::A0>("A0"),
            F<D, &D::A1>("A1"),
            F<D, &D::A2>("A2"),
            F<D, &D::A3>("A3"),
            F<D, &D::MaxMultAdvNum>("MaxMultAdvNum"),
            F<D, &D::CurMultAdvNum>("CurMultAdvNum"),
            F<D, &D::MaxUnlockAdvNum>("MaxUnlockAdvNum"),
            F<D, &D::CurUnlockAdvNum>("CurUnlockAdvNum"),
            F<D, &D::CurUnlockNum>("CurUnlockNum"),
            F<D, &D::CurUnlockIndex>("CurUnlockIndex"),
            F<D, &D::CurUnlockPlanetNum>("CurUnlockPlanetNum"),
            F<D, &D::ADVMultiple>("ADVMultiple"),
            F<D, &D::Timer_ADV>("Timer_ADV"),
            F<D, &D::AdvRefreshTime>("AdvRefreshTime"),
            F<D, &D::IsShowAdvMul>("IsShowAdvMul"),
            F<D, &D::IsShowUnlock>("IsShowUnlock"),
            F<D, &D::ADVRestartMultiple>("ADVRestartMultiple"),
            F<D, &D::RestartMulRstIndex>("RestartMulRstIndex"),
            F<D, &D::IsFirstClickAdvMult>("IsFirstClickAdvMult"),
            F<D, &D::CurInfoAttacker>("CurInfoAttacker"),
            F<D, &D::CurCamIndex>("CurCamIndex"),
            F<D, &D::IsFirstUnderHit>("IsFirstUnderHit"),
            F<D, &D::RevertTime>("RevertTime"),
            F<D, &D::IsNeedRevert>("IsNeedRevert"),
            F<D, &D::UnderAttackNum>("UnderAttackNum"),
            F<D, &D::IsBinded>("IsBinded"),
            F<D, &D::IsRealName>("IsRealName"),
            F<D, &D::IsShare>("IsShare"),
            F<D, &D::CurRound>("CurRound"),
        };
        return kFields;
    }
};

}  // namespace fieldcodec

void EncodePlayerData(const PlayerData& data, std::string& out) {
    // Replaces what the caller's string held; without this, reusing one buffer for a second save
    // would put two documents in a row.
    out.clear();
    // The UTF-8 byte-order mark, three bytes that savejson::Reader skips. Offsets in a FormatError
    // count them, so the opening brace is at offset 3.
    out += "\xEF\xBB\xBF";
    fieldcodec::Write(out, data);
}

std::string EncodePlayerData(const PlayerData& data) {
    std::string out;
    // Reserves 65536 bytes up front to spare repeated growth. The clear in the other overload
    // empties the string but in practice keeps this capacity.
    out.reserve(64 * 1024);
    EncodePlayerData(data, out);
    return out;
}

void DecodePlayerData(std::string_view text, PlayerData& data) {
    savejson::Reader r(text);
    fieldcodec::Read(r, data);
    // Rejects anything but white space after the object. By then data is already filled, so an
    // exception from here does not mean that the record is unchanged.
    r.End();
}

// Decodes like the overload above and also reports how the text and the table differ. Names are
// added to members without clearing it, so pass a fresh one for each text.
void DecodePlayerData(std::string_view text, PlayerData& data, SaveMembers& members) {
    const auto fields = fieldcodec::Fields<PlayerData>::Get();
    // One flag for each row of the PlayerData table, in the same order. Nested records have no
    // flags here, so a key absent from one of them does not show up in missing.
    std::vector<bool> seen(fields.size(), false);
    savejson::Reader r(text);
    fieldcodec::ReadObject(r, data, fields, &seen, &members.unknown);
    r.End();
    // Runs only once the whole text has been accepted, so a FormatError leaves missing as it was.
    // Names come out in table order: for a text holding just CurStarIndex, flag 0 is set and the
    // list runs from PreStarIndex to CurRound.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!seen[i])
            members.missing.emplace_back(fields[i].name);
    }
}
