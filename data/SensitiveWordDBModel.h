#pragma once
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "data/AbstractDBModel.h"

// One row of the word filter: `word` lists filtered words separated by
// commas (",", "，" or "、").
struct SensitiveWord : AbstractEntity {
    TableText word;
};

class SensitiveWordDBModel : public AbstractDBModel<SensitiveWordDBModel, SensitiveWord> {
public:
    static constexpr std::string_view FileName = "SensitiveWord.data";
    static SensitiveWord MakeEntity(const GameDataTableParser& parse);

    // Builds `list` from the rows, one set per row in file order: each piece
    // between commas, without "&" and spaces and trimmed; an empty piece
    // (such as after a trailing comma) adds the empty text.
    void Init();
    // False when some set holds `word` exactly (whole text, case-sensitive).
    bool CheckWordlegal(std::string_view word) const;

    std::vector<std::unordered_set<std::string>> list;
};
