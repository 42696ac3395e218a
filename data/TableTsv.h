#pragma once
#include <string>
#include <string_view>

#include "data/TableCodec.h"

// The source form of a table: UTF-8 text, one line per row ending in LF, cells
// separated by tabs. Inside a cell a tab, a line feed, a carriage return and a
// backslash are written \t, \n, \r and \\; no other backslash sequence is
// allowed, so every source has exactly one packed form and back.
namespace TableTsv {

// Reads a source table. Refuses, naming the file, line and column: invalid
// UTF-8, a byte-order mark, a raw carriage return, an unknown escape, a row
// whose cell count differs from row 0's, a cell of 65,536 bytes or more, and a
// file without the three header rows. A missing LF after the last row is
// accepted.
TableGrid Parse(std::string_view text, const std::string& file);

// The source form of a grid, every row ending in LF. Parse(Write(g)) == g.
std::string Write(const TableGrid& grid);

// Refuses, naming the file, line and column (both from 1): a column type
// (line 2) other than int, long, float, bool and string, and a data cell that
// the game could not read as its column's type: an int or long that is not a
// decimal integer in range, a float that is not a decimal real in range, a
// bool other than yes or no. An empty cell of a number or bool column is
// refused too, as the game would read it as 0 or no without a word.
void RequireTypedCells(const TableGrid& grid, const std::string& file);

// Refuses a grid whose cells are not all valid UTF-8, naming the row and column.
void RequireUtf8Cells(const TableGrid& grid, const std::string& file);

}  // namespace TableTsv
