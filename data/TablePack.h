#pragma once
#include <string>

#include "data/TableKey.h"

// The operations of the table packer, on files. Each throws TableError with a
// message naming the file and, for a damaged cell, its row and column.
// Outputs are written atomically: on an error the target is left as it was.
namespace TablePack {

// Source table (TSV) to packed table.
void Pack(const std::string& tsvPath, const std::string& dataPath, const TableKey::Key& key);
// Packed table to source table; Pack of the result gives the same cells.
void Unpack(const std::string& dataPath, const std::string& tsvPath, const TableKey::Key& key);
// Every cell of a packed table, one per line: header, then
//   row R, column C "NAME": "TEXT"
// with backslash, quote and control characters escaped C-style.
std::string Dump(const std::string& dataPath, const TableKey::Key& key);
// "FILE: R rows (D data rows), C columns" for a well-formed packed table.
std::string Check(const std::string& dataPath, const TableKey::Key& key);

}  // namespace TablePack
