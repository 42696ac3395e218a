/*
 * Moves translations between the language sheet, the chapter stores and PO entries. The three
 * public functions first locate the sheet's columns by name, then match texts by key and compare
 * the stored source with the current Chinese text, so a translation of an older wording is not
 * taken as current. Applying skips bad entries with a warning, while importing collects every
 * fault and throws before anything is returned. Rows 0 to 2 are headers, so the loops over texts
 * start at row 3.
 */
#include <map>
#include <set>

#include "data/content/Translation.h"

namespace translation {
namespace {

// Column indexes in the sheet; -1 means not found.
struct Columns {
    int key = -1, cn = -1, en = -1, lang = -1;
};

// Looks the names up in row 0 and throws if a column or the header rows are missing, so callers
// can use all four indexes unchecked.
Columns FindColumns(const TableGrid& sheet, const std::string& language, const std::string& file) {
    Columns c;
    for (int col = 0; col < sheet.columns && sheet.rows > 0; ++col) {
        const std::string& name = sheet.Cell(0, col);
        if (name == "keyName")
            c.key = col;
        else if (name == "CN_content")
            c.cn = col;
        else if (name == "EN_content")
            c.en = col;
        // Not part of the chain above, because for the language EN or CN the same column fills two
        // fields.
        if (name == language + "_content")
            c.lang = col;
    }
    if (c.key < 0 || c.cn < 0 || c.en < 0 || c.lang < 0 || sheet.rows < 3)
        throw TranslationError(file + ": the language sheet needs the columns keyName, CN_content, EN_content and " +
                               language + "_content");
    return c;
}

// Rows with such a key hold no text; they are section titles or spacers.
bool IsCommentKey(const std::string& key) { return key.empty() || key.find("//") != std::string::npos; }

// A text on one line, for a translator's note.
std::string OneLine(const std::string& s) {
    std::string out;
    for (const char ch : s) out += ch == '\n' ? std::string("\\n") : std::string(1, ch);
    return out;
}

// "// --- Shop" gives "Shop"; a key of only slashes, dashes and spaces gives an empty name, which
// ends the section.
std::string SectionName(const std::string& key) {
    const std::size_t a = key.find_first_not_of("/- ");
    return a == std::string::npos ? std::string() : key.substr(a);
}

// Cuts the line number off the origin: "star01.story:12" gives "star01.story", the key used in
// StoryStore.
std::string ChapterOf(const StoryText& t) { return t.origin.substr(0, t.origin.rfind(':')); }

// The part after the last underscore or dot: "star01_12" gives "12".
std::string RowOf(const std::string& key) {
    const std::size_t at = key.find_last_of("_.");
    return at == std::string::npos ? key : key.substr(at + 1);
}

}  // namespace

// Changes the sheet in place. Entries that are fuzzy or empty leave the cell as it was, but are
// still checked for an unknown key or a stale source.
std::vector<std::string> ApplyStoryTranslations(TableGrid& sheet, const std::string& language,
                                                const std::vector<PoEntry>& entries, const std::string& file) {
    const Columns c = FindColumns(sheet, language, file);
    std::map<std::string, int> rowOf;
    for (int r = 3; r < sheet.rows; ++r) rowOf[sheet.Cell(r, c.key)] = r;
    std::vector<std::string> warnings;
    for (const PoEntry& e : entries) {
        const std::string where = file + ":" + std::to_string(e.line) + ": ";
        const auto it = rowOf.find(e.key);
        if (it == rowOf.end()) {
            warnings.push_back(where + "\"" + e.key + "\" is not a text of the story; left out");
            continue;
        }
        if (sheet.Cell(it->second, c.cn) != e.source) {
            warnings.push_back(where + "the source of \"" + e.key + "\" has changed; the translation is stale");
            continue;
        }
        if (!e.fuzzy && !e.text.empty())
            sheet.Cell(it->second, c.lang) = e.text;
    }
    return warnings;
}

// Lists the sheet's texts first, then the story's, each in its own order. Changes neither the
// sheet nor the store.
std::string ExportLanguage(const TableGrid& sheet, const std::string& sheetFile, const StoryBuild& story,
                           const StoryStore& store, const std::string& language) {
    const Columns c = FindColumns(sheet, language, sheetFile);
    std::vector<PoEntry> out;
    std::string section;
    const std::string sheetName = sheetFile.substr(sheetFile.find_last_of('/') + 1);
    for (int r = 3; r < sheet.rows; ++r) {
        const std::string& key = sheet.Cell(r, c.key);
        if (IsCommentKey(key)) {
            if (!key.empty())
                section = SectionName(key);
            continue;
        }
        PoEntry e;
        if (!section.empty())
            e.notes.push_back("shown in: " + section);
        e.notes.push_back("en: " + OneLine(sheet.Cell(r, c.en)));
        // Rows count from 1 in the reference, so the first text, at r = 3, is shown as row 4.
        e.reference = sheetName + ":" + std::to_string(r + 1);
        e.key = key;
        e.source = sheet.Cell(r, c.cn);
        e.text = sheet.Cell(r, c.lang);
        out.push_back(std::move(e));
    }
    // Holds pointers into store, which stays unchanged here. If two chapters hold the same key,
    // the later chapter name wins.
    std::map<std::string, const PoEntry*> translated;
    for (const auto& [chapter, entries] : store)
        for (const PoEntry& e : entries) translated[e.key] = &e;
    std::map<std::string, std::string> typeOf;
    for (const StoryRow& row : story.rows) typeOf[row.key] = row.type;
    for (const StoryText& t : story.texts) {
        PoEntry e;
        e.notes.push_back("chat row " + RowOf(t.key) + ", " + typeOf[t.key] + ", " + t.context);
        e.notes.push_back("en: " + OneLine(t.en));
        e.reference = t.origin;
        e.key = t.key;
        e.source = t.cn;
        const auto it = translated.find(t.key);
        // A translation of an older source goes into a note instead of msgstr, so the translator
        // can reuse it but a later import won't take it as current.
        if (it != translated.end() && it->second->source == t.cn)
            e.text = it->second->text;
        else if (it != translated.end())
            e.notes.push_back("stale translation (of \"" + OneLine(it->second->source) +
                              "\"): " + OneLine(it->second->text));
        out.push_back(std::move(e));
    }
    return WritePo(out, language);
}

// Works on copies of the sheet and store, so the caller's data stays untouched when the import is
// refused.
ImportResult ImportLanguage(const TableGrid& sheet, const StoryBuild& story, const StoryStore& store,
                            const std::string& language, const std::vector<PoEntry>& po,
                            const std::string& poFile) {
    ImportResult result{sheet, store};
    const Columns c = FindColumns(sheet, language, poFile);
    std::map<std::string, int> sheetRow;
    for (int r = 3; r < sheet.rows; ++r)
        if (!IsCommentKey(sheet.Cell(r, c.key)))
            sheetRow[sheet.Cell(r, c.key)] = r;
    std::map<std::string, const StoryText*> storyText;
    for (const StoryText& t : story.texts) storyText[t.key] = &t;

    std::string faults;
    std::set<std::string> seen;
    std::map<std::string, const PoEntry*> storyImports;
    for (const PoEntry& e : po) {
        const std::string where = poFile + ":" + std::to_string(e.line) + ": ";
        const auto srow = sheetRow.find(e.key);
        const auto stext = storyText.find(e.key);
        // Tested before the other checks, so a repeated key is a fault even if its first entry was
        // empty or fuzzy.
        if (!seen.insert(e.key).second) {
            faults += where + "\"" + e.key + "\" appears twice\n";
            continue;
        }
        if (srow == sheetRow.end() && stext == storyText.end()) {
            faults += where + "unknown key \"" + e.key + "\"\n";
            continue;
        }
        // A key found in both places counts as a sheet text, here and when it is stored below.
        const std::string& current = srow != sheetRow.end() ? sheet.Cell(srow->second, c.cn) : stext->second->cn;
        if (e.source != current) {
            faults += where + "the source of \"" + e.key + "\" is now \"" + OneLine(current) +
                      "\"; export the texts again\n";
            continue;
        }
        // Comes after the key and source checks, so an untranslated entry can still fail the
        // import, but its placeholders are not compared.
        if (e.fuzzy || e.text.empty())
            continue;
        if (const std::string fault = PlaceholderFault(e.source, e.text); !fault.empty()) {
            faults += where + "\"" + e.key + "\": " + fault + "\n";
            continue;
        }
        if (srow != sheetRow.end())
            result.sheet.Cell(srow->second, c.lang) = e.text;
        else
            storyImports[e.key] = &e;
    }
    // Drops the final line break. Past this point no entry is at fault.
    if (!faults.empty())
        throw TranslationError(faults.substr(0, faults.size() - 1));

    // Rewrite each touched chapter store in row order; entries of keys the
    // story no longer has are kept after them, and entries of keys that have
    // moved to another chapter go (that chapter's store holds them now).
    std::map<std::string, std::vector<const StoryText*>> chapterTexts;
    // Groups by the chapter a text belongs to now, keeping story order within it. Stores of
    // chapters without texts pass through as copied.
    for (const StoryText& t : story.texts) chapterTexts[ChapterOf(t)].push_back(&t);
    for (const auto& [chapter, texts] : chapterTexts) {
        std::map<std::string, PoEntry> byKey;
        std::vector<std::string> oldOrder;
        if (const auto it = store.find(chapter); it != store.end())
            for (const PoEntry& e : it->second) {
                byKey[e.key] = e;
                oldOrder.push_back(e.key);
            }
        bool touched = false;
        for (const StoryText* t : texts) {
            const auto imp = storyImports.find(t->key);
            if (imp == storyImports.end())
                continue;
            // Creates an empty entry if the chapter had none; its empty key then fails the
            // comparison below, so the translation counts as new.
            PoEntry& e = byKey[t->key];
            if (e.key == t->key && e.source == t->cn && e.text == imp->second->text && !e.fuzzy)
                continue;
            // Starts afresh, which also clears the fuzzy mark and old notes.
            e = PoEntry{};
            e.key = t->key;
            e.source = t->cn;
            e.text = imp->second->text;
            touched = true;
        }
        // An import that changes nothing here leaves the chapter's store exactly as it was, order
        // included.
        if (!touched)
            continue;
        std::vector<PoEntry> entries;
        std::set<std::string> placed;
        for (const StoryText* t : texts)
            if (const auto it = byKey.find(t->key); it != byKey.end()) {
                entries.push_back(it->second);
                placed.insert(t->key);
            }
        // A key still in storyText but not placed belongs to another chapter now, so it is left
        // out here.
        for (const std::string& k : oldOrder)
            if (!placed.contains(k) && !storyText.contains(k))
                entries.push_back(byKey[k]);
        // Kept entries carry line numbers of the old file, which no longer fit the new order.
        for (PoEntry& e : entries) e.line = 0;
        result.store[chapter] = std::move(entries);
    }
    return result;
}

}  // namespace translation
