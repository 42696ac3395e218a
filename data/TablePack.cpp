/*
 * Carries tables between their source and packed forms and reports on packed ones. Pack reads,
 * parses, checks types, encodes and writes, in that order. Unpack, Dump and Check start from
 * ReadPacked, so they accept the same files. The key comes from the caller, not from
 * TableKey::Current.
 */
#include "data/TablePack.h"

#include <span>
#include <string_view>

#include "data/TableCodec.h"
#include "data/TableFiles.h"
#include "data/TableTsv.h"
#include "engine/base/Escape.h"

namespace TablePack {
namespace {

TableGrid ReadPacked(const std::string& dataPath, const TableKey::Key& key) {
    const std::vector<uint8_t> bytes = TableFiles::ReadWhole(dataPath);
    TableGrid grid = TableCodec::DecodeFile(bytes, key, dataPath, true);
    // TableTsv::Parse refuses invalid UTF-8, so without this check Unpack could write a source
    // that Pack rejects.
    TableTsv::RequireUtf8Cells(grid, dataPath);
    return grid;
}

std::string Quoted(std::string_view text) {
    return "\"" + engine::Escape::Escaped(text, engine::Escape::Style::Quoted) + "\"";
}

std::string Summary(const std::string& dataPath, const TableGrid& grid) {
    // Rows 0 to 2 hold names, types and comments: 10 rows give 7 data rows, and 2 rows give 0
    // rather than -1.
    const int dataRows = grid.rows > 3 ? grid.rows - 3 : 0;
    return dataPath + ": " + std::to_string(grid.rows) + " rows (" + std::to_string(dataRows) +
           " data rows), " + std::to_string(grid.columns) + " columns";
}

}  // namespace

void Pack(const std::string& tsvPath, const std::string& dataPath, const TableKey::Key& key) {
    const std::vector<uint8_t> source = TableFiles::ReadWhole(tsvPath);
    const std::string_view text(reinterpret_cast<const char*>(source.data()), source.size());
    const TableGrid grid = TableTsv::Parse(text, tsvPath);
    TableTsv::RequireTypedCells(grid, tsvPath);
    // Encoding finishes before the write begins, so a source refused at any step leaves dataPath
    // untouched.
    TableFiles::WriteAtomically(dataPath, TableCodec::EncodeFile(grid, key, tsvPath));
}

void Unpack(const std::string& dataPath, const std::string& tsvPath, const TableKey::Key& key) {
    const std::string text = TableTsv::Write(ReadPacked(dataPath, key));
    TableFiles::WriteAtomically(
        tsvPath, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string Dump(const std::string& dataPath, const TableKey::Key& key) {
    const TableGrid grid = ReadPacked(dataPath, key);
    std::string out = Summary(dataPath, grid) + "\n";
    for (int i = 0; i < grid.rows; ++i) {
        const char* kind = i == 0 ? " (names)" : i == 1 ? " (types)" : i == 2 ? " (comments)" : "";
        out += "row " + std::to_string(i) + kind + "\n";
        for (int j = 0; j < grid.columns; ++j) {
            // Row 0 supplies the column name shown beside the cell. Rows and columns count from 0,
            // as in the messages of RequireUtf8Cells.
            out += "  row " + std::to_string(i) + ", column " + std::to_string(j) + " " +
                   Quoted(grid.Cell(0, j)) + ": " + Quoted(grid.Cell(i, j)) + "\n";
        }
    }
    return out;
}

// The checking is done by ReadPacked, which throws on a bad file; a returned summary means the
// file passed.
std::string Check(const std::string& dataPath, const TableKey::Key& key) {
    return Summary(dataPath, ReadPacked(dataPath, key));
}

}  // namespace TablePack
