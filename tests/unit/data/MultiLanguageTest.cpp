/*
 * Exercises the switch between languages through the controller's static calls and the Util
 * lookups that follow the current language. The fixture puts a language table in place and
 * collects log lines, so a test can compare both the text returned and the message logged. A
 * failed lookup gives none and one log line, but a missing table throws.
 */
#include "data/MultiLanguageCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableTestSupport.h"
#include "data/TableError.h"
#include "engine/base/Log.h"

namespace {

class MultiLanguage : public TableFolderTest {
protected:
    void SetUp() override {
        TableFolderTest::SetUp();
        WriteFixture("AutoLanguage", "LanguageTextDic.data", "LanguageTextDic.tsv");
        // The sink holds a pointer to this fixture and appends each line to lines_, so it must be
        // removed before the fixture is destroyed.
        sink_ = engine::Log::AddSink(
            [this](engine::LogLevel, std::string_view line) { lines_.emplace_back(line); });
    }
    void TearDown() override {
        engine::Log::RemoveSink(sink_);
        TableFolderTest::TearDown();
    }
    int sink_ = -1;
    std::vector<std::string> lines_;
};

TEST_F(MultiLanguage, StartsInSimplifiedChineseAndSwitchesBothWays) {
    EXPECT_EQ(MultiLanguageCtrl::Sys_Language(), PlatLanguage::zh_CN);
    EXPECT_EQ(Util::ToLanguageText("hello"), "你好");
    const struct {
        PlatLanguage language;
        const char* hello;
    } cases[] = {{PlatLanguage::zh_TW, "你好"},
                 {PlatLanguage::en, "Hello"},
                 {PlatLanguage::ja, "こんにちは"},
                 {PlatLanguage::ko, "안녕하세요"},
                 {PlatLanguage::zh_CN, "你好"}};
    for (const auto& c : cases) {
        MultiLanguageCtrl::ChangeLanguagePack(c.language);
        EXPECT_EQ(MultiLanguageCtrl::Sys_Language(), c.language);
        EXPECT_EQ(Util::ToLanguageText("hello"), c.hello);
    }
    MultiLanguageCtrl::ChangeLanguagePack(PlatLanguage::en);
    // The placeholders come back as they stand in the table; the lookup does not fill them in.
    EXPECT_EQ(Util::ToLanguageText("score"), "{0} of {1}");
}

TEST_F(MultiLanguage, LanguagesWithoutAMapKeepThePreviousTexts) {
    MultiLanguageCtrl::ChangeLanguagePack(PlatLanguage::ja);
    // The reported language changes although the texts do not, so after this switch Sys_Language()
    // no longer tells which language's texts are shown.
    for (PlatLanguage language : {PlatLanguage::th, PlatLanguage::none}) {
        MultiLanguageCtrl::ChangeLanguagePack(language);
        EXPECT_EQ(MultiLanguageCtrl::Sys_Language(), language);
        EXPECT_EQ(Util::ToLanguageText("hello"), "こんにちは");
    }
}

TEST_F(MultiLanguage, AKeyMissingFromTheCurrentLanguageIsLoggedAndGivesNone) {
    WriteTable("AutoLanguage", "LanguageTextDic.data",
               Table({"keyName", "CN_content", "TW_content"}, {{"cn_only", "只有中文", "只有中文"}}));
    // The table on disk has just been replaced; dropping the singletons makes the next lookup load
    // the new file.
    SingletonRegistry::ResetAll();
    EXPECT_EQ(Util::ToLanguageText("cn_only"), "只有中文");
    MultiLanguageCtrl::ChangeLanguagePack(PlatLanguage::en);
    // Clearing here lets the exact comparison below cover the single failed lookup.
    lines_.clear();
    EXPECT_EQ(Util::ToLanguageText("cn_only"), std::nullopt);
    EXPECT_EQ(lines_, std::vector<std::string>{"不存在文本键值：cn_only"});
}

TEST_F(MultiLanguage, ImageLookupsLogTheMissingKey) {
    lines_.clear();
    EXPECT_EQ(Util::ToLanguageImg("logo"), std::nullopt);
    EXPECT_EQ(lines_, std::vector<std::string>{"不存在图片键值：logo"});
}

TEST_F(MultiLanguage, HandlersRunInRegistrationOrderOnEveryChangeUntilRemoved) {
    auto& ctrl = MultiLanguageCtrl::Instance();
    std::vector<std::string> calls;
    // The handler looks a text up itself, so "first:Hello" proves that the new language is already
    // in force when handlers run.
    const int first =
        ctrl.AddReplaceHandler([&] { calls.push_back("first:" + *Util::ToLanguageText("hello")); });
    ctrl.AddReplaceHandler([&] { calls.push_back("second"); });
    MultiLanguageCtrl::ChangeLanguagePack(PlatLanguage::en);
    // The switch to th leaves the texts in English, yet both handlers run again, hence the second
    // "first:Hello".
    MultiLanguageCtrl::ChangeLanguagePack(PlatLanguage::th);
    ctrl.RemoveReplaceHandler(first);
    MultiLanguageCtrl::ChangeLanguagePack(PlatLanguage::zh_CN);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:Hello", "second", "first:Hello", "second", "second"}));
}

TEST_F(MultiLanguage, AMissingLanguageTableFailsOnFirstUse) {
    // The file is deleted before the first Instance() call, because that call is what loads it.
    std::filesystem::remove(PathIn("AutoLanguage", "LanguageTextDic.data"));
    EXPECT_THROW(MultiLanguageCtrl::Instance(), TableError);
}

}  // namespace
