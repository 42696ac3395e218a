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
        if (!m_FieldName[j].empty())
            m_FieldNameDic.insert_or_assign(m_FieldName[j], static_cast<int>(j));
    }
    m_Addressed.assign(names, 0);
    for (const auto& [fieldName, column] : m_FieldNameDic) m_Addressed[column] = 1;
}

int GameDataTableParser::ColumnOf(std::string_view fieldName) const {
    const std::size_t next = m_NextColumn;
    if (next < m_FieldName.size() && m_Addressed[next] && m_FieldName[next] == fieldName) {
        m_NextColumn = next + 1 == m_FieldName.size() ? 0 : next + 1;
        return static_cast<int>(next);
    }
    const auto it = m_FieldNameDic.find(fieldName);
    if (it == m_FieldNameDic.end())
        return -1;
    const auto column = static_cast<std::size_t>(it->second);
    m_NextColumn = column + 1 == m_FieldName.size() ? 0 : column + 1;
    return it->second;
}

CellView GameDataTableParser::GetFieldValue(std::string_view fieldName) const {
    if (m_CurRowNo < 3 || m_CurRowNo >= m_Row)
        return std::nullopt;
    const int column = ColumnOf(fieldName);
    if (column < 0)
        return std::nullopt;
    return m_GameData.Cell(static_cast<std::size_t>(m_CurRowNo) * m_Column + column);
}

void GameDataTableParser::Dispose() {
    m_FieldNameDic.clear();
    m_FieldName.clear();
    m_Addressed.clear();
    m_NextColumn = 0;
    m_GameData = CellIndex();
    m_Row = 0;
    m_Column = 0;
}
