#include "engine/base/Prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/base/FileIO.h"
#include "engine/base/Log.h"
#include "tests/unit/engine/TempDir.h"

namespace {

class CapturedLog {
public:
    CapturedLog() {
        id_ = engine::Log::AddSink(
            [this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    }
    ~CapturedLog() { engine::Log::RemoveSink(id_); }
    bool Has(const std::string& part) const {
        for (const auto& line : lines) {
            if (line.find(part) != std::string::npos)
                return true;
        }
        return false;
    }
    std::vector<std::string> lines;

private:
    int id_;
};

}  // namespace

TEST(Prefs, KindsAreKeptApart) {
    engine::MemoryPrefs prefs;
    prefs.SetString("name", "ann");
    prefs.SetInt("count", 3);
    prefs.SetFloat("volume", 0.25f);
    EXPECT_EQ(prefs.GetString("name"), "ann");
    EXPECT_EQ(prefs.GetInt("count"), 3);
    EXPECT_FLOAT_EQ(prefs.GetFloat("volume"), 0.25f);
    // Reading a key as another kind gives the fallback, as does a missing key.
    EXPECT_EQ(prefs.GetInt("name", -1), -1);
    EXPECT_EQ(prefs.GetString("count", "none"), "none");
    EXPECT_EQ(prefs.GetFloat("missing", 9.0f), 9.0f);
    prefs.SetInt("name", 5);
    EXPECT_EQ(prefs.GetInt("name"), 5);
    prefs.DeleteKey("name");
    EXPECT_FALSE(prefs.HasKey("name"));
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("count"));
}

TEST(Prefs, FileRoundTripsAwkwardKeysAndValues) {
    TempDir dir;
    const std::string path = dir / "prefs.txt";
    {
        engine::FilePrefs prefs(path);
        prefs.SetString("tab\tkey", "line1\nline2\\end\r");
        prefs.SetString("empty", "");
        prefs.SetInt("min", INT32_MIN);
        prefs.SetFloat("third", 1.0f / 3.0f);
        std::string error;
        ASSERT_TRUE(prefs.Save(&error)) << error;
    }
    engine::FilePrefs again(path);
    EXPECT_EQ(again.GetString("tab\tkey"), "line1\nline2\\end\r");
    EXPECT_TRUE(again.HasKey("empty"));
    EXPECT_EQ(again.GetInt("min"), INT32_MIN);
    EXPECT_EQ(again.GetFloat("third"), 1.0f / 3.0f);
}

TEST(Prefs, UnsavedChangesAreNotWritten) {
    TempDir dir;
    const std::string path = dir / "prefs.txt";
    {
        engine::FilePrefs prefs(path);
        prefs.SetInt("a", 1);
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(Prefs, DamagedLinesAreReportedAndTheFileIsKeptAside) {
    TempDir dir;
    const std::string path = dir / "prefs.txt";
    const std::string damaged =
        "# comment\n"
        "s\tgood\tyes\n"
        "i\tnumber\ttwelve\n"
        "x\tkind\t1\n"
        "no tabs here\n"
        "s\tbad\\qescape\tv\n"
        "i\tkept\t7\n";
    ASSERT_TRUE(engine::WriteFileAtomic(path, damaged));
    CapturedLog log;
    engine::FilePrefs prefs(path);
    EXPECT_EQ(prefs.GetString("good"), "yes");
    EXPECT_EQ(prefs.GetInt("kept"), 7);
    EXPECT_FALSE(prefs.HasKey("number"));
    for (const char* where : {" line 3:", " line 4:", " line 5:", " line 6:"}) {
        EXPECT_TRUE(log.Has(path + where)) << where;
    }
    EXPECT_FALSE(log.Has(" line 7:"));

    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(prefs.SetAsidePath(), path + ".corrupt");
    EXPECT_EQ(engine::ReadFile(path + ".corrupt"), damaged);
    engine::FilePrefs reloaded(path);
    EXPECT_EQ(reloaded.GetInt("kept"), 7);

    // A second damaged file does not replace the first copy.
    ASSERT_TRUE(engine::WriteFileAtomic(path, "garbage\n"));
    engine::FilePrefs third(path);
    ASSERT_TRUE(third.Save());
    EXPECT_EQ(third.SetAsidePath(), path + ".corrupt.2");
    EXPECT_EQ(engine::ReadFile(path + ".corrupt"), damaged);
}
