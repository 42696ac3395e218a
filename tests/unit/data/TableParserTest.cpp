/*
 * Checks the reader of packed tables from the file bytes down to single cells. A file is a zlib
 * stream around a payload XORed with a repeating key, and the payload is a row count, a column
 * count and then the cells, each with a two-byte length. The first three rows describe the
 * columns, and the parser walks the rest with Next() until Eof(). Some tests build these layers by
 * hand and others through TableCodec; damage at each layer has to raise a TableError that names
 * the file.
 */
#include "data/GameDataTableParser.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <string>
#include <vector>

#include "TableTestSupport.h"
#include "data/Game_MemoryStream.h"
#include "data/TableCodec.h"
#include "data/TableError.h"
#include "data/TableKey.h"

namespace {

// Takes the payload by value because Scramble works in place. Scrambling comes before deflating,
// the reverse of the order in which the parser undoes them.
std::vector<uint8_t> Scrambled(std::vector<uint8_t> payload, const TableKey::Key& key = TableKey::Default()) {
    TableCodec::Scramble(payload, key);
    return TableCodec::Deflate(payload);
}

// Constructing the parser is enough to meet the damage, since it checks the whole file up front.
// The marker returned when nothing is thrown matches none of the expected messages.
std::string ErrorOf(const std::vector<uint8_t>& file) {
    try {
        GameDataTableParser parser(file, "Broken.data", TableKey::Default());
    } catch (const TableError& e) {
        return e.what();
    }
    return "<no error>";
}

// A table written cell by cell with the stream, scrambled and deflated by
// hand, reads back cell for cell.
TEST(GameDataTableParser, ReadsATableWrittenWithTheStreamXorAndDeflate) {
    Game_MemoryStream out;
    // The row count comes first and includes the three heading rows, so 5 means two data rows.
    out.WriteInt(5);
    out.WriteInt(6);
    const std::vector<std::vector<std::string>> rows = {
        {"ID", "Name", "Dup", "", "Note", "Dup"},
        {"int", "string", "string", "string", "string", "string"},
        {"编号", "名字", "", "", "", ""},
        {"0", "方舟 ✦", "left", "hidden", "", "right"},
        {"1", "한국어 / 日本語", "l1", "h1", "n1", "r1"},
    };
    for (const auto& row : rows) {
        for (const auto& cell : row) out.WriteUTF8String(cell);
    }
    std::vector<uint8_t> payload = out.TakeBytes();
    const TableKey::Key key = *TableKey::FromHex("000102030405060708090a0b0c0d0e0f101112131415");
    // The key has 22 bytes and starts over after them: byte 22 is combined with key[0] again.
    // Doing this here without TableCodec means that an error shared by its encoder and decoder
    // would still be found.
    for (std::size_t i = 0; i < payload.size(); ++i) payload[i] ^= key[i % 22];
    // compress() needs the buffer's capacity in size and replaces it with the length it wrote, so
    // the vector is cut to that length afterwards.
    uLongf size = compressBound(payload.size());
    std::vector<uint8_t> file(size);
    ASSERT_EQ(compress(file.data(), &size, payload.data(), payload.size()), Z_OK);
    file.resize(size);

    GameDataTableParser parser(file, "Hand.data", key);
    EXPECT_EQ(parser.RowCount(), 5);
    EXPECT_EQ(parser.ColumnCount(), 6);
    EXPECT_EQ(parser.FieldName(), rows[0]);
    // The parser already stands on the first data row, so the first cell can be read without
    // calling Next().
    ASSERT_FALSE(parser.Eof());
    EXPECT_EQ(parser.GetFieldValue("Name"), "方舟 ✦");
    EXPECT_EQ(parser.GetFieldValue("Dup"), "right");    // a repeated name means its last column
    EXPECT_EQ(parser.GetFieldValue("Note"), "");        // an empty cell is the empty text, not none
    EXPECT_EQ(parser.GetFieldValue(""), std::nullopt);  // an empty name cannot be addressed
    EXPECT_EQ(parser.GetFieldValue("Missing"), std::nullopt);
    parser.Next();
    EXPECT_EQ(parser.GetFieldValue("ID"), "1");
    EXPECT_EQ(parser.GetFieldValue("Name"), "한국어 / 日本語");
    parser.Next();
    EXPECT_TRUE(parser.Eof());
    EXPECT_EQ(parser.GetFieldValue("ID"), std::nullopt);
    parser.Next();  // no effect past the end
    EXPECT_TRUE(parser.Eof());
    // Dispose() also drops the column names, after which a lookup gives none just as it does past
    // the end.
    parser.Dispose();
    EXPECT_TRUE(parser.FieldName().empty());
    EXPECT_EQ(parser.GetFieldValue("ID"), std::nullopt);
}

// Whatever order the names are asked in (in column order, backwards, twice,
// jumping), a name gives its last column, and empty or unknown names none.
TEST(GameDataTableParser, ColumnLookupsInAnyOrderGiveTheSameCells) {
    const std::vector<uint8_t> file = TableCodec::EncodeFile(
        Table({"A", "Dup", "", "B", "Dup", "C"}, {{"a0", "left0", "hidden0", "b0", "right0", "c0"},
                                                  {"a1", "left1", "hidden1", "b1", "right1", "c1"}}),
        TableKey::Default(), "t");
    // A lookup that remembers where the last one stopped could go wrong when names are repeated,
    // asked backwards or mixed with unknown ones. Each order is run over both rows, so state
    // carried over from one row to the next is covered as well.
    const std::vector<std::vector<std::string>> orders = {{"A", "Dup", "", "B", "Dup", "C"},
                                                          {"C", "B", "A", "Dup"},
                                                          {"A", "A", "Dup", "Dup", "C", "C"},
                                                          {"Dup", "", "Missing", "B"},
                                                          {"B", "", "Dup", "A", "Missing"}};
    // States the rule apart from the parser: Dup gives its right-hand column, and the empty or
    // unknown names give none.
    const auto expected = [](const std::string& name, int row) -> std::optional<std::string> {
        const std::string suffix = std::to_string(row);
        if (name == "A")
            return "a" + suffix;
        if (name == "B")
            return "b" + suffix;
        if (name == "C")
            return "c" + suffix;
        if (name == "Dup")
            return "right" + suffix;
        return std::nullopt;
    };
    for (const auto& order : orders) {
        GameDataTableParser parser(file, "Order.data", TableKey::Default());
        for (int row = 0; !parser.Eof(); ++row, parser.Next()) {
            for (const auto& name : order) {
                const CellView cell = parser.GetFieldValue(name);
                // The cell is copied into a string, with none kept as none, so that an empty cell
                // and a missing one stay different in the comparison.
                EXPECT_EQ(cell ? std::optional<std::string>(*cell) : std::nullopt, expected(name, row))
                    << "name \"" << name << "\", row " << row;
            }
        }
    }
}

TEST(GameDataTableParser, TablesWithoutDataRowsAreEofAtOnce) {
    // The header takes eight bytes, so a payload of five counts as an empty table, not a damaged
    // one. The last case declares 0x40000000 columns but no rows; there are no cells to read, so
    // the count must neither fail nor cause a huge allocation.
    const struct {
        const char* what;
        std::vector<uint8_t> payload;
    } cases[] = {
        {"R = 3", TableCodec::EncodePayload(Table({"ID", "Name"}, {}), "t")},
        {"R = 1", TableCodec::EncodePayload(Grid({{"ID"}}), "t")},
        {"R = 0", TableCodec::EncodePayload(Grid({}), "t")},
        {"empty payload", {}},
        {"payload of 5 bytes", {2, 0, 0, 0, 0}},
        {"no rows, a huge column count", {0, 0, 0, 0, 0, 0, 0, 0x40}},
    };
    for (const auto& c : cases) {
        GameDataTableParser parser(Scrambled(c.payload), "Empty.data", TableKey::Default());
        EXPECT_TRUE(parser.Eof()) << c.what;
        EXPECT_EQ(parser.GetFieldValue("ID"), std::nullopt) << c.what;
    }
}

TEST(GameDataTableParser, DamagedFilesRaiseAnErrorNamingFileAndPlace) {
    std::vector<uint8_t> good = TableCodec::EncodePayload(Table({"ID", "Name"}, {{"0", "abcdef"}}), "t");
    // The payload ends with the cell "abcdef", two length bytes and six of text. Cutting three
    // leaves "abc", hence 6 needed and 3 remaining. Cutting seven leaves a single byte of the
    // length. Rows and columns are counted from 0 in the messages, so the data row is row 3.
    std::vector<uint8_t> cutCell(good.begin(), good.end() - 3);
    std::vector<uint8_t> cutLength(good.begin(), good.end() - 7);
    Game_MemoryStream huge;
    huge.WriteInt(3);
    // With three rows this would need about three billion cells, so the counts have to be checked
    // against the payload before anything is reserved for them.
    huge.WriteInt(1 << 30);
    Game_MemoryStream noColumns;
    noColumns.WriteInt(1 << 30);
    noColumns.WriteInt(0);
    Game_MemoryStream negative;
    negative.WriteInt(-4);
    negative.WriteInt(2);
    const std::vector<uint8_t> zlibFile = Scrambled(good);
    // A zlib stream ends with a four-byte checksum, so cutting six bytes also removes the end of
    // the compressed data.
    const std::vector<uint8_t> cutZlib(zlibFile.begin(), zlibFile.end() - 6);
    std::vector<uint8_t> trailing = zlibFile;
    trailing.push_back(0);

    const struct {
        const char* what;
        std::vector<uint8_t> file;
        const char* expected;
    } cases[] = {
        {"not zlib", {'h', 'e', 'l', 'l', 'o'}, "Broken.data: not a valid zlib stream"},
        {"empty file", {}, "Broken.data: the zlib stream is cut short"},
        {"zlib cut short", cutZlib, "Broken.data: the zlib stream is cut short"},
        {"bytes after the stream", trailing, "bytes follow the end of the zlib stream"},
        {"cell cut short", Scrambled(cutCell), "row 3, column 1: the cell needs 6 bytes, only 3 remain"},
        {"length cut short", Scrambled(cutLength),
         "row 3, column 1: the payload ends before the cell's length"},
        {"huge header", Scrambled(huge.TakeBytes()), "3 rows x 1073741824 columns"},
        {"rows without columns", Scrambled(noColumns.TakeBytes()), "1073741824 rows but no columns"},
        {"negative count", Scrambled(negative.TakeBytes()), "negative size (-4 rows, 2 columns)"},
    };
    for (const auto& c : cases) {
        // The search is for a part of the message, which leaves the wording around it free to
        // change.
        EXPECT_NE(ErrorOf(c.file).find(c.expected), std::string::npos) << c.what << ": " << ErrorOf(c.file);
    }
}

TEST(GameDataTableParser, AMissingFileNamesItsPath) {
    try {
        GameDataTableParser parser(std::string("/nonexistent/AutoCreate/Nope.data"));
        FAIL() << "no error";
    } catch (const TableError& e) {
        EXPECT_EQ(e.File(), "/nonexistent/AutoCreate/Nope.data");
        EXPECT_NE(std::string(e.what()).find("cannot open"), std::string::npos) << e.what();
    }
}

TEST(GameDataTableParser, ReadsWithTheKeyInForce) {
    const TableKey::Key other = *TableKey::FromHex("ffeeddccbbaa99887766554433221100ffeeddccbbaa");
    const std::vector<uint8_t> file = TableCodec::EncodeFile(Table({"ID"}, {{"7"}}), other, "t");
    // A parser built without a key argument uses the one set here, which is shared by the whole
    // process.
    TableKey::Set(other);
    {
        GameDataTableParser parser(file, "Other.data");
        EXPECT_EQ(parser.GetFieldValue("ID"), "7");
    }
    // Puts the shared key back, both for the second half of this test and for the tests that run
    // after it.
    TableKey::ResetToDefault();
    try {
        GameDataTableParser wrongKey(file, "Other.data");
        // Inflating still works with the wrong key, because the key is applied beneath the
        // compression. What comes out is garbled, so either the parser throws or the cell is not
        // "7"; both outcomes pass.
        EXPECT_NE(wrongKey.GetFieldValue("ID"), "7");
    } catch (const TableError&) {
        // the garbled header is caught as a damaged table
    }
}

TEST(TableKey, HexFormAndItsErrors) {
    const auto key = TableKey::FromHex("00112233445566778899AABBCCDDEEFF0011223344fF");
    // Later lines dereference the result, so the test has to stop here if parsing failed.
    ASSERT_TRUE(key);
    // Two digits make one byte, so index 10 is the 21st and 22nd digit, AA. Both cases are
    // accepted on input, even mixed as in the final fF, while ToHex() writes lower case.
    EXPECT_EQ((*key)[10], 0xAA);
    EXPECT_EQ((*key)[21], 0xFF);
    EXPECT_EQ(TableKey::ToHex(*key), "00112233445566778899aabbccddeeff0011223344ff");
    EXPECT_EQ(TableKey::FromHex(TableKey::ToHex(TableKey::Default())), TableKey::Default());
    // A key is exactly 44 digits. The cases cover none, too few, 43, 45, and the right length with
    // a g at the end.
    for (const char* bad :
         {"", "0011", "00112233445566778899AABBCCDDEEFF0011223344f",
          "00112233445566778899AABBCCDDEEFF0011223344fff", "00112233445566778899AABBCCDDEEFF0011223344fg"}) {
        EXPECT_FALSE(TableKey::FromHex(bad)) << bad;
    }
}

}  // namespace
