/*
 * Turns each row's word list into a hash set and checks whole texts against those sets.
 * CheckWordlegal sees only what Init put into `list`, so Init has to run after the rows are loaded
 * and before the first check.
 */
#include "data/SensitiveWordDBModel.h"

#include "engine/base/Utf8.h"

namespace {

constexpr std::string_view kFullWidthComma = "，";

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement is not scanned again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::unordered_set<std::string> WordSet(std::string text) {
    ReplaceAll(text, "、", kFullWidthComma);
    ReplaceAll(text, ",", kFullWidthComma);
    const std::string_view all = engine::Utf8::TrimWhiteSpace(text);
    std::unordered_set<std::string> words;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = all.find(kFullWidthComma, start);
        std::string piece(all.substr(start, comma == std::string_view::npos ? all.npos : comma - start));
        // Erasing single bytes cannot split a character, since UTF-8 uses ASCII values only for
        // ASCII characters.
        std::erase_if(piece, [](char c) { return c == '&' || c == ' '; });
        words.emplace(engine::Utf8::TrimWhiteSpace(piece));
        // Tested after the insert, so the piece behind the last comma is kept too.
        if (comma == std::string_view::npos)
            break;
        start = comma + kFullWidthComma.size();
    }
    return words;
}

}  // namespace

SensitiveWord SensitiveWordDBModel::MakeEntity(const GameDataTableParser& p) {
    SensitiveWord r;
    r.ID = Column::Int(p, "ID");
    r.word = Column::Text(p, "word");
    return r;
}

void SensitiveWordDBModel::Init() {
    list.clear();
    for (const SensitiveWord& row : GetList()) list.push_back(WordSet(row.word.value_or("")));
}

bool SensitiveWordDBModel::CheckWordlegal(std::string_view word) const {
    const std::string key(word);
    for (const auto& words : list) {
        if (words.contains(key))
            return false;
    }
    return true;
}
