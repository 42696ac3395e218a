/*
 * Prints the story as readable text, one block per source entry. The sources are processed twice:
 * CompileStory rejects broken chapters and supplies the row numbers, while a second parse supplies
 * the speakers, both texts and the exits as they were written. The two results are joined on the
 * "file:line" origin that rows and entries both carry.
 */
#include "data/content/StoryScript.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "data/content/StorySource.h"

namespace {

using story::Entry;
using story::EntryKind;
using story::Exit;

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The name a speaker goes by in the script; the player's own lines are the Commander's.
std::string SpeakerName(const story::Parsed& parsed, const std::string& speaker) {
    const auto it = parsed.styles.find(speaker);
    if (it != parsed.styles.end() && it->second.type == "Item_PlayerImport")
        return "COMMANDER";
    return Upper(speaker);
}

// Falls back to the Chinese when a line has no English. The result refers to one of the arguments,
// so those strings must outlive its use.
const std::string& Text(const StoryScriptOptions& options, const std::string& cn, const std::string& en) {
    return options.english && !en.empty() ? en : cn;
}

// Right-aligns to five characters, so 42 gets three leading spaces. The size is tested before the
// subtraction because it is unsigned: 5 - 6 would wrap to a huge count.
std::string RowLabel(int row) {
    std::string label = std::to_string(row);
    return std::string(label.size() < 5 ? 5 - label.size() : 0, ' ') + label;
}

// Seven spaces, the width of a five-character label and the two spaces after it, so that follow-up
// lines sit under the text.
constexpr const char* kIndent = "       ";

}  // namespace

std::string FormatStoryScript(const std::vector<StorySource>& sources, const RowNotes& notes,
                              const StoryScriptOptions& options) {
    const StoryBuild build = CompileStory(sources);
    const story::Parsed parsed = story::Parse(sources);
    // The layout names each row's source line; an entry's row is the first row of its line.
    std::map<std::string, int> rowOf;
    for (const StoryRow& row : build.rows) {
        // The three rows of an answer group share one origin; the contains test keeps the first,
        // such as 40 for rows 40 to 42.
        if (!row.filler && !rowOf.contains(row.origin))
            rowOf[row.origin] = row.id;
    }
    std::ostringstream out;
    std::string file;
    for (std::size_t i = 0; i < parsed.entries.size(); ++i) {
        const Entry& e = parsed.entries[i];
        const auto found = rowOf.find(e.origin);
        if (found == rowOf.end())
            continue;
        const int row = found->second;
        if (row < options.from || row > options.to)
            continue;
        // Cuts at the last colon, since the file name may contain colons itself.
        const std::string entryFile = e.origin.substr(0, e.origin.rfind(':'));
        // Runs after the row filter, so a chapter wholly outside the range leaves no heading.
        if (entryFile != file) {
            file = entryFile;
            out << "\n== " << file << " ==\n\n";
        }
        out << RowLabel(row) << "  ";
        switch (e.kind) {
            case EntryKind::LineFeed:
                out << "---\n";
                break;
            case EntryKind::Text:
                out << "  (opened by a tap) " << Text(options, e.cn, e.en) << '\n';
                break;
            case EntryKind::Choose:
                out << "[the Commander answers]\n";
                for (std::size_t k = 0; k < e.answers.size(); ++k) {
                    const story::Answer& a = e.answers[k];
                    out << kIndent << k + 1 << ". " << Text(options, a.cn, a.en) << "  -> " << a.target
                        << (k == 2 ? "  (also the answer given after a wait)" : "") << '\n';
                }
                break;
            case EntryKind::Message:
                out << SpeakerName(parsed, e.speaker) << (e.expandable ? " (tap to read more)" : "") << ": "
                    << Text(options, e.cn, e.en) << '\n';
                break;
        }
        if (const auto it = notes.find(row); it != notes.end()) {
            for (const std::string& note : it->second) out << kIndent << "[" << note << "]\n";
        }
        switch (e.exit) {
            case Exit::Wait:
                out << kIndent << "... waits until its condition holds";
                if (e.gotoTarget >= 0)
                    out << ", then -> " << e.gotoTarget;
                out << '\n';
                break;
            case Exit::Stop:
                out << kIndent << "... stops: a purchase, an answer or a scripted jump goes on from here\n";
                break;
            case Exit::End:
                out << kIndent << "(end)\n";
                break;
            case Exit::Flow:
            case Exit::Now:
                // A goto can occur here or with a wait, but not with stop or end, where the parser
                // refuses it.
                if (e.gotoTarget >= 0)
                    out << kIndent << "-> " << e.gotoTarget << '\n';
                break;
        }
    }
    return out.str();
}
