// The language table keeps its keys once and its texts in an arena: the texts
// stay whole across the arena's blocks, a language without a column has no
// texts, and the current language's lookups read them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableTestSupport.h"
#include "data/LanguageTextDic.h"
#include "data/MultiLanguageCtrl.h"
#include "data/TextArena.h"

namespace {

// Views handed out early are compared only after later Store() calls, so the arena must not move a
// text once it is stored.
TEST(TextArena, StoredTextsStayWholeAcrossBlocks) {
    // The longest short text is eight bytes (six letters and two digits), so 40 of them need many
    // 16-byte blocks.
    TextArena arena(16);
    std::vector<std::string> texts;
    std::vector<std::string_view> stored;
    for (int i = 0; i < 40; ++i) {
        // For i = 10 this gives three letters and the number, "kkk10"; for i = 7 there are no
        // letters, just "7".
        texts.push_back(std::string(static_cast<std::size_t>(i % 7), static_cast<char>('a' + i % 26)) +
                        std::to_string(i));
        stored.push_back(arena.Store(texts.back()));
    }
    const std::string large(100, 'L');  // larger than a block
    stored.push_back(arena.Store(large));
    texts.push_back(large);
    stored.push_back(arena.Store("after"));
    texts.push_back("after");
    EXPECT_EQ(arena.Store(""), "");
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(stored[i], texts[i]) << i;
        // Equal content at a different address shows that the arena made its own copy and does not
        // point into the caller's string.
        EXPECT_NE(static_cast<const void*>(stored[i].data()), static_cast<const void*>(texts[i].data()));
    }
}

using LanguageTextsTest = TableFolderTest;

TEST_F(LanguageTextsTest, LanguagesWithoutAColumnHaveNoTextsAndLookupsReadTheCurrentOne) {
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < 3000; ++i)
        rows.push_back({"key_" + std::to_string(i), "English text number " + std::to_string(i),
                        "\\u4e2d" + std::to_string(i)});
    WriteTable("AutoLanguage", "LanguageTextDic.data", Table({"keyName", "EN_content", "JA_content"}, rows));
    const LanguageTextDic& dic = LanguageTextDic::Instance();
    // The table written above has no CN_content column, so Find() gives null even for a key that
    // exists in English.
    EXPECT_EQ(dic.CN_content.size(), 0u);
    EXPECT_EQ(dic.CN_content.Find("key_1"), nullptr);
    EXPECT_EQ(dic.EN_content.size(), 3000u);
    EXPECT_EQ(dic.EN_content.at("key_0"), "English text number 0");
    EXPECT_EQ(dic.EN_content.at("key_2999"), "English text number 2999");
    EXPECT_EQ(dic.JA_content.at("key_17"), "中17");
    EXPECT_EQ(dic.EN_content.Find("key_3000"), nullptr);
    // at() throws where Find() would give null, so callers choose between the two by whether a
    // missing text is an error.
    EXPECT_THROW(dic.KO_content.at("key_0"), std::out_of_range);

    EXPECT_EQ(MultiLanguageCtrl::Instance().GetText("key_5"), std::nullopt)
        << "simplified Chinese has no column";
    // The same key gave none a moment ago; only the current language has changed.
    MultiLanguageCtrl::ChangeLanguagePack(PlatLanguage::en);
    EXPECT_EQ(MultiLanguageCtrl::Instance().GetText("key_5"), "English text number 5");
    EXPECT_EQ(MultiLanguageCtrl::Instance().GetText("missing"), std::nullopt);
    MultiLanguageCtrl::ChangeLanguagePack(PlatLanguage::ja);
    EXPECT_EQ(Util::ToLanguageText(std::string_view("key_2")), "中2");
}

}  // namespace
