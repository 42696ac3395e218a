#pragma once
#include <optional>
#include <string>
#include <string_view>

// Backslash escapes for the three text forms the program writes: JSON
// strings (the save files), quoted C-like texts (table dumps) and
// tab-separated lines (the preferences file). All share the short escapes
// \\ \n \r \t; they differ in what else is escaped and how.
namespace engine::Escape {

enum class Style {
    // JSON: also \" \b \f, other control characters as \u00XX; bytes that are
    // not valid UTF-8 become U+FFFD, so the text always reads back.
    Json,
    // Quoted C-like text: also \", other control characters and DEL as \xXX.
    Quoted,
    // One field of a tab-separated line: only \\ \n \r \t; everything else as it stands.
    Line,
};

// Appends the escaped form of `text` (without quotes).
void Append(std::string& out, std::string_view text, Style style);
// Append in Style::Json, for the writers of the save files.
void AppendJson(std::string& out, std::string_view text);
std::string Escaped(std::string_view text, Style style);

// Reverses Style::Line; none when a backslash is followed by anything but
// \\, n, r or t, or ends the text.
std::optional<std::string> UnescapeLine(std::string_view text);

}  // namespace engine::Escape
