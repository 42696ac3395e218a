// The table packer as its users run it: a table the test writes byte by byte
// (zlib, XOR with an explicit key, the cell grid) read back through the tool,
// source round trips, and malformed inputs.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// 44 hexadecimal digits, or 22 bytes, the length the tool demands of --key-hex. The same text goes
// to the tool and, through Key, into the tables packed here, so both sides agree.
constexpr const char* kKeyHex = "0f1e2d3c4b5a69788796a5b4c3d2e1f00112233445ff";

struct ToolRun {
    // The tool's exit code, or -1 if it could not be started or did not exit normally.
    int status;
    std::string output;  // stdout and stderr
};

// The arguments reach the shell unquoted, so callers must pass only paths and words that the shell
// leaves as they are.
ToolRun RunTablepack(const std::string& args) {
    const std::string command = std::string(STARFOLD_BUILD_DIR) + "/tablepack " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {-1, "popen failed"};
    // The pipe is read to its end before pclose, so the tool cannot block on a full pipe while the
    // test waits for it to exit. A read of 0 bytes ends the loop.
    std::string output;
    std::array<char, 4096> chunk;
    while (std::size_t n = fread(chunk.data(), 1, chunk.size(), pipe)) output.append(chunk.data(), n);
    const int raw = pclose(pipe);
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, output};
}

// Turns each pair of digits into one byte, giving the 22 bytes that Pack needs.
std::vector<uint8_t> Key() {
    std::vector<uint8_t> key;
    for (std::size_t i = 0; i < 44; i += 2)
        key.push_back(std::stoi(std::string(kKeyHex + i, 2), nullptr, 16));
    return key;
}

// The payload of a grid, written here without the game's own writer.
std::vector<uint8_t> Payload(int32_t rows, int32_t columns, const std::vector<std::string>& cells) {
    std::vector<uint8_t> out;
    // Writes the lowest byte first, whatever the byte order of the host: 5 becomes 05 00 00 00.
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    put32(static_cast<uint32_t>(rows));
    put32(static_cast<uint32_t>(columns));
    // A cell is a two-byte length, low byte first, and then its bytes without a terminator: "ID"
    // becomes 02 00 49 44. The length field limits a cell to 65535 bytes. The cells are expected
    // row by row, and their number is not compared with rows times columns.
    for (const std::string& cell : cells) {
        out.push_back(static_cast<uint8_t>(cell.size() & 0xFF));
        out.push_back(static_cast<uint8_t>(cell.size() >> 8));
        out.insert(out.end(), cell.begin(), cell.end());
    }
    return out;
}

// The XOR comes before the compression, so a reader has to inflate first and undo the XOR
// afterwards. The key repeats along the payload, with byte 22 using key byte 0 again, and must not
// be empty because its size is the divisor.
std::vector<uint8_t> Pack(std::vector<uint8_t> payload, const std::vector<uint8_t>& key) {
    for (std::size_t i = 0; i < payload.size(); ++i) payload[i] ^= key[i % key.size()];
    // compressBound gives the worst-case size for the buffer; compress then replaces size with the
    // real length, and the resize cuts off the unused tail.
    uLongf size = compressBound(payload.size());
    std::vector<uint8_t> out(size);
    compress(out.data(), &size, payload.data(), payload.size());
    out.resize(size);
    return out;
}

// Gives each test a folder of its own, made empty before the test and removed after it, with
// helpers to write inputs, read results and count files.
class TablepackTool : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name and the process id keep tests that run at the same time in separate
        // processes out of each other's folders.
        dir_ = fs::temp_directory_path() /
               ("starfold_tablepack_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                std::to_string(::getpid()));
        // Clears what an interrupted earlier run may have left under the same name, since
        // FileCount and the output checks depend on a known start.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = (dir_ / name).string();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test starts the tool on it. An existing file is replaced.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        return Write(name, std::string(bytes.begin(), bytes.end()));
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Counts the entries directly in the folder, without descending into subfolders.
    std::size_t FileCount() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
    }

    fs::path dir_;
};

TEST_F(TablepackTool, DumpReadsATableWrittenByHandWithAnExplicitKey) {
    // Row 0 holds the column names, row 1 the types, and the data starts at row 3, so these five
    // rows make two data rows. The cells cover a repeated name, multi-byte text, an empty cell and
    // a line break.
    const std::vector<std::string> cells = {"ID",  "Name",          "ID",  // a repeated column name
                                            "int", "string",        "int", "", "", "",
                                            "0",   "方舟 ✦ 한국어", "",  // multi-byte UTF-8 and an empty cell
                                            "1",   "line\nbreak",   "x"};
    const std::string path = Write("Hand.data", Pack(Payload(5, 3, cells), Key()));

    const ToolRun dump = RunTablepack(std::string("dump --key-hex ") + kKeyHex + " " + path);
    ASSERT_EQ(dump.status, 0) << dump.output;
    EXPECT_NE(dump.output.find(path + ": 5 rows (2 data rows), 3 columns"), std::string::npos) << dump.output;
    EXPECT_NE(dump.output.find("row 3, column 1 \"Name\": \"方舟 ✦ 한국어\""), std::string::npos)
        << dump.output;
    // Columns 0 and 2 are both named "ID", so the number, counted from 0, is what tells them apart
    // in the dump.
    EXPECT_NE(dump.output.find("row 3, column 2 \"ID\": \"\""), std::string::npos) << dump.output;
    // The dump prints the line break as a backslash and an n, which keeps a cell on one line.
    EXPECT_NE(dump.output.find("row 4, column 1 \"Name\": \"line\\nbreak\""), std::string::npos)
        << dump.output;
    EXPECT_NE(dump.output.find("row 1 (types)"), std::string::npos) << dump.output;

    // A table with only its three leading rows is valid and has zero data rows; its dump must end
    // at row 2.
    const std::string empty =
        Write("Empty.data", Pack(Payload(3, 2, {"ID", "Name", "int", "string", "", ""}), Key()));
    const ToolRun check = RunTablepack(std::string("check --key-hex ") + kKeyHex + " " + empty);
    EXPECT_EQ(check.status, 0) << check.output;
    EXPECT_EQ(check.output, empty + ": 3 rows (0 data rows), 2 columns\n");
    const ToolRun emptyDump = RunTablepack(std::string("dump --key-hex ") + kKeyHex + " " + empty);
    EXPECT_EQ(emptyDump.status, 0) << emptyDump.output;
    EXPECT_NE(emptyDump.output.find("row 2, column 1 \"Name\": \"\"\n"), std::string::npos)
        << emptyDump.output;
    EXPECT_EQ(emptyDump.output.find("row 3"), std::string::npos) << emptyDump.output;

    // Without the key the payload is noise, and the tool says so.
    const ToolRun wrongKey = RunTablepack("check " + path);
    // The compression wraps the XORed bytes, so the stream still inflates without the right key;
    // the failure has to come from reading the grid.
    EXPECT_EQ(wrongKey.status, 1);
    EXPECT_NE(wrongKey.output.find(path + ": "), std::string::npos) << wrongKey.output;
}

TEST_F(TablepackTool, PackThenUnpackGivesBackTheSourceByteForByte) {
    // The doubled backslashes put a literal backslash and letter into the file, so \t here stays
    // inside its cell instead of splitting it. The table also has a repeated column name and empty
    // cells at the ends of lines, where a lost tab would show.
    const std::string tricky =
        "ID\tText\tText\n"
        "int\tstring\tstring\n"
        "编号\t说明\\t带制表符\t\n"
        "0\t第一行\\n第二行\\r\\\\u4e2d\t\n"
        "1\t\t✦\n";
    const std::string sources[] = {
        Write("Tricky.tsv", tricky),
        std::string(STARFOLD_SOURCE_DIR) + "/content/AutoCreate/PlanItemData.tsv",
        std::string(STARFOLD_SOURCE_DIR) + "/content/AutoLanguage/LanguageTextDic.tsv"};
    for (const std::string& source : sources) {
        // Each source reuses these two output names, so from the second round on the tool must
        // replace existing files.
        const std::string packed = (dir_ / "out.data").string();
        const std::string back = (dir_ / "back.tsv").string();
        const ToolRun pack =
            RunTablepack(std::string("pack --key-hex ") + kKeyHex + " " + source + " " + packed);
        ASSERT_EQ(pack.status, 0) << pack.output;
        // The option follows the file names here and precedes them in the pack call above, so both
        // orders are exercised.
        const ToolRun unpack = RunTablepack("unpack " + packed + " " + back + " --key-hex " + kKeyHex);
        ASSERT_EQ(unpack.status, 0) << unpack.output;
        EXPECT_EQ(Read(back), Read(source)) << source;
    }
}

TEST_F(TablepackTool, MalformedInputsFailWithAMessageAndLeaveTheTargetAlone) {
    const std::string head = "ID\tName\nint\tstring\n\t\n";
    std::vector<uint8_t> truncated = Payload(4, 2, {"ID", "Name", "", "", "", "", "0", "full"});
    // Cuts the last two bytes of "full". Its length field still says 4, so the reader finds 2
    // bytes where it needs 4. Messages about packed tables count from 0, hence row 3, column 1.
    truncated.resize(truncated.size() - 2);
    const struct {
        const char* what;
        std::string command;
        std::string input;
        std::string expected;
    } cases[] = {
        {"invalid UTF-8", "pack", head + "0\tbad\xFF\n",
         "In.tsv: line 4, column 2 (byte 6 of the line): invalid UTF-8"},
        {"ragged row", "pack", head + "0\n", "In.tsv: line 4: 1 cells, but the column-name row has 2"},
        {"cell too long", "pack", head + "0\t" + std::string(70000, 'x') + "\n",
         "In.tsv: line 4, column 2: the cell is 70000 bytes; a cell must be shorter than 65536 bytes"},
        {"letters in an int", "pack", head + "abc\tname\n",
         "In.tsv: line 4, column 1: \"abc\" is not an int (a whole number from -2147483648 to 2147483647)"},
        {"twenty digits in a long", "pack", "ID\tPrice\nint\tlong\n\t\n0\t12345678901234567890\n",
         "In.tsv: line 4, column 2: \"12345678901234567890\" is not a long"},
        {"unknown type", "pack", "ID\tName\nint\tbogus\n\t\n0\tx\n",
         "In.tsv: line 2, column 2: unknown type \"bogus\" (int, long, float, bool or string)"},
        {"not zlib", "unpack", "plain text, no zlib", "In.data: not a valid zlib stream"},
        {"truncated payload", "unpack",
         std::string(reinterpret_cast<const char*>(Pack(truncated, Key()).data()),
                     Pack(truncated, Key()).size()),
         "In.data: row 3, column 1: the cell needs 4 bytes, only 2 remain (truncated payload)"},
    };
    for (const auto& c : cases) {
        // The expected messages name In.tsv or In.data, so the file name has to follow the
        // command.
        const std::string input = Write(c.command == "pack" ? "In.tsv" : "In.data", c.input);
        const std::string target = Write("Target.out", std::string("old content"));
        // Counted once the input and the target exist, so any increase after the run is a file the
        // tool left behind.
        const std::size_t files = FileCount();
        const ToolRun run = RunTablepack(c.command + " --key-hex " + kKeyHex + " " + input + " " + target);
        // Bad content exits with 1, unlike the 2 that the next test expects for a bad command
        // line.
        EXPECT_EQ(run.status, 1) << c.what << ": " << run.output;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << c.what << ": " << run.output;
        EXPECT_EQ(Read(target), "old content") << c.what;
        EXPECT_EQ(FileCount(), files) << c.what << ": a temporary file was left behind";
        fs::remove(input);
    }
}

TEST_F(TablepackTool, BadCommandLinesAndHelp) {
    // Status 2 marks a bad command line, 1 a well-formed command whose file cannot be opened, and
    // 0 a request for help. Some cases have two faults and fix which one is reported: "check
    // --key-hex" also lacks its file, but the missing value is named.
    const struct {
        std::string args;
        int status;
        const char* expected;
    } cases[] = {
        {"", 2, "tablepack: a command is needed (pack, unpack, dump, check)"},
        {"squash a b", 2, "tablepack: squash: unknown command"},
        {"check", 2, "tablepack check: FILE.data is required"},
        {"pack In.tsv", 2, "tablepack pack: OUT.data is required"},
        {"check a.data b.data", 2, "tablepack check: b.data: unexpected argument"},
        {"check --key-hex 1234 x.data", 2, "--key-hex: bad value '1234' (expected 44 hexadecimal digits)"},
        {"check --key-hex", 2, "--key-hex: needs a value"},
        {"dump --verbose x.data", 2, "tablepack dump: --verbose: unknown option"},
        {"check /nonexistent/Missing.data", 1, "/nonexistent/Missing.data: cannot open the file"},
        {"--help", 0, "usage: tablepack [OPTIONS] COMMAND"},
        {"pack --help", 0, "usage: tablepack pack [OPTIONS] IN.tsv OUT.data"},
        {"unpack --help", 0, "usage: tablepack unpack [OPTIONS] IN.data OUT.tsv"},
        {"dump --help", 0, "usage: tablepack dump [OPTIONS] FILE.data"},
        {"check --help", 0, "usage: tablepack check [OPTIONS] FILE.data"},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunTablepack(c.args);
        EXPECT_EQ(run.status, c.status) << c.args << ": " << run.output;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << c.args << ": " << run.output;
    }
}

}  // namespace
