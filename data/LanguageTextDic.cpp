/*
 * Stores each text key once, under a number, and each language's texts in a vector indexed by that
 * number. A lookup goes from key to number in the shared map and from there to the text. The
 * characters live in the arena, so the views must not outlive the dictionary.
 */
#include "data/LanguageTextDic.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "data/TableError.h"

const std::string_view* LanguageTexts::Find(std::string_view key) const {
    // Also protects the next line: dic_ is null in an object that Reserve has not set up.
    if (texts_.empty())
        return nullptr;
    const auto it = dic_->keys_.find(key);
    if (it == dic_->keys_.end() || it->second >= texts_.size())
        return nullptr;
    return &texts_[it->second];
}

std::string_view LanguageTexts::at(std::string_view key) const {
    const std::string_view* text = Find(key);
    if (!text)
        throw std::out_of_range("no text for the key \"" + std::string(key) + "\"");
    return *text;
}

// Must run before the first MakeDic, as ReadDicRows arranges, because it sets the dic_ that Find
// follows once there are texts.
void LanguageTextDic::Reserve(std::size_t dataRows) {
    keys_.reserve(dataRows);
    for (LanguageTexts* texts : {&CN_content, &TW_content, &EN_content, &JA_content, &KO_content}) {
        texts->dic_ = this;
        texts->texts_.reserve(dataRows);
    }
}

void LanguageTextDic::MakeDic(const GameDataTableParser& p) {
    const CellView key = p.GetFieldValue("keyName");
    if (!key || key->empty() || key->find("//") != std::string_view::npos)
        return;
    const std::pair<std::string_view, LanguageTexts*> languages[] = {{"CN_content", &CN_content},
                                                                     {"TW_content", &TW_content},
                                                                     {"EN_content", &EN_content},
                                                                     {"JA_content", &JA_content},
                                                                     {"KO_content", &KO_content}};
    // Taken before the insertion, so the first key gets 0, the index its texts get in the vectors
    // below.
    const auto number = static_cast<uint32_t>(keys_.size());
    if (keys_.contains(*key)) {
        throw TableError(TablePaths::PathOf(TablePaths::kLanguages, FileName),
                         "the text key \"" + std::string(*key) + "\" occurs twice");
    }
    // The map keeps views, so it needs the arena's copy; the cell belongs to a parser that is gone
    // after loading.
    keys_.emplace(arena_.Store(*key), number);
    // Every row has the same columns, so a language with a column has a text
    // for every key before this one.
    for (const auto& [column, texts] : languages) {
        const CellView cell = p.GetFieldValue(column);
        // Only an absent column is skipped; an empty cell is still stored, which keeps the
        // numbering in step.
        if (!cell)
            continue;
        if (cell->find('\\') == std::string_view::npos) {
            texts->texts_.push_back(arena_.Store(*cell));
        } else {
            texts->texts_.push_back(arena_.Store(*Util::ToUnescape(cell)));
        }
    }
}
