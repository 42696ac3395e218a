// The translator's round trip: PO files written and read back, the refusals
// of a broken file with its line, the placeholder rule, and export/import over
// a small language sheet and story.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/TableTsv.h"
#include "data/content/StoryCompiler.h"
#include "data/content/Translation.h"

namespace {

using namespace translation;

// Rows and columns count from zero with the three heading rows included, so Plan_Name_0 is row 4
// and its JA cell is column 4. The tx_Gain row holds a backslash followed by n, two characters in
// the sheet, while the entries below write the same source with a real line break. Its TW and JA
// cells and both empty cells of Plan_Name_0 stand for texts not yet translated.
const char* const kSheet =
    "keyName\tCN_content\tTW_content\tEN_content\tJA_content\tKO_content\n"
    "string\tstring\tstring\tstring\tstring\tstring\n"
    "key\tcn\ttw\ten\tja\tko\n"
    "//-- plans\t\t\t\t\t\n"
    "Plan_Name_0\t首次扫描\t首次掃描\tFirst Scan\t\t\n"
    "tx_Gain\t获得{0}能量\\n\"好\"\t\tGained {0} power\t\t{0} 에너지 획득\\n\"좋아\"\n";

const char* const kStory =
    "speaker vesper res=ui://MainPackage/Item_NpcImport\n"
    "speaker linefeed res=ui://MainPackage/Item_LineFeed\n"
    "vesper: 你好 | Hello\n"
    "vesper: 再见 | Bye\n";

// Each test builds its own copy, so changing the story or the store in one leaves the others
// alone. The store starts empty: no chapter has a translation yet.
struct Fixture {
    TableGrid sheet = TableTsv::Parse(kSheet, "LanguageTextDic.tsv");
    StoryBuild story = CompileStory({{"star01.story", kStory}});
    StoryStore store;
};

// The default line serves tests that never look at it; tests on fault messages pass distinct lines
// so that each message can be tied to its entry.
PoEntry Entry(const std::string& key, const std::string& source, const std::string& text, int line = 7) {
    PoEntry e;
    e.key = key;
    e.source = source;
    e.text = text;
    e.line = line;
    return e;
}

// The first entry packs what the writer must escape: quotes in key and source, a line break, a tab
// and a carriage return. The source also has a literal backslash before u4e2d, which must come
// back as typed and not as the character it would name.
TEST(TranslationPo, WrittenEntriesReadBackWithEscapesNotesAndFuzzyMarks) {
    PoEntry a = Entry("k\"1", "源\\u4e2d\n第二行\t\"引\"", "訳\r文");
    a.notes = {"en: Source", "chat row 3"};
    a.reference = "star01.story:12";
    PoEntry b = Entry("k2", "b", "");
    b.fuzzy = true;
    const std::vector<PoEntry> back = ParsePo(WritePo({a, b}, "JA"), "x.po");
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].key, a.key);
    EXPECT_EQ(back[0].source, a.source);
    EXPECT_EQ(back[0].text, a.text);
    EXPECT_EQ(back[0].notes, a.notes);
    EXPECT_EQ(back[0].reference, a.reference);
    EXPECT_FALSE(back[0].fuzzy);
    EXPECT_TRUE(back[1].fuzzy);
    // Any change to the number of lines written for the header or the first entry moves this
    // number.
    EXPECT_EQ(back[1].line, 14);  // its msgctxt, after the header and the first entry
}

// The empty msgid here is only the start of a wrapped string: "ab" and "cd" follow, giving "abcd".
// Because the entry has a msgctxt, it must not be taken for the file header.
TEST(TranslationPo, ContinuedStringsAsEditorsWrapThemAreJoined) {
    const auto e = ParsePo("msgctxt \"k\"\nmsgid \"\"\n\"ab\"\n\"cd\"\nmsgstr \"x\"\n\"y\"\n", "w.po");
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].source, "abcd");
    EXPECT_EQ(e[0].text, "xy");
}

TEST(TranslationPo, BrokenFilesAreRefusedWithFileAndLine) {
    const struct {
        const char* text;
        const char* where;
    } cases[] = {
        {"msgctxt \"k\"\nmsgid \"a\"\nmsgstr \"\xE6\x97\"\n", "t.po:3: invalid UTF-8"},
        {"\xEF\xBB\xBFmsgctxt \"k\"\n", "t.po:1: a byte-order mark"},
        {"msgctxt \"k\"\nmsgid \"a\\q\"\nmsgstr \"\"\n", "t.po:2: unknown escape"},
        {"msgctxt \"k\"\nmsgid \"a\nmsgstr \"\"\n", "t.po:2: a string must stand"},
        {"msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=ISO-8859-1\\n\"\n", "t.po:1: the file must be UTF-8"},
        {"\nmsgid \"a\"\nmsgstr \"b\"\n", "t.po:2: entry without msgctxt"},
        {"msgctxt \"k\"\nmsgid \"a\"\nmsgid_plural \"as\"\n", "t.po:3: plural forms"},
        {"msgctxt \"k\"\nmsgstr \"b\"\n", "t.po:2: msgstr without msgid"},
    };
    for (const auto& c : cases) {
        try {
            ParsePo(c.text, "t.po");
            // Reached only when the parser threw nothing. It records the failure without leaving
            // the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const TranslationError& e) {
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
        }
    }
}

// An empty result from PlaceholderFault means the texts agree. Arguments and tags are compared
// with their counts, so {0}{0} fails against a single {0}, and a tag's value counts, so another
// colour fails. Order is free, and [1] and {x} are plain text that a translation may change or
// drop.
TEST(TranslationPlaceholders, ArgumentsAndTagsMustMatchInAnyOrder) {
    const struct {
        const char* source;
        const char* text;
        bool ok;
    } cases[] = {
        {"获得{0}，共{1}", "{1}件中{0}を獲得", true},
        {"[color=#ff0000]{0}[/color]点", "[color=#ff0000]{0}[/color]포인트", true},
        {"[size=40][b]大[/b][/size]", "[b][size=40]大[/size][/b]", true},
        {"获得{0}，共{1}", "{0}を獲得", false},
        {"获得{0}", "{0}{0}", false},
        {"[color=#ff0000]危险[/color]", "[color=#00ff00]危険[/color]", false},
        {"[color=#ff0000]危险[/color]", "危険", false},
        {"[b]危险[/b]", "[b]危険", false},
        {"第[1]项", "[1]番目", true},
        {"{x} 无", "无", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceholderFault(c.source, c.text).empty(), c.ok) << c.source << " / " << c.text;
}

TEST(TranslationFlow, ExportThenImportLeavesSheetAndStoreUnchanged) {
    Fixture f;
    const std::string po = ExportLanguage(f.sheet, "content/LanguageTextDic.tsv", f.story, f.store, "KO");
    EXPECT_NE(po.find("#. shown in: plans"), std::string::npos);
    EXPECT_NE(po.find("#. chat row 0, Item_NpcImport, vesper"), std::string::npos);
    EXPECT_NE(po.find("#: star01.story:3"), std::string::npos);
    const ImportResult r = ImportLanguage(f.sheet, f.story, f.store, "KO", ParsePo(po, "ko.po"), "ko.po");
    // Comparing the written text covers the heading rows, the section row, the empty cells and the
    // escaped line break at once.
    EXPECT_EQ(TableTsv::Write(r.sheet), kSheet);
    EXPECT_TRUE(r.store.empty());
}

// chat_1 is passed before chat_0 on purpose: the stored chapter must follow the story's rows, not
// the order of the imported file.
TEST(TranslationFlow, ImportedTextsLandInTheSheetAndTheChapterStoreAndTravelBackOut) {
    Fixture f;
    const std::vector<PoEntry> po = {Entry("Plan_Name_0", "首次扫描", "初回スキャン"),
                                     Entry("chat_1", "再见", "さようなら"), Entry("chat_0", "你好", "こんにちは")};
    ImportResult r = ImportLanguage(f.sheet, f.story, f.store, "JA", po, "ja.po");
    EXPECT_EQ(r.sheet.Cell(4, 4), "初回スキャン");
    ASSERT_EQ(r.store.count("star01.story"), 1u);
    const std::vector<PoEntry>& chapter = r.store["star01.story"];
    ASSERT_EQ(chapter.size(), 2u);
    EXPECT_EQ(chapter[0].key, "chat_0");  // in row order
    EXPECT_EQ(chapter[1].source, "再见");

    // What the store now holds is exported, and a second round trip changes nothing.
    const std::string out = ExportLanguage(r.sheet, "LanguageTextDic.tsv", f.story, r.store, "JA");
    EXPECT_NE(out.find("msgctxt \"chat_1\"\nmsgid \"再见\"\nmsgstr \"さようなら\""), std::string::npos);
    const ImportResult again = ImportLanguage(r.sheet, f.story, r.store, "JA", ParsePo(out, "ja.po"), "ja.po");
    EXPECT_EQ(TableTsv::Write(again.sheet), TableTsv::Write(r.sheet));
    ASSERT_EQ(again.store.count("star01.story"), 1u);
    // Both chapters are compared in written form, which is what would change on disk.
    EXPECT_EQ(WritePo(again.store.at("star01.story"), "JA"), WritePo(chapter, "JA"));
}

TEST(TranslationFlow, AChapterStoreKeepsRemovedKeysButDropsKeysThatMovedToAnotherChapter) {
    Fixture f;
    // chat_1 now lies in star02; star01's store still has it, and a key the story lost.
    f.story = CompileStory({{"star01.story", kStory}});
    // Editing the origin moves chat_1 to another chapter without compiling a second story; the
    // part before the colon decides which chapter owns a text.
    f.story.texts[1].origin = "star02.story:1";
    f.store["star01.story"] = {Entry("chat_1", "再见", "さよなら"), Entry("chat_77", "旧", "古い")};
    const ImportResult r =
        ImportLanguage(f.sheet, f.story, f.store, "JA", {Entry("chat_0", "你好", "こんにちは")}, "ja.po");
    const std::vector<PoEntry>& chapter = r.store.at("star01.story");
    ASSERT_EQ(chapter.size(), 2u);
    EXPECT_EQ(chapter[0].key, "chat_0");
    // chat_77 belongs to no chapter now, so its old translation is kept, placed after the key the
    // story still has. chat_1 is gone because star02 owns it.
    EXPECT_EQ(chapter[1].key, "chat_77");
}

TEST(TranslationFlow, EmptyAndFuzzyTranslationsKeepTheCurrentText) {
    Fixture f;
    // This text differs from the sheet's own TW text in its last character, so applying it despite
    // the fuzzy mark would show in the comparison.
    PoEntry fuzzy = Entry("Plan_Name_0", "首次扫描", "首次掃瞄");
    fuzzy.fuzzy = true;
    const ImportResult r = ImportLanguage(f.sheet, f.story, f.store, "TW",
                                          {fuzzy, Entry("tx_Gain", "获得{0}能量\n\"好\"", "")}, "tw.po");
    EXPECT_EQ(TableTsv::Write(r.sheet), kSheet);
}

TEST(TranslationFlow, ImportRefusesTheWholeFileListingEveryFaultByLine) {
    Fixture f;
    const std::vector<PoEntry> po = {Entry("Plan_Name_0", "首次扫描", "初回スキャン", 5),
                                     Entry("Plan_Name_9", "无", "なし", 11),
                                     Entry("chat_0", "您好", "こんにちは", 17),
                                     Entry("tx_Gain", "获得{0}能量\n\"好\"", "エネルギー獲得", 23),
                                     Entry("Plan_Name_0", "首次扫描", "初回", 29)};
    try {
        ImportLanguage(f.sheet, f.story, f.store, "JA", po, "ja.po");
        FAIL() << "a broken file was taken";
    } catch (const TranslationError& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("ja.po:11: unknown key \"Plan_Name_9\""), std::string::npos) << m;
        EXPECT_NE(m.find("ja.po:17: the source of \"chat_0\" is now \"你好\""), std::string::npos) << m;
        EXPECT_NE(m.find("ja.po:23: \"tx_Gain\": placeholders none differ"), std::string::npos) << m;
        EXPECT_NE(m.find("ja.po:29: \"Plan_Name_0\" appears twice"), std::string::npos) << m;
        EXPECT_EQ(m.find("ja.po:5:"), std::string::npos) << m;
    }
}

// Unlike an import, this step skips a bad entry with a warning and carries on, so chat_0 is filled
// although the two after it are not.
TEST(TranslationFlow, StoryTranslationsFillTheSheetUnlessTheirSourceChanged) {
    Fixture f;
    TableGrid merged = MergeLanguages(f.sheet, f.story, "LanguageTextDic.tsv");
    const std::vector<std::string> warnings = ApplyStoryTranslations(
        merged, "KO",
        {Entry("chat_0", "你好", "안녕", 3), Entry("chat_1", "再会", "잘 가", 8), Entry("chat_9", "x", "y", 13)},
        "ko/star01.po");
    // The merge puts the story's texts at the end of the sheet, chat_0 second to last and chat_1
    // last. Column 5 is KO.
    EXPECT_EQ(merged.Cell(merged.rows - 2, 5), "안녕");
    EXPECT_EQ(merged.Cell(merged.rows - 1, 5), "");
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("ko/star01.po:8: the source of \"chat_1\" has changed"), std::string::npos);
    EXPECT_NE(warnings[1].find("ko/star01.po:13: \"chat_9\" is not a text of the story"), std::string::npos);
}

}  // namespace
