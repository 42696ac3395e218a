/*
 * Tests the rules behind the anti-addiction check: identity numbers, Chinese names, permitted
 * playing times, the request cipher, random keys and time stamps. Most tests run a table of cases
 * through one static function and print the failing case. The playing-time test also depends on
 * state set beforehand: the holiday list of a year and the birthday in the preferences, which a
 * fixture replaces with an in-memory store.
 */
#include "services/AntiAddictionRules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/base/Prefs.h"
#include "engine/crypto/Crypto.h"

namespace {

TEST(AntiValidationTest, IdentityNumbersFollowTheRegionDateAndCheckCharacterRules) {
    struct Case {
        const char* id;
        bool valid;
        const char* why;
    };
    // The 18th character is a weighted sum of the first 17 digits modulo 11. For 11010519491231002
    // the sum is 167, the remainder 2, and that stands for X. Several bad numbers carry a correct
    // check character, so that just the region or the date can reject them. For 15 digits the
    // century is missing: 000229 must be read as 2000, as 1900 had no 29 February, while 490229
    // fails in 1949 and 2049 alike.
    const Case cases[] = {
        {"11010519491231002X", true, "upper-case check character"},
        {"11010519491231002x", true, "lower-case check character"},
        {"440524188001010014", true, "digit check character"},
        {"110105194912310021", false, "wrong check character"},
        {"11010519491231002Y", false, "a letter other than x"},
        {"100105194912310028", false, "no such region (check character right)"},
        {"01010519491231002X", false, "leading zero"},
        {"110105194913310021", false, "month 13 (check character right)"},
        {"110105194902300020", false, "30 February (check character right)"},
        {"1101051949123100X2", false, "x inside"},
        {"110105491231002", true, "15 digits, 1949-12-31"},
        {"110105000229002", true, "15 digits, 29 February 2000"},
        {"110105490229002", false, "15 digits, 29 February 2049"},
        {"11010549123100X", false, "15 characters with a letter"},
        {"1101054912310021", false, "16 digits"},
        {"", false, "empty"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AntiValidation::CheckIDCard(c.id), c.valid) << c.id << " (" << c.why << ")";
}

TEST(AntiValidationTest, NamesAreTwoToTwentyFiveChineseCharacters) {
    std::string longest;
    // In UTF-8 this character takes three bytes, so the longest name has 25 characters but 75
    // bytes; the limit counts characters.
    for (int i = 0; i < 25; ++i) longest += "张";
    // The middle dot in a transcribed name is accepted, a space or an ASCII letter is not. The two
    // raw bytes are a three-byte character cut short, which must be rejected as well.
    const std::pair<std::string, bool> cases[] = {
        {"张三", true},          {"阿卜杜·热合曼", true}, {"〇〇", true}, {longest, true},
        {longest + "张", false}, {"张", false},           {"张3", false}, {"Zhang San", false},
        {"张 三", false},        {"\xe5\xbc", false},     {"", false},
    };
    for (const auto& [name, valid] : cases) EXPECT_EQ(AntiValidation::IsCN(name), valid) << name;
}

class PlayTimeTest : public ::testing::Test {
protected:
    void SetUp() override { engine::SetPreferences(&prefs); }
    // `prefs` belongs to the fixture, so the global pointer is cleared before it is destroyed.
    void TearDown() override { engine::SetPreferences(nullptr); }
    engine::MemoryPrefs prefs;
};

TEST_F(PlayTimeTest, AdultsAlwaysMinorsOnlyAtEightInTheEveningOnWeekendsAndHolidays) {
    // The list is tied to its year: the same 1 October counts as a holiday in 2025 but not in
    // 2026.
    LocalUser::SetHolidays("2025-10-01,2025-10-02", 2025);
    using engine::DateTime;
    struct Case {
        const char* birthday;
        DateTime now;
        int code;
    };
    // Age goes by year and month, so someone born on 30 June 2007 counts as 18 from 1 June 2025.
    // For minors the hour must be 20: 20:00 and 20:59 pass, 19:59 and 21:00 do not, and Friday
    // counts with the weekend. A birthday later than `now`, such as 20250608 on 7 June, is treated
    // as missing.
    const Case cases[] = {
        {"", DateTime::FromCivil(2025, 6, 7, 20, 30), kPlayNoBirthday},
        {"2026x101", DateTime::FromCivil(2025, 6, 7, 20, 30), kPlayNoBirthday},
        {"20250608", DateTime::FromCivil(2025, 6, 7, 20, 30), kPlayNoBirthday},
        {"20070715", DateTime::FromCivil(2025, 6, 1, 12, 0), kPlayMinorNotNow},  // 17, a Sunday noon
        {"20070630", DateTime::FromCivil(2025, 6, 1, 12, 0), kPlayAdult},        // same month: 18
        {"20100101", DateTime::FromCivil(2025, 6, 7, 20, 30), kPlayMinorNow},    // Saturday
        {"20100101", DateTime::FromCivil(2025, 6, 7, 21, 0), kPlayMinorNotNow},
        {"20100101", DateTime::FromCivil(2025, 6, 6, 20, 0), kPlayMinorNow},      // Friday
        {"20100101", DateTime::FromCivil(2025, 6, 8, 20, 59), kPlayMinorNow},     // Sunday
        {"20100101", DateTime::FromCivil(2025, 6, 4, 20, 30), kPlayMinorNotNow},  // Wednesday
        {"20100101", DateTime::FromCivil(2025, 10, 1, 20, 30), kPlayMinorNow},    // Wednesday, a holiday
        {"20100101", DateTime::FromCivil(2025, 10, 1, 19, 59), kPlayMinorNotNow},
        {"20100101", DateTime::FromCivil(2026, 10, 1, 20, 30),
         kPlayMinorNotNow},  // Thursday: 2025's list says nothing of 2026
    };
    for (const Case& c : cases) {
        prefs.SetString("birthday", c.birthday);
        EXPECT_EQ(LocalUser::CheckAgeCanPlay(c.now), c.code) << c.birthday << " at " << c.now.ToText();
    }
}

TEST(CipherTest, TheRequestCipherOpensWithTheDigestOfTheShortKey) {
    const std::string sealed = AES::AESEncrypt("11010519491231002X", "a1B!~");
    const auto bytes = engine::crypto::Base64Decode(sealed);
    ASSERT_TRUE(bytes);
    // The 18 characters are padded up to the next multiple of the 16-byte AES block, which gives
    // 32.
    EXPECT_EQ(bytes->size(), 32u);
    // The AES key is the SHA-256 digest of the short key, which turns a text of any length into
    // the 32 bytes that AES-256 needs.
    EXPECT_EQ(
        engine::crypto::Aes256CbcDecrypt(*bytes, engine::crypto::Sha256("a1B!~"), std::string(16, '\0')),
        "11010519491231002X");
    EXPECT_EQ(sealed, AES::AESEncrypt("11010519491231002X", "a1B!~")) << "a fixed IV gives the same text";
    EXPECT_NE(sealed, AES::AESEncrypt("11010519491231002X", "a1B!?"));
    // A plain try block is used because the message is checked too, not just the type of the
    // exception.
    try {
        RSAPEM::Encrypt("not a key", "k");
        ADD_FAILURE() << "an unreadable key must raise";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "私钥读取失败");
    }
}

TEST(RandomKeyTest, DrawsOnlyFromTheEnabledAlphabet) {
    struct Case {
        bool num, low, upp, spe;
        const char* custom;
        std::string alphabet;
    };
    std::string punctuation;
    for (char c = '!'; c <= '~'; ++c)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            punctuation += c;
    // From '!' to '~' there are 94 characters; without the 10 digits and 52 letters, 32 remain.
    ASSERT_EQ(punctuation.size(), 32u);
    const Case cases[] = {
        {true, false, false, false, "", "0123456789"},
        {false, true, false, false, "", "abcdefghijklmnopqrstuvwxyz"},
        {false, false, false, true, "", punctuation},
        {false, false, false, false, "xy", "xy"},
        {true, true, true, true, "",
         "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ" + punctuation},
    };
    for (const Case& c : cases) {
        std::set<char> seen;
        // 50 keys of 40 characters give 2000 draws. With even draws from the largest alphabet, 94
        // characters, the chance of missing any one is about 5 in 100 million, so the size check
        // below can demand them all.
        for (int i = 0; i < 50; ++i) {
            const std::string key = RandomKey::GetRandomString(40, c.num, c.low, c.upp, c.spe, c.custom);
            ASSERT_EQ(key.size(), 40u);
            seen.insert(key.begin(), key.end());
        }
        for (const char ch : seen)
            EXPECT_NE(c.alphabet.find(ch), std::string::npos) << "'" << ch << "' drawn from " << c.alphabet;
        EXPECT_EQ(seen.size(), c.alphabet.size()) << "2000 draws reach every character of " << c.alphabet;
    }
    // With no alphabet to draw from the result is empty, whatever length was asked for.
    EXPECT_EQ(RandomKey::GetRandomString(5, false, false, false, false, ""), "");
}

// In a POSIX `TZ` value the sign is reversed, so `CST-8` lies eight hours ahead of UTC.
TEST(TimeToolTest, StampsBecomeLocalTimes) {
    ::setenv("TZ", "CST-8", 1);  // UTC+8 without a zone file
    ::tzset();
    // The flag tells seconds from milliseconds. This stamp is 20:30 UTC on 7 June, which is 04:30
    // on the next day at UTC+8.
    EXPECT_EQ(TimeTool::StampToDatetime(1749328200, false).ToText(), "2025/06/08 04:30:00");
    EXPECT_EQ(TimeTool::StampToDatetime(1749328200123, true),
              engine::DateTime::FromCivil(2025, 6, 8, 4, 30, 0, 123));
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    EXPECT_EQ(TimeTool::StampToDatetime(0, false).ToText(), "1970/01/01 00:00:00");
}

}  // namespace
