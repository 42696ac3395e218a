#include "data/LanguageTextDic.h"

#include <utility>

#include "data/TableError.h"

void LanguageTextDic::Reserve(std::size_t dataRows) {
    for (TextMap* map : {&CN_content, &TW_content, &EN_content, &JA_content, &KO_content})
        map->reserve(dataRows);
}

void LanguageTextDic::MakeDic(const GameDataTableParser& p) {
    const CellView key = p.GetFieldValue("keyName");
    if (!key || key->empty() || key->find("//") != std::string_view::npos)
        return;
    const std::pair<std::string_view, TextMap*> languages[] = {{"CN_content", &CN_content},
                                                               {"TW_content", &TW_content},
                                                               {"EN_content", &EN_content},
                                                               {"JA_content", &JA_content},
                                                               {"KO_content", &KO_content}};
    // Every row has the same columns, so a key seen before is already in the
    // map of each language column the table has. The first map that takes
    // the key lends its copy to the others.
    const std::string* name = nullptr;
    for (const auto& [column, map] : languages) {
        std::optional<std::string> text = Util::ToUnescape(p.GetFieldValue(column));
        if (!text)
            continue;
        const auto [at, added] = name ? map->try_emplace(*name, std::move(*text))
                                      : map->try_emplace(std::string(*key), std::move(*text));
        if (!added) {
            throw TableError(TablePaths::PathOf(TablePaths::kLanguages, FileName),
                             "the text key \"" + std::string(*key) + "\" occurs twice");
        }
        name = &at->first;
    }
}
