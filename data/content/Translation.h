#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/TableCodec.h"
#include "data/content/StoryCompiler.h"

// Translations in gettext PO form, and the placeholders a translation must keep.
//
// An entry is keyed by its text key (msgctxt) and carries the simplified
// Chinese text it translates (msgid), so a translation whose source has since
// changed is recognised as stale. The story's translations live in one PO file
// per chapter and language (content/translations/<LANG>/<chapter>.po); every
// other text lives in its column of the language sheet.
namespace translation {

class TranslationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The placeholders of a text, sorted: "{0}"-style arguments and the markup
// tags of the interface ("[color=#ff0000]", "[/color]", "[size=40]", "[b]"...).
// Other bracketed text ("[1]") is plain text. A translation must have the same.
std::vector<std::string> Placeholders(std::string_view text);

// Empty when `text` keeps the placeholders of `source`, else what differs.
std::string PlaceholderFault(std::string_view source, std::string_view text);

struct PoEntry {
    std::vector<std::string> notes;  // "#." lines, for the translator
    std::string reference;           // "#:" line: where the text is defined
    std::string key;                 // msgctxt
    std::string source;              // msgid
    std::string text;                // msgstr; empty = not translated
    bool fuzzy = false;              // "#, fuzzy": not to be used
    int line = 0;                    // line of the msgctxt (or msgid) when read
};

// A PO file with a UTF-8 header for `language` ("TW", "JA", "KO").
std::string WritePo(const std::vector<PoEntry>& entries, const std::string& language);

// Reads a PO file. Refuses, naming the file and line: invalid UTF-8, a byte-order
// mark, a charset other than UTF-8, a malformed or unterminated string, a bad
// escape, plural forms, an entry without key. The header entry is skipped.
std::vector<PoEntry> ParsePo(std::string_view text, const std::string& file);

// The languages a translation file may be for, as the sheet's column prefixes.
bool IsTranslatedLanguage(const std::string& language);

// Story translations by chapter file name ("star01.story").
using StoryStore = std::map<std::string, std::vector<PoEntry>>;

// Fills `language`'s column of the story rows in `sheet` (the merged language
// sheet, header rows included) from the chapter's translation file. A
// translation of a key the story does not have, or of a source that has since
// changed, is left out and reported in the returned warnings (file and line).
std::vector<std::string> ApplyStoryTranslations(TableGrid& sheet, const std::string& language,
                                                const std::vector<PoEntry>& entries, const std::string& file);

// Every text of one language for a translator: the sheet's texts (with their
// section and English text as notes) and the story's (row, row kind, speaker,
// English text), each with its current translation.
std::string ExportLanguage(const TableGrid& sheet, const std::string& sheetFile, const StoryBuild& story,
                           const StoryStore& store, const std::string& language);

struct ImportResult {
    TableGrid sheet;
    StoryStore store;
};

// Takes a translated PO file back: sheet texts into the language's column,
// story texts into the chapter stores. Empty or fuzzy translations leave the
// current text as it is. Refuses the whole file, listing every fault with
// file and line: unknown keys, a source that differs from the current one,
// placeholders that differ from the source's.
ImportResult ImportLanguage(const TableGrid& sheet, const StoryBuild& story, const StoryStore& store,
                            const std::string& language, const std::vector<PoEntry>& po,
                            const std::string& poFile);

}  // namespace translation
