#include "app/ContentTranslate.h"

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

const char* const kTranslateUsage =
    "       starfold content export --lang TW|JA|KO [--content DIR] [--out FILE.po]\n"
    "       starfold content import --lang TW|JA|KO [--content DIR] FILE.po\n"
    "export writes every text of the language (sheet and story) with its key, context and\n"
    "       simplified Chinese source as a PO file (default: standard output).\n"
    "import takes a translated PO file back into DIR/AutoLanguage/LanguageTextDic.tsv and\n"
    "       DIR/translations/LANG/<chapter>.po (DIR default: content); refuses unknown keys,\n"
    "       changed sources, broken placeholders and encoding faults with file and line.\n";

namespace {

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
    const fs::path tmp = path.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out)
            throw std::runtime_error(path.string() + ": cannot be written");
    }
    fs::rename(tmp, path);
}

struct Sources {
    fs::path sheetFile;
    TableGrid sheet;
    StoryBuild story;
    StoryStore store;
};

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
    std::sort(files.begin(), files.end());
    std::vector<StorySource> chapters;
    for (const std::string& f : files) {
        const std::string name = fs::path(f).filename().string();
        chapters.push_back({name, Read(f)});
        const fs::path store = StoreFile(content, language, name);
        if (fs::exists(store))
            s.store[name] = translation::ParsePo(Read(store), store.string());
    }
    s.story = CompileStory(chapters);
    return s;
}

}  // namespace

int RunTranslation(const std::vector<std::string>& args) {
    std::string language, out, in;
    fs::path content = "content";
    for (std::size_t i = 1; i < args.size(); ++i) {
        const bool valued = i + 1 < args.size();
        if (args[i] == "--lang" && valued)
            language = args[++i];
        else if (args[i] == "--content" && valued)
            content = args[++i];
        else if (args[i] == "--out" && valued && args[0] == "export")
            out = args[++i];
        else if (args[0] == "import" && in.empty() && !args[i].starts_with("--"))
            in = args[i];
        else {
            std::cerr << "content " << args[0] << ": unexpected \"" << args[i] << "\"\n" << kTranslateUsage;
            return 2;
        }
    }
    if (!translation::IsTranslatedLanguage(language) || (args[0] == "import" && in.empty())) {
        std::cerr << "content " << args[0] << ": give --lang TW, JA or KO"
                  << (args[0] == "import" ? " and the PO file" : "") << "\n" << kTranslateUsage;
        return 2;
    }
    const Sources s = Load(content, language);
    if (args[0] == "export") {
        const std::string po =
            translation::ExportLanguage(s.sheet, s.sheetFile.string(), s.story, s.store, language);
        if (out.empty())
            std::cout << po;
        else
            WriteIfChanged(out, po);
        return 0;
    }
    const std::vector<PoEntry> po = translation::ParsePo(Read(in), in);
    const translation::ImportResult r =
        translation::ImportLanguage(s.sheet, s.story, s.store, language, po, in);
    WriteIfChanged(s.sheetFile, TableTsv::Write(r.sheet));
    for (const auto& [chapter, entries] : r.store)
        WriteIfChanged(StoreFile(content, language, chapter), translation::WritePo(entries, language));
    std::cout << "content import: " << po.size() << " entries of " << in << " taken into " << content.string()
              << "\n";
    return 0;
}
