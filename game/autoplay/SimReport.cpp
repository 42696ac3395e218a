/*
 * Writes the result of a run in two forms: an aligned text table with summary lines for people,
 * and a single JSON object for programs. Both go through the stars, the endings and the away
 * spells in stored order and close with the run's totals and final state. The small helpers above
 * them turn numbers into text, and the result itself is just read.
 */
#include "game/autoplay/SimReport.h"

#include <cstdio>
#include <ostream>
#include <string>

namespace {

// The position in the list is the ending's index, so the order matters; EndingName takes its upper
// bound from the length of the list.
constexpr const char* kEndingNames[] = {"大撕裂", "大冻结", "大反冲", "门与桥", "桥与门"};

// The format must take exactly one double. Text beyond 63 characters is cut off.
std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Fractions of a second are dropped and the hours keep counting past a day: 3725.9 gives 1:02:05,
// and 90000 gives 25:00:00.
std::string Duration(double seconds) {
    const auto total = static_cast<long long>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

// Aligns to the right. Text that is already too wide is kept whole and pushes the rest of its row
// along rather than losing digits.
std::string Pad(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// Finite numbers only: JSON has no infinities.
std::string Number(double value) {
    // A NaN differs from itself, which the first test catches. The bounds catch the infinities and
    // also turn finite values beyond 1e300 into null.
    if (!(value == value) || value > 1e300 || value < -1e300)
        return "null";
    // Seventeen significant digits let a reader get back the same double, at the price of longer
    // text: 0.1 is written as 0.10000000000000001.
    return Format("%.17g", value);
}

// Writes one complete object, used for each star and for the totals, so a counter added here
// appears in both places.
void Counters(const AutoplayCounters& c, std::ostream& out) {
    out << "{\"taps\":" << c.taps << ",\"plans\":" << c.plans << ",\"upgrades\":" << c.upgrades
        << ",\"buildings\":" << c.buildings << ",\"answers\":" << c.answers << ",\"ads_taken\":" << c.adsTaken
        << ",\"ads_refused\":" << c.adsRefused << ",\"ads_failed\":" << c.adsFailed
        << ",\"strikes\":" << c.strikes << ",\"launches\":" << c.launches << ",\"reverts\":" << c.reverts
        << ",\"popups\":" << c.popups << "}";
}

// The comma goes before each element but the first: 3 and 7 give [3,7], and an empty list gives
// [].
void Ints(const std::vector<int>& values, std::ostream& out) {
    out << '[';
    for (std::size_t i = 0; i < values.size(); ++i) out << (i ? "," : "") << values[i];
    out << ']';
}

}  // namespace

// An index outside the list gets a fallback name instead of null, so callers can stream the result
// without a check. The text is static and is not to be freed.
const char* EndingName(int index) {
    if (index >= 0 && index < static_cast<int>(std::size(kEndingNames)))
        return kEndingNames[index];
    return "未知";
}

void PrintSimTable(const SimResult& result, std::ostream& out) {
    out << "round star     play   taps plans upgr build answ  pops strike  power-left power@warp  wait-power  "
           "wait-story  quiet\n";
    // The widths given to Pad go with the heading above, so a column has to be changed in both. A
    // star the run did not get beyond shows a dash for both power columns and is marked at the end
    // of its row.
    for (const StarRecord& s : result.stars) {
        const AutoplayCounters& c = s.counters;
        out << Pad(std::to_string(s.round), 5) << Pad(std::to_string(s.star), 5)
            << Pad(Duration(s.playSeconds), 9) << Pad(std::to_string(c.taps), 7)
            << Pad(std::to_string(c.plans), 6) << Pad(std::to_string(c.upgrades), 5)
            << Pad(std::to_string(c.buildings), 6) << Pad(std::to_string(c.answers), 5)
            << Pad(std::to_string(c.popups), 6) << Pad(std::to_string(c.strikes), 7)
            << Pad(s.arrived ? Format("%.4g", s.powerBeforeWarp) : "-", 12)
            << Pad(s.arrived ? Format("%.4g", s.powerAtArrival) : "-", 11)
            << Pad(Duration(s.waitPowerSeconds), 12) << Pad(Duration(s.waitStorySeconds), 12)
            << Pad(Duration(s.longestQuietSeconds), 9)
            << (s.arrived ? "" : "  (run ended here)") << '\n';
    }
    if (result.endings.empty()) {
        out << "ending: none reached\n";
    } else {
        for (int ending : result.endings) out << "ending: " << ending << " " << EndingName(ending) << '\n';
    }
    for (const AwayRecord& a : result.awaySpells)
        out << "away: " << Duration(a.seconds) << " at " << Duration(a.when) << (a.overProcess ? " (process)" : "")
            << " paid " << Format("%.6g", a.powerPaid) << " power\n";
    // Failed ads and launches are left out of this summary; they appear in the JSON counters.
    const AutoplayCounters& t = result.totals;
    out << "totals: " << Duration(result.playSeconds) << " of play, " << Duration(result.awaySeconds)
        << " away, " << t.taps << " taps, " << t.plans << " plans, " << t.upgrades << " upgrades, "
        << t.buildings << " buildings, " << t.answers << " answers, " << t.popups << " pop-ups, " << t.strikes
        << " strikes, "
        << t.adsTaken << " ads taken, " << t.adsRefused << " refused, " << t.reverts << " reverts, "
        << result.reloads << " reloads\n";
    out << "final: round " << result.final.round << ", star " << result.final.star << ", chat row "
        << result.final.chatIndex << '\n';
    out << "speed: " << result.frames << " frames in " << Format("%.2f", result.wallSeconds)
        << " s = " << Format("%.0f", result.framesPerSecond) << " simulated frames per second\n";
    // The reason for stopping is printed just for a run that did not reach its goal, while the
    // JSON carries the field in either case.
    if (!result.reached)
        out << "stopped: " << result.stopReason << '\n';
}

// Builds the object by hand in a fixed order, with commas written before each later element so
// that none is left trailing. The keys are what readers depend on, so renaming one breaks them.
void WriteSimJson(const SimResult& result, std::ostream& out) {
    out << "{\"reached\":" << (result.reached ? "true" : "false") << ",\"stop_reason\":\""
        << result.stopReason << "\",\"stars\":[";
    for (std::size_t i = 0; i < result.stars.size(); ++i) {
        const StarRecord& s = result.stars[i];
        // Both power fields are written even when arrived is false, unlike the dashes in the
        // table, so a reader has to look at arrived before using them.
        out << (i ? "," : "") << "{\"round\":" << s.round << ",\"star\":" << s.star
            << ",\"start_seconds\":" << Number(s.startSeconds)
            << ",\"play_seconds\":" << Number(s.playSeconds)
            << ",\"arrived\":" << (s.arrived ? "true" : "false")
            << ",\"power_before_warp\":" << Number(s.powerBeforeWarp)
            << ",\"power_at_arrival\":" << Number(s.powerAtArrival)
            << ",\"wait_power_seconds\":" << Number(s.waitPowerSeconds)
            << ",\"wait_story_seconds\":" << Number(s.waitStorySeconds)
            << ",\"longest_quiet_seconds\":" << Number(s.longestQuietSeconds)
            << ",\"longest_quiet_row\":" << s.longestQuietRow << ",\"counters\":";
        Counters(s.counters, out);
        out << '}';
    }
    out << "],\"endings\":[";
    for (std::size_t i = 0; i < result.endings.size(); ++i)
        out << (i ? "," : "") << "{\"index\":" << result.endings[i] << ",\"name\":\""
            << EndingName(result.endings[i]) << "\"}";
    out << "],\"away\":[";
    for (std::size_t i = 0; i < result.awaySpells.size(); ++i) {
        const AwayRecord& a = result.awaySpells[i];
        out << (i ? "," : "") << "{\"when\":" << Number(a.when) << ",\"seconds\":" << Number(a.seconds)
            << ",\"power_paid\":" << Number(a.powerPaid)
            << ",\"over_process\":" << (a.overProcess ? "true" : "false") << "}";
    }
    out << "],\"totals\":";
    Counters(result.totals, out);
    // The final state is more detailed than in the table: it also lists the owned plans and the
    // answered rows.
    out << ",\"final\":{\"round\":" << result.final.round << ",\"star\":" << result.final.star
        << ",\"chat_index\":" << result.final.chatIndex << ",\"owned_plans\":";
    Ints(result.final.ownedPlans, out);
    out << ",\"answered_rows\":";
    Ints(result.final.answeredRows, out);
    // Closes the final object first, so the remaining fields belong to the run as a whole.
    out << "},\"play_seconds\":" << Number(result.playSeconds)
        << ",\"away_seconds\":" << Number(result.awaySeconds) << ",\"frames\":" << result.frames
        << ",\"wall_seconds\":" << Number(result.wallSeconds)
        << ",\"frames_per_second\":" << Number(result.framesPerSecond) << ",\"reloads\":" << result.reloads
        << "}\n";
}
