/*
 * Checks the tab-separated source form of tables: parsing, writing back, packing through
 * TableCodec, and the messages for bad input. Parse rejects a wrong shape, bad bytes and bad
 * escapes; RequireTypedCells is a second pass that holds the parsed cells against the type row.
 * Two helpers turn a thrown TableError into its text, or into "<no error>", so that one case table
 * can hold good and bad inputs alike.
 */
#include "data/TableTsv.h"

#include <gtest/gtest.h>

#include <string>

#include "TableTestSupport.h"
#include "data/TableError.h"

namespace {

// Catches TableError alone, so an exception of another type still fails the test instead of
// passing as a message.
std::string ErrorOf(const std::string& text) {
    try {
        TableTsv::Parse(text, "Src.tsv");
    } catch (const TableError& e) {
        return e.what();
    }
    return "<no error>";
}

TEST(TableTsv, EscapesRoundTripAndCellsSurvivePacking) {
    const std::string source =
        "ID\tText\tText\n"
        "int\tstring\tstring\n"
        "\t\t\n"
        "0\ttab\\there\\nnew line\\r\\\\n\t中文 ✦\n"
        "1\t\t\\\\\n";
    const TableGrid grid = TableTsv::Parse(source, "Src.tsv");
    ASSERT_EQ(grid.rows, 5);
    ASSERT_EQ(grid.columns, 3);
    // Escapes have to be read from left to right: the source ends in two backslashes and an n,
    // which is an escaped backslash and a plain n. Replacing backslash-n first would leave a line
    // feed there.
    EXPECT_EQ(grid.Cell(3, 1), "tab\there\nnew line\r\\n");
    EXPECT_EQ(grid.Cell(3, 2), "中文 ✦");
    EXPECT_EQ(grid.Cell(4, 1), "");
    EXPECT_EQ(grid.Cell(4, 2), "\\");
    // Equality with the source means that Write escapes tab, line feed, carriage return and
    // backslash just as the source spells them, and ends the last row with LF.
    EXPECT_EQ(TableTsv::Write(grid), source);

    // Packing and unpacking with the same key must give back control characters, empty cells and
    // non-ASCII text unchanged.
    const TableGrid packed = TableCodec::DecodeFile(TableCodec::EncodeFile(grid, TableKey::Default(), "t"),
                                                    TableKey::Default(), "t", true);
    EXPECT_EQ(packed.cells, grid.cells);

    // A missing LF after the last row is accepted.
    EXPECT_EQ(TableTsv::Parse(source.substr(0, source.size() - 1), "Src.tsv").cells, grid.cells);
}

TEST(TableTsv, MalformedSourcesNameFileLineAndColumn) {
    const std::string head = "A\tB\nint\tint\n\t\n";
    const struct {
        const char* what;
        std::string text;
        // A part of the message. Lines, columns and bytes count from 1, and tabs count as bytes:
        // in 1, tab, a, b, C3 the broken lead byte is byte 5, though it lies in column 2.
        const char* expected;
    } cases[] = {
        {"ragged row", head + "1\t2\t3\n", "Src.tsv: line 4: 3 cells, but the column-name row has 2"},
        {"short row", head + "1\n", "Src.tsv: line 4: 1 cells"},
        {"invalid UTF-8", head + "1\tab\xC3(\n",
         "Src.tsv: line 4, column 2 (byte 5 of the line): invalid UTF-8"},
        {"overlong UTF-8", head + "\xC0\xAF\t1\n", "line 4, column 1 (byte 1 of the line): invalid UTF-8"},
        {"surrogate", head + "1\t\xED\xA0\x80\n", "line 4, column 2"},
        {"CRLF", "A\tB\r\n", "line 1, column 2 (byte 4 of the line): a raw carriage return"},
        {"byte-order mark", "\xEF\xBB\xBF" + head, "byte-order mark"},
        {"unknown escape", head + "1\t\\u4e2d\n", "line 4, column 2: unknown escape \\u"},
        {"lone backslash", head + "1\tend\\\n", "line 4, column 2: a lone backslash"},
        {"cell too long", head + "1\t" + std::string(65536, 'x') + "\n",
         "line 4, column 2: the cell is 65536 bytes; a cell must be shorter than 65536 bytes"},
        {"no header rows", "A\tB\n", "1 lines; a source table needs"},
        {"empty", "", "0 lines"},
    };
    for (const auto& c : cases) {
        const std::string error = ErrorOf(c.text);
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
    }
    // The longest cell that is accepted, one byte below the refused one above; together they pin
    // the limit from both sides.
    EXPECT_EQ(ErrorOf(head + "1\t" + std::string(65535, 'x') + "\n"), "<no error>");
}

// Parse runs inside the same try, so a malformed shape would show up here as well as a type error.
std::string TypeErrorOf(const std::string& text) {
    try {
        TableTsv::RequireTypedCells(TableTsv::Parse(text, "Src.tsv"), "Src.tsv");
    } catch (const TableError& e) {
        return e.what();
    }
    return "<no error>";
}

// Every cell the game reads as its column's type is taken as written; any other
// cell would be read as 0 or no without a word, so the packer refuses it.
TEST(TableTsv, CellsMustFitTheirColumnType) {
    const std::string head =
        "ID\tCount\tPrice\tRate\tOn\tName\nint\tint\tlong\tfloat\tbool\tstring\n\t\t\t\t\t\n";
    // An empty string cell passes, as in "limits", while an empty int or bool is refused. Range
    // follows the column type: 9000000000 is fine as a long, 2147483648 is one too many for an
    // int, and 1e39 is beyond float, which ends near 3.4e38.
    const struct {
        const char* what;
        // With the ID in front, Count is column 2 in the messages; a text that starts with a tab
        // leaves Count empty.
        std::string row;  // the cells after ID 0
        const char* expected;
    } cases[] = {
        {"plain values", "-7\t9000000000\t-0.25\tyes\tanything", "<no error>"},
        {"limits", "2147483647\t-9223372036854775808\t1.5e6\tno\t", "<no error>"},
        {"sign and spaces the game reads", "+3\t 12 \t.5\tno\tx", "<no error>"},
        {"letters in an int", "abc\t1\t1\tyes\tx",
         "Src.tsv: line 4, column 2: \"abc\" is not an int (a whole number from -2147483648 to 2147483647)"},
        {"int out of range", "2147483648\t1\t1\tyes\tx", "line 4, column 2: \"2147483648\" is not an int"},
        {"twenty digits in a long", "1\t12345678901234567890\t1\tyes\tx",
         "line 4, column 3: \"12345678901234567890\" is not a long"},
        {"fraction in an int", "1.5\t1\t1\tyes\tx", "line 4, column 2: \"1.5\" is not an int"},
        {"empty int", "\t1\t1\tyes\tx", "line 4, column 2: \"\" is not an int"},
        {"comma decimal", "1\t1\t0,5\tyes\tx", "line 4, column 4: \"0,5\" is not a float"},
        {"float out of range", "1\t1\t1e39\tyes\tx", "line 4, column 4: \"1e39\" is not a float"},
        {"not a number", "1\t1\tnan\tyes\tx", "line 4, column 4: \"nan\" is not a float"},
        {"bool spelled true", "1\t1\t1\ttrue\tx", "line 4, column 5: \"true\" is not a bool (yes or no)"},
        {"empty bool", "1\t1\t1\t\tx", "line 4, column 5: \"\" is not a bool"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(TypeErrorOf(head + "0\t" + c.row + "\n").find(c.expected), std::string::npos)
            << c.what << ": " << TypeErrorOf(head + "0\t" + c.row + "\n");
    }
    EXPECT_EQ(TypeErrorOf("A\tB\nint\tbogus\n\t\n1\t2\n"),
              "Src.tsv: line 2, column 2: unknown type \"bogus\" (int, long, float, bool or string)");
    // Type names are case-sensitive, and the type row is checked even when no data rows follow.
    EXPECT_NE(TypeErrorOf("A\nInt\n\n").find("line 2, column 1: unknown type \"Int\""), std::string::npos);
    EXPECT_NE(TypeErrorOf(head + "1\t2\t3\t4\tyes\tx\n5\tx\t1\t1\tno\tx\n").find("line 5, column 2: \"x\""),
              std::string::npos);
}

TEST(TableTsv, RequireUtf8CellsNamesTheBadCell) {
    try {
        // Unlike the source messages, these positions count from 0: row 3 is the first data row,
        // column 1 its second cell, and byte 3 the FF after b, a, d.
        TableTsv::RequireUtf8Cells(Table({"A", "B"}, {{"ok", "bad\xFF"}}), "X.data");
        FAIL() << "no error";
    } catch (const TableError& e) {
        EXPECT_STREQ(e.what(), "X.data: row 3, column 1: invalid UTF-8 at byte 3 of the cell");
    }
}

}  // namespace
