/*
 * Converts between source text and a TableGrid, and checks the cells of a grid. Parse first vets
 * the whole text with CheckText, then splits it into lines and tabs and unescapes one cell at a
 * time; Write does the reverse. RequireTypedCells is a separate step for a parsed grid, driven by
 * the type names in row 1 and the table kCellTypes. RequireUtf8Cells serves grids that did not
 * come through Parse. Each check stops at the first fault it meets and throws.
 */
#include "data/TableTsv.h"

#include <vector>

#include "data/Game_MemoryStream.h"
#include "data/TableError.h"
#include "data/Util.h"
#include "engine/base/Utf8.h"

namespace TableTsv {
namespace {

std::string Place(std::size_t line, std::size_t column) {
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Line and column serve only the error messages; both count from 1.
std::string UnescapeCell(std::string_view raw, const std::string& file, std::size_t line,
                         std::size_t column) {
    std::string cell;
    cell.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            cell += raw[i];
            continue;
        }
        // This test keeps the read of the next character below inside the cell.
        if (i + 1 == raw.size()) {
            throw TableError(file, Place(line, column) + ": a lone backslash ends the cell (write \\\\)");
        }
        switch (raw[++i]) {
            case 't':
                cell += '\t';
                break;
            case 'n':
                cell += '\n';
                break;
            case 'r':
                cell += '\r';
                break;
            case '\\':
                cell += '\\';
                break;
            default:
                throw TableError(file, Place(line, column) + ": unknown escape \\" + std::string(1, raw[i]) +
                                           " (only \\t \\n \\r \\\\ are allowed)");
        }
    }
    // The limit applies to the unescaped text, so a tab written as \t counts as one byte, not two.
    if (cell.size() > Game_MemoryStream::kMaxStringBytes) {
        throw TableError(file, Place(line, column) + ": the cell is " + std::to_string(cell.size()) +
                                   " bytes; a cell must be shorter than 65536 bytes");
    }
    return cell;
}

void CheckText(std::string_view text, const std::string& file) {
    // The mark is itself valid UTF-8, so the search below would let it through and it would become
    // part of the first column name.
    if (text.starts_with("\xEF\xBB\xBF")) {
        throw TableError(file, "line 1: the file starts with a UTF-8 byte-order mark; save it without one");
    }
    std::size_t bad = engine::Utf8::FindInvalid(text);
    const std::size_t cr = text.find('\r');
    // Of the two possible faults the earlier one is reported. A carriage return is valid UTF-8, so
    // both positions are needed to decide.
    const bool crFirst = cr != std::string_view::npos && (bad == std::string_view::npos || cr < bad);
    if (crFirst)
        bad = cr;
    if (bad == std::string_view::npos)
        return;
    std::size_t line = 1, column = 1, lineStart = 0;
    for (std::size_t i = 0; i < bad; ++i) {
        if (text[i] == '\n')
            ++line, column = 1, lineStart = i + 1;
        if (text[i] == '\t')
            ++column;
    }
    const std::string where =
        Place(line, column) + " (byte " + std::to_string(bad - lineStart + 1) + " of the line)";
    if (crFirst) {
        throw TableError(file,
                         where + ": a raw carriage return; lines end in LF alone, write \\r inside a cell");
    }
    throw TableError(file, where + ": invalid UTF-8");
}

}  // namespace

TableGrid Parse(std::string_view text, const std::string& file) {
    CheckText(text, file);
    TableGrid grid;
    std::size_t line = 0;
    std::size_t start = 0;
    // A final LF puts start exactly at the end of the text, so it adds no empty row; without it,
    // start ends one past the end and the loop stops too. An empty line elsewhere counts as a row
    // of one empty cell, which only a one-column table accepts.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        ++line;
        const std::string_view row = text.substr(start, end - start);
        int count = 0;
        std::size_t cellStart = 0;
        while (true) {
            const std::size_t tab = row.find('\t', cellStart);
            const std::string_view raw =
                row.substr(cellStart, tab == std::string_view::npos ? row.npos : tab - cellStart);
            ++count;
            // Row 0 fixes the width, so all its cells are kept. In later rows surplus cells are
            // counted but not stored or unescaped: with 3 columns, a row of 5 stores 3 cells and
            // the message below still says 5.
            if (grid.rows == 0 || count <= grid.columns) {
                grid.cells.push_back(UnescapeCell(raw, file, line, count));
            }
            if (tab == std::string_view::npos)
                break;
            cellStart = tab + 1;
        }
        if (grid.rows == 0) {
            grid.columns = count;
        } else if (count != grid.columns) {
            throw TableError(file, "line " + std::to_string(line) + ": " + std::to_string(count) +
                                       " cells, but the column-name row has " + std::to_string(grid.columns));
        }
        ++grid.rows;
        start = end + 1;
    }
    if (grid.rows < 3) {
        throw TableError(file, std::to_string(grid.rows) +
                                   " lines; a source table needs its column-name, type and comment rows");
    }
    return grid;
}

std::string Write(const TableGrid& grid) {
    std::string text;
    for (int i = 0; i < grid.rows; ++i) {
        for (int j = 0; j < grid.columns; ++j) {
            if (j > 0)
                text += '\t';
            // Escaping these four characters is what keeps the layout readable: a raw tab in a
            // cell would split it in two, a raw line feed would end the row, and a raw backslash
            // would be taken for the start of an escape.
            for (char c : grid.Cell(i, j)) {
                switch (c) {
                    case '\t':
                        text += "\\t";
                        break;
                    case '\n':
                        text += "\\n";
                        break;
                    case '\r':
                        text += "\\r";
                        break;
                    case '\\':
                        text += "\\\\";
                        break;
                    default:
                        text += c;
                }
            }
        }
        text += '\n';
    }
    return text;
}

namespace {

// One column type: its name in the type row, the wording for an error message, and the test that a
// data cell must pass.
struct CellType {
    std::string_view name;
    std::string_view article;  // "an int", "a long", ...
    std::string_view expected;
    bool (*reads)(std::string_view cell);
};

// Numbers are tested with the Util readers, so white space around them is accepted: " 7 " is an
// int. A bool is compared exactly, so " yes" is refused. The string test accepts any cell, which
// is why its expected text can stay empty.
constexpr CellType kCellTypes[] = {
    {"int", "an int", "a whole number from -2147483648 to 2147483647",
     [](std::string_view c) { return Util::ReadInt(c).has_value(); }},
    {"long", "a long", "a whole number from -9223372036854775808 to 9223372036854775807",
     [](std::string_view c) { return Util::ReadLong(c).has_value(); }},
    {"float", "a float", "a decimal number such as 2, -0.5 or 1.5e6",
     [](std::string_view c) { return Util::ReadFloat(c).has_value(); }},
    {"bool", "a bool", "yes or no", [](std::string_view c) { return c == "yes" || c == "no"; }},
    {"string", "a string", "", [](std::string_view) { return true; }},
};

// The match is exact, so "Int" is not found. The pointer refers to a static array and stays valid.
const CellType* FindCellType(std::string_view name) {
    for (const CellType& type : kCellTypes) {
        if (type.name == name)
            return &type;
    }
    return nullptr;
}

}  // namespace

void RequireTypedCells(const TableGrid& grid, const std::string& file) {
    if (grid.rows < 2)
        return;
    // Types are resolved once per column, so an unknown type is reported even when the table has
    // no data rows.
    std::vector<const CellType*> types(static_cast<std::size_t>(grid.columns));
    for (int j = 0; j < grid.columns; ++j) {
        const std::string& name = grid.Cell(1, j);
        types[j] = FindCellType(name);
        if (!types[j]) {
            throw TableError(
                file, Place(2, j + 1) + ": unknown type \"" + name + "\" (int, long, float, bool or string)");
        }
    }
    for (int i = 3; i < grid.rows; ++i) {
        for (int j = 0; j < grid.columns; ++j) {
            const std::string& cell = grid.Cell(i, j);
            if (!types[j]->reads(cell)) {
                throw TableError(file, Place(i + 1, j + 1) + ": \"" + cell + "\" is not " +
                                           std::string(types[j]->article) + " (" +
                                           std::string(types[j]->expected) + ")");
            }
        }
    }
}

// A packed table has no text lines, so the message gives grid indexes and a byte offset, all from
// 0.
void RequireUtf8Cells(const TableGrid& grid, const std::string& file) {
    for (int i = 0; i < grid.rows; ++i) {
        for (int j = 0; j < grid.columns; ++j) {
            const std::size_t bad = engine::Utf8::FindInvalid(grid.Cell(i, j));
            if (bad != std::string_view::npos) {
                throw TableError(file, "row " + std::to_string(i) + ", column " + std::to_string(j) +
                                           ": invalid UTF-8 at byte " + std::to_string(bad) + " of the cell");
            }
        }
    }
}

}  // namespace TableTsv
