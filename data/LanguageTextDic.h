#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "data/AbstractDBModel.h"

// The language texts, one map per language from text key to text. Rows whose
// "keyName" is empty or contains "//" are comments. Texts are unescaped when
// read; a column missing from the file adds nothing to its language. A key
// that occurs twice stops the loading with a TableError.
class LanguageTextDic : public AbstractDic<LanguageTextDic> {
public:
    static constexpr std::string_view FileName = "LanguageTextDic.data";
    using TextMap = std::unordered_map<std::string, std::string>;

    LanguageTextDic() { LoadData(); }
    void MakeDic(const GameDataTableParser& parse);
    // Sizes the five maps for a table of `dataRows` rows.
    void Reserve(std::size_t dataRows);

    TextMap CN_content;
    TextMap TW_content;
    TextMap EN_content;
    TextMap JA_content;
    TextMap KO_content;
};
