#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/TableCodec.h"
#include "data/TableKey.h"
#include "data/Util.h"

// Reads one packed table into a grid of text cells addressed by column name,
// and walks its data rows (rows 3 and up) in file order. The constructor
// throws TableError, naming the file, when it cannot be read, is not a zlib
// stream, or its cell grid is damaged (negative counts, cells running past the
// end of the payload). Rows 1 and 2 (types and comments) are dropped.
class GameDataTableParser {
public:
    // Reads the file at `path` with the key in force (TableKey::Current()).
    explicit GameDataTableParser(const std::string& path);
    // The same over the bytes of a file already in memory; `name` names it in errors.
    GameDataTableParser(std::span<const uint8_t> fileBytes, const std::string& name,
                        const TableKey::Key& key = TableKey::Current());

    const std::vector<std::string>& FieldName() const { return m_FieldName; }
    int RowCount() const { return m_Row; }
    int ColumnCount() const { return m_Column; }
    bool Eof() const { return m_CurRowNo >= m_Row; }
    void Next() {
        if (!Eof())
            ++m_CurRowNo;
    }
    // The named column of the current row; none off the data rows or for a
    // name that is not a column (a name used twice means its last column).
    // Reading the columns in file order costs one name comparison each; any
    // other order costs a hash lookup per call.
    CellView GetFieldValue(std::string_view fieldName) const {
        if (m_CurRowNo < 3 || m_CurRowNo >= m_Row)
            return std::nullopt;
        const std::size_t next = m_NextColumn;
        if (next < m_NameSize.size() && m_NameSize[next] == fieldName.size() &&
            std::memcmp(m_FieldName[next].data(), fieldName.data(), fieldName.size()) == 0) {
            m_NextColumn = next + 1 == m_NameSize.size() ? 0 : next + 1;
            return CellAt(next);
        }
        const int column = LookUpColumn(fieldName);
        if (column < 0)
            return std::nullopt;
        return CellAt(static_cast<std::size_t>(column));
    }
    void Dispose();

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    void Load(std::span<const uint8_t> fileBytes, const std::string& name);
    // The column that `fieldName` addresses by the name map, or -1.
    int LookUpColumn(std::string_view fieldName) const;
    std::string_view CellAt(std::size_t column) const {
        return m_GameData.Cell(static_cast<std::size_t>(m_CurRowNo) * m_Column + column);
    }

    TableKey::Key xorScale;
    int m_Row = 0;
    int m_Column = 0;
    std::vector<std::string> m_FieldName;
    CellIndex m_GameData;  // m_Row x m_Column cells, row-major, in the payload
    int m_CurRowNo = 3;
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> m_FieldNameDic;
    // Per column: the length of its name when the name addresses this column
    // (it is not empty, and no later column has it), otherwise npos.
    std::vector<std::size_t> m_NameSize;
    // The column after the last one found, tried before the name map. The
    // parser is not shared between threads, so a const read may move it.
    mutable std::size_t m_NextColumn = 0;
};
