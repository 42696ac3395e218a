#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/unit/engine/TempDir.h"

// The programs meet odd files where they expect theirs: each says what the path
// is, ends every line on stderr, and never aborts.
namespace {

struct ToolResult {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

ToolResult RunTool(const std::string& tool, const std::string& args) {
    TempDir capture;
    const std::string command =
        "timeout 60 " + tool + " " + args + " </dev/null >" + (capture / "out") + " 2>" + (capture / "err");
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(capture / "out"), Slurp(capture / "err")};
}

ToolResult Starfold(const std::string& args) {
    return RunTool(STARFOLD_BIN, args);
}

void ExpectEndedLines(const std::string& text) {
    EXPECT_TRUE(text.empty() || text.back() == '\n') << text;
}

TEST(StartUpFiles, FoldersAndFifosWhereFilesBelongAreNamed) {
    TempDir dir;
    std::filesystem::create_directory(dir / "folder.json");
    ASSERT_EQ(::mkfifo((dir / "fifo.data").c_str(), 0644), 0);
    const struct {
        std::string tool, args, message;
    } cases[] = {
        {STARFOLD_BIN, "save show " + (dir / "folder.json"),
         dir / "folder.json: is a folder, not a regular file\n"},
        {STARFOLD_BIN, "save check " + (dir / "fifo.data"),
         dir / "fifo.data: is a FIFO, not a regular file\n"},
        {std::string(STARFOLD_BUILD_DIR) + "/tablepack", "check " + dir.path(),
         dir.path() + ": is a folder, not a regular file\n"},
        {std::string(STARFOLD_BUILD_DIR) + "/tablepack", "check " + (dir / "fifo.data"),
         dir / "fifo.data: is a FIFO, not a regular file\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const ToolResult r = RunTool(c.tool, c.args);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        ExpectEndedLines(r.err);
    }
}

TEST(StartUpFiles, ADataFolderNameLongerThanTheSystemAllowsIsNamed) {
    TempDir dir;
    const std::string tooLong = dir / std::string(300, 'd');
    const ToolResult r = Starfold("--headless --fast --seconds 1 --data-dir " + tooLong);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot create the folder '" + tooLong + "': File name too long\n"),
              std::string::npos)
        << r.err;
    ExpectEndedLines(r.err);
}

// A main save that is a folder: the game starts from the backup, keeps the
// folder aside, tells the terminal in English and writes the log's own text.
TEST(StartUpFiles, AnUnreadableMainSaveIsReportedInEnglishAndKeptAside) {
    TempDir dir;
    std::filesystem::create_directory(dir / "ReadMe.json");
    const ToolResult r = Starfold("--headless --fast --seconds 1 --data-dir " + dir.path());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("[error] the main save cannot be loaded, the backup is used instead: " +
                         (dir / "ReadMe.json") + ": is a folder, not a regular file\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("读取"), std::string::npos) << r.err;
    ExpectEndedLines(r.err);
    const std::string log = Slurp(dir / "starfold.log");
    EXPECT_NE(log.find("读取存档失败,加载备用存档: " + (dir / "ReadMe.json")), std::string::npos) << log;
    EXPECT_NE(log.find("was kept as " + (dir / "ReadMe.json.damaged-")), std::string::npos) << log;
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "ReadMe.json"))
        << "the first warp day wrote a new main";
}

// The case of a main save without read permission: it must not be taken for
// damage and written over. Permissions bind only a user other than root, so
// the game runs as "nobody" where the test has the means to.
TEST(StartUpFiles, AMainSaveWithoutReadPermissionIsKeptIntact) {
    if (::geteuid() != 0 || std::system("command -v runuser >/dev/null && id nobody >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs root and runuser to run the game as another user";
    TempDir dir;
    const std::string main = dir / "ReadMe.json";
    const std::string saved = Slurp(STARFOLD_TEST_DATA "/saves/Star4Round1.json");
    std::ofstream(main, std::ios::binary) << saved;
    std::ofstream(dir / "Corvane.json", std::ios::binary) << "\xEF\xBB\xBF{\"CurChatIndex\":5}";
    ::chmod(main.c_str(), 0);
    ::chmod(dir.path().c_str(), 0777);
    const ToolResult r = RunTool("runuser -u nobody -- " STARFOLD_BIN,
                                 "--headless --fast --seconds 1 --data-dir " + dir.path());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find(main + ": cannot be opened: Permission denied"), std::string::npos) << r.err;
    std::string aside;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        if (entry.path().filename().string().rfind("ReadMe.json.damaged-", 0) == 0)
            aside = entry.path().string();
    }
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(Slurp(aside), saved) << "the unreadable save is kept as it was";
    EXPECT_NE(Slurp(dir / "starfold.log").find("was kept as " + aside), std::string::npos);
}

// Start after start, the log holds this start and at most one older file, and
// names no empty language key.
TEST(StartUpFiles, TheLogIsRotatedAndHoldsNoEmptyKeyLookups) {
    TempDir dir;
    std::ofstream(dir / "starfold.log") << std::string(std::size_t{1} << 20, '.') << "\n";
    const ToolResult r = Starfold("--headless --fast --seconds 1 --log-level debug --data-dir " + dir.path());
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string log = Slurp(dir / "starfold.log");
    EXPECT_LT(log.size(), std::size_t{1} << 20);
    EXPECT_NE(log.find("headless run ended"), std::string::npos);
    EXPECT_EQ(Slurp(dir / "starfold.log.1").size(), (std::size_t{1} << 20) + 1);
    EXPECT_EQ(log.find("不存在文本键值：\n"), std::string::npos) << "a lookup of an empty text key";
    ExpectEndedLines(r.err);
}

}  // namespace
