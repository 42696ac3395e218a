/*
 * Carries the texts of one language out to a PO file and back into the sources. Both directions
 * start with Load, which gathers the language table, the compiled story and the chapters' stored
 * translations; Export turns them into one PO text, and Import merges a PO file into them and
 * writes the table and the stores. Run wraps either one, so the helpers report failure by
 * throwing.
 */
#include "app/ContentTranslate.h"

#include <memory>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "data/TableTsv.h"
#include "data/content/StoryCompiler.h"
#include "data/content/Translation.h"

namespace fs = std::filesystem;
using translation::PoEntry;
using translation::StoryStore;

namespace {

// Binary mode keeps the bytes as they are, which WriteIfChanged needs for its comparison with the
// new text.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path.string() + ": cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces a file only when its text changes, through a temporary file.
void WriteIfChanged(const fs::path& path, const std::string& text) {
    if (fs::exists(path) && Read(path) == text)
        return;
    fs::create_directories(path.parent_path());
    // The temporary file lies beside the target, so the rename stays within one folder, and a
    // failed write leaves the old file in place.
    const fs::path tmp = path.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing first brings out errors that the buffer still hides; the block then closes the
        // stream before the rename.
        out.flush();
        if (!out)
            throw std::runtime_error(path.string() + ": cannot be written");
    }
    fs::rename(tmp, path);
}

// What Load gathers from the content folder; the path of the table is kept because Export names it
// and Import writes back to it.
struct Sources {
    fs::path sheetFile;
    TableGrid sheet;
    StoryBuild story;
    StoryStore store;
};

// Swaps the chapter's extension for the language's store: "ch01.story" in JA gives
// translations/JA/ch01.po under the content folder.
fs::path StoreFile(const fs::path& content, const std::string& language, const std::string& chapter) {
    return content / "translations" / language / (fs::path(chapter).stem().string() + ".po");
}

Sources Load(const fs::path& content, const std::string& language) {
    Sources s;
    s.sheetFile = content / "AutoLanguage" / "LanguageTextDic.tsv";
    s.sheet = TableTsv::Parse(Read(s.sheetFile), s.sheetFile.string());
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(content / "story"))
        if (entry.path().extension() == ".story")
            files.push_back(entry.path().string());
    // Sorting gives the compiler the same chapter order on each run, whatever order the folder
    // lists its files in.
    std::sort(files.begin(), files.end());
    std::vector<StorySource> chapters;
    for (const std::string& f : files) {
        const std::string name = fs::path(f).filename().string();
        chapters.push_back({name, Read(f)});
        const fs::path store = StoreFile(content, language, name);
        // A chapter not yet translated has no store file and simply gets no entry, so a language
        // can be exported before any of its stores exist.
        if (fs::exists(store))
            s.store[name] = translation::ParsePo(Read(store), store.string());
    }
    // Compiled once after the loop, because the compiler takes all the chapters together.
    s.story = CompileStory(chapters);
    return s;
}

}  // namespace

namespace {

struct TranslateArgs {
    std::string language;
    std::string content = "content";
    std::string file;  // export: the PO file to write (empty: standard output); import: the one to read
};

int Export(const CLI::App&, const TranslateArgs& a) {
    const Sources s = Load(a.content, a.language);
    const std::string po = translation::ExportLanguage(s.sheet, s.sheetFile.string(), s.story, s.store, a.language);
    if (a.file.empty())
        std::cout << po;
    else
        WriteIfChanged(a.file, po);
    return cli::kDone;
}

// The whole PO file is parsed and merged in memory before the first write, so an exception from
// either step leaves the sources untouched.
int Import(const CLI::App& command, const TranslateArgs& a) {
    const Sources s = Load(a.content, a.language);
    const std::vector<PoEntry> po = translation::ParsePo(Read(a.file), a.file);
    const translation::ImportResult r = translation::ImportLanguage(s.sheet, s.story, s.store, a.language, po, a.file);
    // Unchanged files are skipped here and in the loop below, so an import that alters one chapter
    // leaves the other stores as they are.
    WriteIfChanged(s.sheetFile, TableTsv::Write(r.sheet));
    for (const auto& [chapter, entries] : r.store)
        WriteIfChanged(StoreFile(a.content, a.language, chapter), translation::WritePo(entries, a.language));
    std::cout << cli::PathOf(command) << ": " << po.size() << " entries of " << a.file << " taken into " << a.content
              << "\n";
    return cli::kDone;
}

// Shared by both commands, each with its own struct. The language is required because it has no
// default and becomes a folder name in StoreFile.
void AddLanguage(CLI::App& command, TranslateArgs& a) {
    cli::Value<std::string>(
        command, "--lang", "LANG",
        [](const std::string& text) -> std::optional<std::string> {
            if (translation::IsTranslatedLanguage(text))
                return text;
            return std::nullopt;
        },
        [&a](std::string value) { a.language = std::move(value); }, "TW, JA or KO",
        "the language: TW (traditional Chinese), JA or KO")
        ->required();
    cli::Text(command, "--content", "DIR", a.content, "the source folder (default: content)");
}

// The one place where exceptions of both commands become a message and the failure status; the
// action is passed in as a plain function.
int Run(const CLI::App& command, const TranslateArgs& a, int (*action)(const CLI::App&, const TranslateArgs&)) {
    try {
        return action(command, a);
    } catch (const std::exception& e) {
        cli::Report(command, std::cerr, e.what());
        return cli::kFailed;
    }
}

}  // namespace

std::function<std::optional<int>()> DefineTranslation(CLI::App& content) {
    auto exportArgs = std::make_shared<TranslateArgs>();
    CLI::App& exp = cli::Command(content, "export", "Write every text of one language as a PO file for translators.");
    AddLanguage(exp, *exportArgs);
    cli::Text(exp, "--out", "FILE", exportArgs->file, "the PO file to write (default: standard output)");
    exp.footer(
        "Each text carries its key (msgctxt), its simplified Chinese source (msgid), the\n"
        "English text and where it shows as notes, and the current translation.");
    // A second struct, since `file` is an optional output for export but the input for import.
    auto importArgs = std::make_shared<TranslateArgs>();
    CLI::App& imp = cli::Command(content, "import", "Take a translated PO file back into the sources.");
    AddLanguage(imp, *importArgs);
    cli::Argument(imp, "FILE.po", importArgs->file, "the translated file");
    imp.footer(
        "Writes DIR/AutoLanguage/LanguageTextDic.tsv and DIR/translations/LANG/<chapter>.po;\n"
        "an empty or fuzzy msgstr keeps the current text. Refuses the whole file, with file\n"
        "and line, for unknown keys, changed sources, broken placeholders and encoding faults.");
    // An empty result means neither command was given, which lets the caller go on to its other
    // commands; it must not be read as status 0.
    return [&exp, &imp, exportArgs, importArgs]() -> std::optional<int> {
        if (exp.parsed())
            return Run(exp, *exportArgs, &Export);
        if (imp.parsed())
            return Run(imp, *importArgs, &Import);
        return std::nullopt;
    };
}
