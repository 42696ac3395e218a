/*
 * Checks typed names and identity numbers, keeps the consent and verification state in the
 * preferences, decides whether the player may play at a given time, and prepares enciphered text
 * for requests. CheckAgeCanPlay works from what SetAntiAddiction and SetHolidays stored earlier:
 * without a birthday it cannot decide on age, and without the year's holidays only weekends count.
 * The setters save at once; a failed save is logged and not reported to their caller.
 */
#include "services/AntiAddictionRules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "engine/base/Utf8.h"
#include "engine/crypto/Crypto.h"
#include "services/EventLog.h"

namespace {

constexpr std::array<int, 35> kProvinces = {11, 22, 35, 44, 53, 12, 23, 36, 45, 54, 13, 31,
                                            37, 46, 61, 14, 32, 41, 50, 62, 15, 33, 42, 51,
                                            63, 21, 34, 43, 52, 64, 65, 71, 81, 82, 91};

bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Checks nothing itself: callers must have passed the text through AllDigits. They hand over at
// most four digits, so the int cannot overflow.
int Number(std::string_view digits) {
    int v = 0;
    for (const char c : digits) v = v * 10 + (c - '0');
    return v;
}

bool ValidDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    // The month was checked above because it indexes this table. February gains its day in 2000
    // and 2024 but not in 1900.
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

bool KnownProvince(std::string_view two) {
    return std::find(kProvinces.begin(), kProvinces.end(), Number(two)) != kProvinces.end();
}

void SavePrefs() {
    std::string error;
    if (!engine::Preferences().Save(&error))
        engine::Log::Warning("anti-addiction: the preferences could not be saved: " + error);
}

std::string HolidayKey(int year) {
    return "holidays" + std::to_string(year);
}

}  // namespace

std::optional<engine::DateTime> ParseBirthday(std::string_view text) {
    if (text.size() != 8 || !AllDigits(text))
        return std::nullopt;
    const int y = Number(text.substr(0, 4));
    const int m = Number(text.substr(4, 2));
    const int d = Number(text.substr(6, 2));
    if (!ValidDate(y, m, d))
        return std::nullopt;
    return engine::DateTime::FromCivil(y, m, d);
}

// The digit test comes first in both forms, since Number and the weighted sum take every character
// for a digit. The 15-character form has no check character, so only its region and date can be
// tested.
bool AntiValidation::CheckIDCard(std::string_view text) {
    if (text.size() == 18) {
        const std::string_view first = text.substr(0, 17);
        if (!AllDigits(first) || first[0] == '0')
            return false;
        const char last = text[17];
        if (!((last >= '0' && last <= '9') || last == 'x' || last == 'X'))
            return false;
        if (!KnownProvince(text.substr(0, 2)))
            return false;
        if (!ValidDate(Number(text.substr(6, 4)), Number(text.substr(10, 2)), Number(text.substr(12, 2))))
            return false;
        static constexpr int kWeights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
        static constexpr char kCodes[] = "10x98765432";
        int sum = 0;
        for (int i = 0; i < 17; ++i) sum += (text[static_cast<std::size_t>(i)] - '0') * kWeights[i];
        // The remainder picks the expected character: a sum of 189 leaves 2 when divided by 11,
        // and kCodes[2] is 'x'. A capital X is folded first, so both spellings match.
        const char lower = last == 'X' ? 'x' : last;
        return kCodes[sum % 11] == lower;
    }
    if (text.size() == 15) {
        if (!AllDigits(text) || text[0] == '0' || !KnownProvince(text.substr(0, 2)))
            return false;
        // Two-digit years: 00-49 are 20xx, 50-99 are 19xx.
        const int yy = Number(text.substr(6, 2));
        // The century also decides leap days: year 00 is read as 2000, so 29 February passes,
        // which it would not in 1900.
        return ValidDate(yy < 50 ? 2000 + yy : 1900 + yy, Number(text.substr(8, 2)),
                         Number(text.substr(10, 2)));
    }
    return false;
}

// Counts code points, not bytes: a name of two common characters takes six bytes in UTF-8 and
// counts 2. Ideographs above U+FFFF lie outside the accepted ranges and are refused.
bool AntiValidation::IsCN(std::string_view text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const std::size_t n = engine::Utf8::Decode(text, i, c);
        // A length of zero would leave `i` where it is and loop forever, so it ends the check.
        if (n == 0)
            return false;
        i += n;
        ++count;
        const bool ok = c == U'·' || c == U'〇' || (c >= 0x3400 && c <= 0x4DBF) ||
                        (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xE000 && c <= 0xF8FF) ||
                        (c >= 0xF900 && c <= 0xFAFF);
        if (!ok || count > 25)
            return false;
    }
    return count >= 2;
}

std::string LocalUser::GetGuestId() {
    return EventLog::GetGuestId();
}

bool LocalUser::HasAntiAddiction() {
    return engine::Preferences().GetInt("doAntiAddiction") == 1;
}

void LocalUser::SetAntiAddiction(const std::string& birthday) {
    engine::Preferences().SetInt("doAntiAddiction", 1);
    engine::Preferences().SetString("birthday", birthday);
    SavePrefs();
}

void LocalUser::ReSetAntiAddiction() {
    engine::Preferences().SetInt("doAntiAddiction", 0);
    SavePrefs();
}

std::string LocalUser::GetBirthday() {
    return engine::Preferences().GetString("birthday");
}

int LocalUser::CheckAgeCanPlay(const engine::DateTime& now) {
    const auto birthday = ParseBirthday(GetBirthday());
    // A birthday that is missing, unreadable or later than `now` gives no usable age and is
    // reported apart from the minor codes.
    if (!birthday || *birthday > now)
        return kPlayNoBirthday;
    const int age = now.Year() - birthday->Year() - (now.Month() < birthday->Month() ? 1 : 0);
    if (age > 17)
        return kPlayAdult;
    const int weekday = now.DayOfWeek();
    const bool weekend = weekday == 5 || weekday == 6 || weekday == 0;
    char date[16];
    // The zero padding matters because the holidays are searched as plain text: 1 May must be
    // written "2024-05-01" to match a list in that form.
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", now.Year(), now.Month(), now.Day());
    const bool holiday = GetHolidays(now.Year()).find(date) != std::string::npos;
    // The hour test admits 20:00:00 to 20:59:59; 19:59 and 21:00 both give kPlayMinorNotNow.
    if (weekend || holiday)
        return now.Hour() == 20 ? kPlayMinorNow : kPlayMinorNotNow;
    return kPlayMinorNotNow;
}

bool LocalUser::CheckAgreePrivacy() {
    return engine::Preferences().GetInt("agreePrivacy") == 1;
}

void LocalUser::SetAgreePrivacy() {
    engine::Preferences().SetInt("agreePrivacy", 1);
    SavePrefs();
}

// Each year has its own entry, such as "holidays2024", so storing one year leaves the others as
// they were.
void LocalUser::SetHolidays(const std::string& text, int year) {
    engine::Preferences().SetString(HolidayKey(year), text);
    SavePrefs();
}

std::string LocalUser::GetHolidays(int year) {
    return engine::Preferences().GetString(HolidayKey(year));
}

engine::DateTime TimeTool::StampToDatetime(int64_t TimeStamp, bool isMinSeconds) {
    const int64_t millis = isMinSeconds ? TimeStamp : TimeStamp * 1000;
    // Rounds down rather than towards zero, so that the milliseconds left over are never negative:
    // -1500 ms becomes -2 s here and 500 ms in `rest`.
    const auto seconds = static_cast<std::time_t>(millis / 1000 - (millis % 1000 < 0 ? 1 : 0));
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return engine::DateTime::FromSeconds(static_cast<double>(millis) / 1000.0);
    const int64_t rest = ((millis % 1000) + 1000) % 1000;
    return engine::DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                       local.tm_min, local.tm_sec, static_cast<int>(rest));
}

// The digest is exactly the 32 bytes that AES-256 takes, so `key` may have any length; whoever
// deciphers the text must hash the key the same way.
std::string AES::AESEncrypt(std::string_view text, std::string_view key) {
    const std::string iv(16, '\0');
    return engine::crypto::Base64Encode(
        engine::crypto::Aes256CbcEncrypt(text, engine::crypto::Sha256(key), iv));
}

std::string RSAPEM::Encrypt(std::string_view pem, std::string_view text) {
    try {
        return engine::crypto::Base64Encode(engine::crypto::RsaPkcs1Encrypt(pem, text));
    } catch (const engine::crypto::CryptoError& e) {
        // The two failures are told apart by the wording of the exception, so changing that
        // message would turn an unreadable key into a general encryption failure.
        if (std::string_view(e.what()).find("cannot be read") != std::string_view::npos)
            throw std::runtime_error("私钥读取失败");
        throw std::runtime_error("加密失败");
    }
}

std::string RandomKey::GetRandomString(int length, bool useNum, bool useLow, bool useUpp, bool useSpe,
                                       std::string_view custom) {
    std::string alphabet(custom);
    if (useNum)
        alphabet += "0123456789";
    if (useLow)
        alphabet += "abcdefghijklmnopqrstuvwxyz";
    if (useUpp)
        alphabet += "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    if (useSpe) {
        for (char c = '!'; c <= '~'; ++c) {
            if (!std::isalnum(static_cast<unsigned char>(c)))
                alphabet += c;
        }
    }
    std::string out;
    // One random byte can index at most 256 characters. An empty result therefore means that the
    // request could not be met.
    if (alphabet.empty() || length <= 0 || alphabet.size() > 256)
        return out;
    // Every character straight from the system's random source; bytes that would
    // favour the start of the alphabet are drawn again.
    const unsigned limit = 256u - 256u % static_cast<unsigned>(alphabet.size());
    // With 62 characters the limit is 248: byte 247 gives index 61, and 248 to 255 are skipped.
    // More than half of the byte values pass for every alphabet size, so twice `length` bytes are
    // enough on average; the loop draws again when they are not.
    while (out.size() < static_cast<std::size_t>(length)) {
        for (const char b : engine::crypto::RandomBytes(static_cast<std::size_t>(length) * 2)) {
            const auto v = static_cast<unsigned char>(b);
            if (v < limit && out.size() < static_cast<std::size_t>(length))
                out += alphabet[v % alphabet.size()];
        }
    }
    return out;
}
