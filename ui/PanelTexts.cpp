/*
 * Turns records, numbers and language keys into the strings the main panel displays. Wording comes
 * from the language table through Text, and numbers go through the engine's formatter, so most
 * functions join or fill a looked-up pattern. The building functions layer on simpler ones:
 * BuildPriceText falls back to PriceText, and BuildInfoText prints what BuildShare computes.
 * SystemNewsText likewise cuts down the result of SystemImportText, so a change to the chat
 * wording also reaches the ticker. No state is kept between calls.
 */
#include "ui/PanelTexts.h"

#include <cctype>
#include <cmath>

#include "data/MultiLanguageCtrl.h"
#include "engine/base/Format.h"
#include "state/ItemInfoBase.h"

namespace PanelTexts {

namespace {

constexpr const char* kMaxedPrice =
    "\xE2\x96\xA0\xE2\x96\xA0\xE2\x96\xA0\xE2\x96\xA0\xE2\x96\xA0";  // five U+25A0

std::string SizeMarkup(const std::string& text, int language, int size) {
    if (language <= 1)
        return text;
    return "[size=" + std::to_string(size) + "]" + text + "[/size]";
}

}  // namespace

std::string Text(std::string_view key) {
    return Util::ToLanguageText(key).value_or(std::string());
}

// Zero counts as a real price: 1234 gives "1,234 " plus the unit text, 0 gives "0 " plus the unit,
// and only a negative cost selects the other text.
std::string PriceText(int64_t cost) {
    if (cost < 0)
        return Text("tx_PanelMain_MaxPower");
    return engine::Format("{0:N0} ", cost) + Text("tx_PanelMain_Power");
}

std::string BuildPriceText(const Item_Project& build) {
    // A negative cost wins over IsMax, because it falls through to PriceText and its text for no
    // price.
    if (build.IsMax && build.Cost >= 0)
        return kMaxedPrice;
    return PriceText(build.Cost);
}

double BuildShare(float facilityRate, float buildRates) {
    // Written as a negated comparison so that NaN is caught along with zero and negative totals,
    // before the division.
    if (!(buildRates > 0.0f))
        return 0.0;
    const double share = static_cast<double>(facilityRate) * 100.0 / static_cast<double>(buildRates);
    // With two decimals a tiny share would print as 0.00. A rate of 1 in 100000 is 0.001 per cent
    // and is raised to 0.01, while an exact 0 stays 0.
    if (share > 0.0 && share <= 0.01)
        return 0.01;
    return share;
}

std::string BuildInfoText(const Item_Project& build, float unitRate, float facilityRate, float buildRates) {
    const std::string rate = build.ProjectContent + engine::ToString(unitRate);
    return engine::Format(Text("tx_PanelMain_BuildInfo"), rate,
                          engine::ToString(BuildShare(facilityRate, buildRates), "f2"));
}

// The first filled field decides the form, in the order Earing, Tag, Obit, Culture. Earnings are
// appended to the looked-up text; the other forms fill its placeholders. The tag and obituary
// forms add a second paragraph after a blank line.
std::string SystemImportText(const Item_SystemImport& row) {
    const std::string format = Text(row.CurChatInfo);
    if (row.Earing > 0)
        return format + engine::Format("{0:N0}", row.Earing);
    if (!row.Tag.empty())
        return engine::Format(format, Text(row.Culture), Text(row.Tag)) + "\n\n" + Text(row.TagInfo);
    if (!row.Obit.empty())
        return engine::Format(format, Text(row.Culture)) + "\n\n" + Text(row.Obit);
    if (!row.Culture.empty())
        return engine::Format(format, Text(row.Culture));
    return format;
}

std::string SystemNewsText(const Item_SystemImport& row) {
    const std::string whole = SystemImportText(row);
    // Without a blank line find returns npos, and substr then keeps the whole text.
    return whole.substr(0, whole.find("\n\n"));
}

std::string PlayerImportText(std::string_view answer) {
    // The answer marker is a letter or digit and a full stop, ideographic comma or colon
    // ("1.", "A.", "2、"); a player line the story gives without one is shown whole.
    if (answer.size() < 2 || !std::isalnum(static_cast<unsigned char>(answer[0])))
        return std::string(answer);
    // Some marks take several bytes in UTF-8, so each is compared and skipped by its own size.
    // "A.Yes" gives "Yes"; "10.Yes" stays whole, since its second character is no mark.
    for (std::string_view mark : {".", ":", "\xE3\x80\x81", "\xEF\xBC\x8E", "\xEF\xBC\x9A"}) {
        if (answer.substr(1, mark.size()) == mark)
            return std::string(answer.substr(1 + mark.size()));
    }
    return std::string(answer);
}

std::string CountDownText(float seconds) {
    // Non-finite and negative times become 0 before the cast, which is undefined for NaN and
    // infinity. The fraction is dropped: 3725.9 gives 3725, shown as 01:02:05. Hours are not
    // wrapped at 24.
    const long long whole = std::isfinite(seconds) && seconds > 0 ? static_cast<long long>(seconds) : 0;
    return engine::Format("{0:D2}:{1:D2}:{2:D2}", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string CalendarText(int year, int month, int day) {
    return engine::Format("{0:D4}.{1:D2}.{2:D2}", year, month, day);
}

std::string PowerText(double power) {
    return engine::Format("{0:N0}", power);
}

std::string RateText(float rate) {
    return engine::Format("{0:N1}", rate);
}

std::string MultipleText(float multiple) {
    return "\xC3\x97" + engine::Format("{0:N2}", multiple);
}

std::string StarInfoMarkup(const std::string& text, int language) {
    return SizeMarkup(text, language, 24);
}

std::string TipInfoMarkup(const std::string& text, int language) {
    return SizeMarkup(text, language, 25);
}

}  // namespace PanelTexts
