#include "data/LanguageTextDic.h"

#include <utility>

#include "data/TableError.h"

void LanguageTextDic::MakeDic(const GameDataTableParser& p) {
    const CellView key = p.GetFieldValue("keyName");
    if (!key || key->empty() || key->find("//") != std::string_view::npos)
        return;
    const std::pair<std::string_view, TextMap*> languages[] = {{"CN_content", &CN_content},
                                                               {"TW_content", &TW_content},
                                                               {"EN_content", &EN_content},
                                                               {"JA_content", &JA_content},
                                                               {"KO_content", &KO_content}};
    const std::string name(*key);
    for (const auto& language : languages) {
        if (language.second->contains(name)) {
            throw TableError(TablePaths::PathOf(TablePaths::kLanguages, FileName),
                             "the text key \"" + name + "\" occurs twice");
        }
    }
    for (const auto& [column, map] : languages) {
        std::optional<std::string> text = Util::ToUnescape(p.GetFieldValue(column));
        if (text)
            map->emplace(name, std::move(*text));
    }
}
