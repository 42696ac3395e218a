/*
 * Brings a decoded PlayerData into ranges the game can work with and collects text lines that tell
 * what was corrected. Plain members are driven by three tables that pair a member name with a
 * pointer to that member, while lists and nested records are handled one by one in BoundRecord.
 * The checks go through one Bounder, which gathers the messages in the order the checks run. The
 * record is changed in place, so later steps see the values and list lengths that earlier ones
 * left.
 */
#include "state/SaveBounds.h"

#include <cmath>
#include <limits>

#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "state/JsonWriter.h"

namespace {

// Doubles as the mark for no upper limit: Range prints "or more" when max equals it.
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
// The game's rules know stars 1 to 11 (chapters 0 to 9, then what follows the
// last one); CurUnlockPlanetNum 10 means all planets.
constexpr int32_t kStars = 11;
constexpr int32_t kPlanets = 10;
// More than any building line allows at any star.
constexpr int32_t kMaxUnits = 100000;
// More rows than any table of the game holds.
constexpr int32_t kMaxRow = 1000000;

// Both limits are inclusive, and min must not exceed max. The name is only text for the message,
// so it has to be kept in step with field by hand; the compiler does not compare them.
struct IntBound {
    const char* member;
    int32_t PlayerData::*field;
    int32_t min, max;
};

// Counts, indices and star numbers of the record.
const IntBound kIntBounds[] = {
    {"CurStarIndex", &PlayerData::CurStarIndex, 1, kStars},
    {"PreStarIndex", &PlayerData::PreStarIndex, 0, kStars},
    {"CurFrameIndex", &PlayerData::CurFrameIndex, 0, 2},
    {"PageCount", &PlayerData::PageCount, 1, 10},
    {"SubPageCount", &PlayerData::SubPageCount, 0, 10},
    {"CurHitNum", &PlayerData::CurHitNum, 0, kMaxUnits},
    {"CurStarMapProgress", &PlayerData::CurStarMapProgress, 0, kMaxRow},
    {"CurPopEventIdnex", &PlayerData::CurPopEventIdnex, -1, kMaxRow},
    // Each robot still to dismantle is a timer task at start-up.
    {"NeedDesRobotNum", &PlayerData::NeedDesRobotNum, 0, 1000},
    {"CurStarInfoIndex", &PlayerData::CurStarInfoIndex, 0, kMaxRow},
    {"Language", &PlayerData::Language, 0, 4},
    {"PostLevel", &PlayerData::PostLevel, 0, 10},
    {"CurChatIndex", &PlayerData::CurChatIndex, 0, kMaxRow},
    {"ClickNum", &PlayerData::ClickNum, 0, kIntMax},
    {"ClickAdd", &PlayerData::ClickAdd, 0, kIntMax},
    {"CurYear", &PlayerData::CurYear, 1, kIntMax},
    {"CurMonth", &PlayerData::CurMonth, 1, 12},
    {"CurDay", &PlayerData::CurDay, 1, 31},
    {"TipNewIndex", &PlayerData::TipNewIndex, -1, kMaxRow},
    {"DeterMenuState", &PlayerData::DeterMenuState, -1, 100},
    {"MaxMultAdvNum", &PlayerData::MaxMultAdvNum, 0, 1000},
    {"CurMultAdvNum", &PlayerData::CurMultAdvNum, 0, 1000},
    {"MaxUnlockAdvNum", &PlayerData::MaxUnlockAdvNum, 0, 1000},
    {"CurUnlockAdvNum", &PlayerData::CurUnlockAdvNum, 0, 1000},
    {"CurUnlockNum", &PlayerData::CurUnlockNum, 0, 1000},
    {"CurUnlockIndex", &PlayerData::CurUnlockIndex, -2, kPlanets},
    {"CurUnlockPlanetNum", &PlayerData::CurUnlockPlanetNum, 0, kPlanets},
    {"RestartMulRstIndex", &PlayerData::RestartMulRstIndex, 0, kMaxRow},
    {"CurCamIndex", &PlayerData::CurCamIndex, 0, 100},
    {"RevertTime", &PlayerData::RevertTime, 0, kIntMax},
    {"UnderAttackNum", &PlayerData::UnderAttackNum, 0, kIntMax},
    {"CurRound", &PlayerData::CurRound, 1, kIntMax},
};

struct FloatBound {
    const char* member;
    float PlayerData::*field;
    float min, max;
};

// Also marks a float with no upper limit, which Float reports as "or more". Infinity still lies
// above it and is brought down to it.
constexpr float kFloatMax = std::numeric_limits<float>::max();

// Rates and multipliers grow with the content but are never below zero: a
// negative one turns earnings into a loss beyond any range.
const FloatBound kFloatBounds[] = {
    {"ClickMultiple", &PlayerData::ClickMultiple, 0.0f, kFloatMax},
    {"ExtraRate", &PlayerData::ExtraRate, 0.0f, kFloatMax},
    {"ExtraMultiple", &PlayerData::ExtraMultiple, 0.0f, kFloatMax},
    {"ADVMultiple", &PlayerData::ADVMultiple, 0.0f, kFloatMax},
    {"ADVRestartMultiple", &PlayerData::ADVRestartMultiple, 0.0f, kFloatMax},
    {"MaxStarDefence", &PlayerData::MaxStarDefence, 0.0f, kFloatMax},
    {"StarDefence", &PlayerData::StarDefence, 0.0f, kFloatMax},
    {"ChatPageDelay", &PlayerData::ChatPageDelay, 0.8f, 2.0f},
    {"MusicVolume", &PlayerData::MusicVolume, 0.0f, 1.0f},
    {"AudioVolume", &PlayerData::AudioVolume, 0.0f, 1.0f},
    {"OutTime", &PlayerData::OutTime, 0.0f, kFloatMax},
    {"FinishTime", &PlayerData::FinishTime, 0.0f, kFloatMax},
    {"DelayTime", &PlayerData::DelayTime, 0.0f, kFloatMax},
    {"Timer_ExtraRate", &PlayerData::Timer_ExtraRate, 0.0f, kFloatMax},
    {"Timer_ExtraMultiple", &PlayerData::Timer_ExtraMultiple, 0.0f, kFloatMax},
    {"Timer_ADV", &PlayerData::Timer_ADV, 0.0f, kFloatMax},
};

struct DateBound {
    const char* member;
    std::string PlayerData::*field;
};

const DateBound kDateBounds[] = {
    {"LastTime", &PlayerData::LastTime},
    {"CompletionTimes", &PlayerData::CompletionTimes},
    {"StartDelayTime", &PlayerData::StartDelayTime},
    {"RoundStartTime", &PlayerData::RoundStartTime},
    {"AdvRefreshTime", &PlayerData::AdvRefreshTime},
};

std::string FloatText(float value) {
    std::string text;
    savejson::AppendFloat(text, value);
    return text;
}

// Range(0, 4) gives "0 to 4" and Range(1, kIntMax) gives "1 or more".
std::string Range(long long min, long long max) {
    return max == kIntMax ? std::to_string(min) + " or more"
                          : std::to_string(min) + " to " + std::to_string(max);
}

class Bounder {
public:
    std::vector<std::string> lines;

    // Replaces a value outside the limits by the limit it crossed, not by the member's default. A
    // Language of 7 with limits 0 to 4 becomes 4 and adds the line: member "Language": 7 is out of
    // range (0 to 4); 4 used.
    void Int(const std::string& member, int32_t& value, int32_t min, int32_t max) {
        if (value >= min && value <= max)
            return;
        const int32_t used = value < min ? min : max;
        lines.push_back("member \"" + member + "\": " + std::to_string(value) + " is out of range (" +
                        Range(min, max) + "); " + std::to_string(used) + " used");
        value = used;
    }

    void Float(const char* member, float& value, float min, float max) {
        if (value >= min && value <= max)
            return;
        const float used = value < min ? min : max;
        lines.push_back("member \"" + std::string(member) + "\": " + FloatText(value) + " is out of range (" +
                        FloatText(min) + (max == kFloatMax ? " or more" : " to " + FloatText(max)) + "); " +
                        FloatText(used) + " used");
        value = used;
    }

    // Power: never below zero.
    void Double(const char* member, double& value) {
        // Written as >= so that NaN fails the test as well and ends up as 0.
        if (value >= 0.0)
            return;
        std::string text;
        savejson::AppendDouble(text, value);
        lines.push_back("member \"" + std::string(member) + "\": " + text +
                        " is out of range (0 or more); 0 used");
        value = 0.0;
    }

    void DateTime(const std::string& member, std::string& text, const std::string& now) {
        if (engine::DateTime::Parse(text))
            return;
        lines.push_back("member \"" + member + "\": \"" + text +
                        "\" is not a date-time yyyy/MM/dd HH:mm:ss; the present time " + now + " used");
        text = now;
    }

    // Forces each row to exactly `length` flags and keeps the leading ones in place. With length
    // 4, {true, true} becomes {true, true, false, false}, and a row of 6 loses its last two. Added
    // flags are false, so filling up never sets a flag the file did not hold.
    void Flags(const char* member, std::vector<Boolen>& list, std::size_t length) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::vector<bool>& flags = list[i].BoolenValue;
            if (flags.size() == length)
                continue;
            lines.push_back("member \"" + std::string(member) + "[" + std::to_string(i) +
                            "].BoolenValue\": " + std::to_string(flags.size()) + " entries, " +
                            std::to_string(length) + " expected; " +
                            (flags.size() < length ? "filled up with false" : "the rest dropped"));
            flags.resize(length, false);
        }
    }

    // Unlike Flags, this only lengthens: a list with more entries than needed stays as it is.
    // Entries already present keep their values and positions; only the new ones take `fill`.
    template <class T>
    void AtLeast(const char* member, std::vector<T>& list, std::size_t length, const T& fill) {
        if (list.size() >= length)
            return;
        lines.push_back("member \"" + std::string(member) + "\": " + std::to_string(list.size()) +
                        " entries, " + std::to_string(length) + " expected; filled up");
        list.resize(length, fill);
    }
};

}  // namespace

// CurRates, CurBuildCounts, the Item lists and CurCultureInfos are dereferenced without a test, so
// they must be set before the call. ListNews and DelayInfo may be absent and are created on the
// way.
std::vector<std::string> BoundRecord(PlayerData& d) {
    Bounder b;
    for (const IntBound& bound : kIntBounds) b.Int(bound.member, d.*bound.field, bound.min, bound.max);
    for (const FloatBound& bound : kFloatBounds) b.Float(bound.member, d.*bound.field, bound.min, bound.max);
    // Read once, so that every date-time replaced in this record gets the same text.
    const std::string now = engine::Time().LocalNow().ToText();
    for (const DateBound& bound : kDateBounds) b.DateTime(bound.member, d.*bound.field, now);
    // The name is a temporary whose c_str() lives until the call ends; Float copies it into the
    // line and must not keep the pointer.
    for (std::size_t i = 0; i < d.CurRates->size(); ++i)
        b.Float(("CurRates[" + std::to_string(i) + "]").c_str(), (*d.CurRates)[i], 0.0f, kFloatMax);
    b.Double("CurPower", d.CurPower);
    b.Double("AllPower", d.AllPower);
    for (std::size_t i = 0; i < d.CurBuildCounts->size(); ++i)
        b.Int("CurBuildCounts[" + std::to_string(i) + "]", (*d.CurBuildCounts)[i], 0, kMaxUnits);
    b.Flags("ItemPlanInfos", *d.ItemPlanInfos, 4);
    b.Flags("ItemUpgradeInfos", *d.ItemUpgradeInfos, 4);
    b.Flags("ItemBuildInfos", *d.ItemBuildInfos, 4);
    b.Flags("ItemCollectInfos", *d.ItemCollectInfos, 2);
    b.Flags("ItemLoggerInfos", *d.ItemLoggerInfos, 2);
    // Gives each row of ItemBuildInfos a count, so an index valid there is valid here too. With 12
    // rows and 9 counts, three zeros are appended; they need no check, being inside the range
    // tested above.
    b.AtLeast("CurBuildCounts", *d.CurBuildCounts, d.ItemBuildInfos->size(), 0);
    // Absent in a record from before the new-game set-up made them; every written file has them.
    if (!d.ListNews)
        d.ListNews = NewList<bool>(7, false);
    // A list made here is already long enough for AtLeast below, so making it adds no line.
    if (!d.DelayInfo)
        d.DelayInfo = NewList<int32_t>(3, 0);
    b.AtLeast("ListNews", *d.ListNews, 7, false);
    b.AtLeast("DelayInfo", *d.DelayInfo, 3, 0);
    // Must follow AtLeast, which guarantees that index 2 exists even when the file held a shorter
    // list.
    b.Int("DelayInfo[2]", (*d.DelayInfo)[2], 0, kIntMax);
    for (std::size_t i = 0; i < d.CurCultureInfos->size(); ++i) {
        Info_Culture& c = *(*d.CurCultureInfos)[i];
        const std::string at = "CurCultureInfos[" + std::to_string(i) + "].";
        b.DateTime(at + "Timer_Attack", c.Timer_Attack, now);
        b.DateTime(at + "Timer_UnderAttack", c.Timer_UnderAttack, now);
    }
    return b.lines;
}
