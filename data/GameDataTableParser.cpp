/*
 * Decodes a packed table into a cell index and prepares two ways to find a column by name: a hash
 * map, and a guess that the next read wants the next column. Both constructors set the key first
 * and then share Load.
 */
#include "data/GameDataTableParser.h"

#include "data/TableFiles.h"

GameDataTableParser::GameDataTableParser(const std::string& path) : xorScale(TableKey::Current()) {
    Load(TableFiles::ReadWhole(path), path);
}

GameDataTableParser::GameDataTableParser(std::span<const uint8_t> fileBytes, const std::string& name,
                                         const TableKey::Key& key)
    : xorScale(key) {
    Load(fileBytes, name);
}

void GameDataTableParser::Load(std::span<const uint8_t> fileBytes, const std::string& name) {
    m_GameData = TableCodec::IndexFile(fileBytes, xorScale, name, false);
    m_Row = m_GameData.rows;
    m_Column = m_GameData.columns;
    // Without row 0 there are no names, whatever the header says of the columns.
    const std::size_t names = m_Row > 0 ? static_cast<std::size_t>(m_Column) : 0;
    m_FieldName.resize(names);
    m_FieldNameDic.reserve(names);
    for (std::size_t j = 0; j < names; ++j) {
        m_FieldName[j] = m_GameData.Cell(j);
        // A repeated name overwrites the earlier entry: with the names A, B, A the map sends A to
        // column 2.
        if (!m_FieldName[j].empty())
            m_FieldNameDic.insert_or_assign(m_FieldName[j], static_cast<int>(j));
    }
    // Sizes of npos keep unnamed and overridden columns out of the quick comparison in
    // GetFieldValue; A, B, A gives npos, 1, 1.
    m_NameSize.assign(names, std::string::npos);
    for (const auto& [fieldName, column] : m_FieldNameDic) m_NameSize[column] = fieldName.size();
}

int GameDataTableParser::LookUpColumn(std::string_view fieldName) const {
    const auto it = m_FieldNameDic.find(fieldName);
    if (it == m_FieldNameDic.end())
        return -1;
    const auto column = static_cast<std::size_t>(it->second);
    // Wraps after the last column, so that the first read of the next row is guessed right too.
    m_NextColumn = column + 1 == m_NameSize.size() ? 0 : column + 1;
    return it->second;
}

// With no rows left, Eof() is true and GetFieldValue returns none.
void GameDataTableParser::Dispose() {
    m_FieldNameDic.clear();
    m_FieldName.clear();
    m_NameSize.clear();
    m_NextColumn = 0;
    m_GameData = CellIndex();
    m_Row = 0;
    m_Column = 0;
}
