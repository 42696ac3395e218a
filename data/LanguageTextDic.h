#pragma once
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/AbstractDBModel.h"
#include "data/TextArena.h"

class LanguageTextDic;

// The texts of one language by text key. Empty when the language table has no
// column for the language. Views into the table: valid while it is loaded.
class LanguageTexts {
public:
    // The text of `key`, or null.
    const std::string_view* Find(std::string_view key) const;
    bool contains(std::string_view key) const { return Find(key) != nullptr; }
    // The text of `key`; throws std::out_of_range when there is none.
    std::string_view at(std::string_view key) const;
    std::size_t size() const { return texts_.size(); }

private:
    friend class LanguageTextDic;
    const LanguageTextDic* dic_ = nullptr;
    std::vector<std::string_view> texts_;  // by key number
};

// The language texts, one set per language from text key to text. Rows whose
// "keyName" is empty or contains "//" are comments. Texts are unescaped when
// read; a column missing from the file adds nothing to its language. A key
// that occurs twice stops the loading with a TableError. The keys are held
// once for all languages, and keys and texts lie in one arena, so a load
// costs a few allocations per row rather than a dozen.
class LanguageTextDic : public AbstractDic<LanguageTextDic> {
public:
    static constexpr std::string_view FileName = "LanguageTextDic.data";

    LanguageTextDic() { LoadData(); }
    LanguageTextDic(const LanguageTextDic&) = delete;
    LanguageTextDic& operator=(const LanguageTextDic&) = delete;
    void MakeDic(const GameDataTableParser& parse);
    // Sizes the key index and the five languages for a table of `dataRows` rows.
    void Reserve(std::size_t dataRows);

    LanguageTexts CN_content;
    LanguageTexts TW_content;
    LanguageTexts EN_content;
    LanguageTexts JA_content;
    LanguageTexts KO_content;

private:
    friend class LanguageTexts;
    std::unordered_map<std::string_view, uint32_t> keys_;  // text key -> key number
    TextArena arena_;
};
