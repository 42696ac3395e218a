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
    m_FieldName.resize(m_Row > 0 ? static_cast<std::size_t>(m_Column) : 0);
    if (m_Row > 0) {
        for (int j = 0; j < m_Column; ++j) {
            m_FieldName[j] = m_GameData.Cell(j);
            if (!m_FieldName[j].empty())
                m_FieldNameDic.insert_or_assign(m_FieldName[j], j);
        }
    }
}

CellView GameDataTableParser::GetFieldValue(std::string_view fieldName) const {
    if (m_CurRowNo < 3 || m_CurRowNo >= m_Row)
        return std::nullopt;
    const auto it = m_FieldNameDic.find(fieldName);
    if (it == m_FieldNameDic.end())
        return std::nullopt;
    return m_GameData.Cell(static_cast<std::size_t>(m_CurRowNo) * m_Column + it->second);
}

void GameDataTableParser::Dispose() {
    m_FieldNameDic.clear();
    m_FieldName.clear();
    m_GameData = CellIndex();
    m_Row = 0;
    m_Column = 0;
}
