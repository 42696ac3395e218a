/*
 * Reads chapter text line by line into styles and entries, without assigning rows. One Parser runs
 * through all files: Line sorts each line into a speaker declaration, a goto, an answer or a story
 * entry, and EntryLine and AnswerLine take the last two apart. The state between lines is the
 * answer group still open and the last entry, which a goto line changes afterwards. Faults that
 * show within the lines read so far throw at once; whether an anchor exists is left to the layout.
 */
#include "data/content/StorySource.h"

#include <cctype>
#include <charconv>
#include <sstream>
#include <string_view>

namespace story {
namespace {

// Dropping a trailing '\r' lets files with Windows line ends parse alike. The result is a view
// into the caller's characters and must not outlive them.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

[[noreturn]] void Fail(const std::string& origin, const std::string& what) {
    throw StoryError(origin + ": " + what);
}

// The first word of `s` (up to a space), removed from `s`.
std::string_view TakeWord(std::string_view& s) {
    s = Trim(s);
    // Only a space ends a word; a tab inside stays part of it. Without a space the whole rest is
    // the word and `s` becomes empty.
    const std::size_t end = s.find(' ');
    const std::string_view word = s.substr(0, end);
    s = end == std::string_view::npos ? std::string_view{} : Trim(s.substr(end));
    return word;
}

// "@N" → N; -1 when `word` is not an anchor.
int AnchorOf(std::string_view word, const std::string& origin) {
    // A lone "@" is simply no anchor, but anything longer that starts with @ must be a whole
    // non-negative int: "@12x", "@-3" and a number that overflows all throw.
    if (word.size() < 2 || word[0] != '@')
        return -1;
    int n = 0;
    const auto* end = word.data() + word.size();
    const auto [p, ec] = std::from_chars(word.data() + 1, end, n);
    if (ec != std::errc{} || p != end || n < 0)
        Fail(origin, "\"" + std::string(word) + "\" is not a row anchor (@ and a row number)");
    return n;
}

// "中文 | English": the two texts; the English part may be missing.
void SplitTexts(std::string_view body, std::string& cn, std::string& en, const std::string& origin) {
    // Splits at the first bar, so a later one stays in the English: "你好 | Hi | there" gives "你好"
    // and "Hi | there".
    const std::size_t bar = body.find(" | ");
    cn = std::string(Trim(body.substr(0, bar)));
    en = bar == std::string_view::npos ? std::string() : std::string(Trim(body.substr(bar + 3)));
    if (cn.empty())
        Fail(origin, "a line needs its simplified Chinese text before \" | \"");
}

bool IsName(std::string_view s) {
    if (s.empty())
        return false;
    for (char c : s) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return false;
    }
    return true;
}

// The name sets the default type and a kind setting replaces it. Settings are split at spaces, so
// a value cannot contain one; of a repeated key the last counts.
Style ParseStyle(std::string_view rest, const std::string& name, const std::string& origin) {
    Style style;
    style.type = name == "text"       ? "Item_TxtContent"
                 : name == "choose"   ? "Item_PlayerChoose"
                 : name == "linefeed" ? "Item_LineFeed"
                                      : "Item_NpcImport";
    while (!rest.empty()) {
        const std::string_view word = TakeWord(rest);
        const std::size_t eq = word.find('=');
        if (eq == std::string_view::npos)
            Fail(origin, "speaker settings are key=value, not \"" + std::string(word) + "\"");
        const std::string_view key = word.substr(0, eq);
        const std::string value(word.substr(eq + 1));
        if (key == "res")
            style.res = value;
        else if (key == "icon")
            style.icon = value;
        else if (key == "bar")
            style.bar = value;
        else if (key == "kind" && value == "player")
            style.type = "Item_PlayerImport";
        else if (key == "kind" && value == "npc")
            style.type = "Item_NpcImport";
        else
            Fail(origin, "unknown speaker setting \"" + std::string(word) + "\"");
    }
    return style;
}

class Parser {
public:
    Parsed result;

    void File(const StorySource& source) {
        std::istringstream in(source.text);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            Line(Trim(line), source.file + ":" + std::to_string(number));
        }
        // Checked at the end of each file, so an answer group cannot continue in the next chapter,
        // whereas entries and styles carry over.
        if (open_ >= 0)
            Fail(openOrigin_, "an answer group needs three answer lines (\"- text -> @row\")");
    }

private:
    void Line(std::string_view line, const std::string& origin) {
        if (line.empty() || line.front() == '#')
            return;
        // Answers come before the open-group check, which rejects other lines until the third
        // answer has been read; blank and # lines may still stand between. A "---" line does not
        // match here, as no space follows its first dash.
        if (line.starts_with("- ")) {
            AnswerLine(line.substr(2), origin);
            return;
        }
        if (open_ >= 0)
            Fail(openOrigin_, "an answer group needs three answer lines (\"- text -> @row\")");
        std::string_view rest = line;
        const std::string_view first = TakeWord(rest);
        if (first == "speaker") {
            const std::string name(TakeWord(rest));
            if (!IsName(name))
                Fail(origin, "a speaker needs a name of letters, digits and _");
            // Layout looks styles up after all chapters are parsed, so a repeated declaration
            // changes the speaker's earlier lines too.
            result.styles[name] = ParseStyle(rest, name, origin);
            return;
        }
        if (first == "goto") {
            const int target = AnchorOf(TakeWord(rest), origin);
            if (target < 0 || !rest.empty())
                Fail(origin, "goto takes one row anchor, as in \"goto @60\"");
            // The goto changes the entry before it, even one from the previous chapter. It may add
            // to a wait or now; after a text row it passes here and is refused by Layout.
            if (result.entries.empty() || result.entries.back().kind == EntryKind::Choose)
                Fail(origin, "goto must follow a line of the story");
            Entry& last = result.entries.back();
            if (last.gotoTarget >= 0 || last.exit == Exit::Stop || last.exit == Exit::End)
                Fail(origin, "the line before already says where the story goes");
            last.gotoTarget = target;
            return;
        }
        EntryLine(line, origin);
    }

    void EntryLine(std::string_view line, const std::string& origin) {
        Entry e;
        e.origin = origin;
        std::string_view rest = line;
        for (;;) {
            // Probing on a copy leaves the first word that is no prefix in `rest`. For "@60 wait
            // max: 你好 | Hi" two rounds take the anchor and the wait; the third sees "max:" and
            // stops with `rest` at "max: 你好 | Hi".
            std::string_view probe = rest;
            const std::string_view word = TakeWord(probe);
            Exit exit = Exit::Flow;
            if (const int a = AnchorOf(word, origin); a >= 0) {
                if (e.anchor >= 0)
                    Fail(origin, "a line has at most one anchor");
                e.anchor = a;
            } else if (word == "wait" || word == "now" || word == "stop" || word == "end") {
                exit = word == "wait"   ? Exit::Wait
                       : word == "now"  ? Exit::Now
                       : word == "stop" ? Exit::Stop
                                        : Exit::End;
                if (e.exit != Exit::Flow)
                    Fail(origin, "a line takes one of wait, now, stop and end");
                e.exit = exit;
            } else {
                break;
            }
            rest = probe;
        }
        if (rest == "---") {
            e.kind = EntryKind::LineFeed;
        } else if (rest == "choose") {
            if (e.exit != Exit::Flow)
                Fail(origin, "an answer group waits for the player: it takes no wait, now, stop or end");
            e.kind = EntryKind::Choose;
        } else {
            // Only the first colon separates the speaker, so the text may hold more.
            const std::size_t colon = rest.find(':');
            if (colon == std::string_view::npos)
                Fail(origin, "expected \"speaker: text | text\", \"text: ...\", \"---\" or \"choose\"");
            std::string_view who = Trim(rest.substr(0, colon));
            if (!who.empty() && who.back() == '*') {
                e.expandable = true;
                who.remove_suffix(1);
            }
            if (!IsName(who))
                Fail(origin, "\"" + std::string(who) + "\" is not a speaker name");
            e.speaker = std::string(who);
            // "text" needs no declaration, while "choose" and "linefeed" can be declared for their
            // styles but cannot speak.
            if (e.speaker == "text") {
                if (e.expandable)
                    Fail(origin, "a text row cannot itself be expandable");
                e.kind = EntryKind::Text;
            } else if (!result.styles.contains(e.speaker) || e.speaker == "choose" ||
                       e.speaker == "linefeed") {
                Fail(origin, "unknown speaker \"" + e.speaker + "\" (declare it with a speaker line)");
            }
            SplitTexts(rest.substr(colon + 1), e.cn, e.en, origin);
        }
        result.entries.push_back(std::move(e));
        if (result.entries.back().kind == EntryKind::Choose) {
            open_ = static_cast<int>(result.entries.size()) - 1;
            openOrigin_ = origin;
            answers_ = 0;
        }
    }

    void AnswerLine(std::string_view body, const std::string& origin) {
        if (open_ < 0)
            Fail(origin, "an answer line (\"- ...\") must follow \"choose\"");
        // The last arrow counts, so the answer's text may itself contain " -> ".
        const std::size_t arrow = body.rfind(" -> ");
        if (arrow == std::string_view::npos)
            Fail(origin, "an answer ends with \" -> @row\", the row it leads to");
        Answer& a =
            result.entries[static_cast<std::size_t>(open_)].answers[static_cast<std::size_t>(answers_)];
        a.target = AnchorOf(Trim(body.substr(arrow + 4)), origin);
        if (a.target < 0)
            Fail(origin, "an answer ends with \" -> @row\", the row it leads to");
        SplitTexts(body.substr(0, arrow), a.cn, a.en, origin);
        // Closing the group at the third answer keeps answers_ within 0 to 2 as an index; a fourth
        // answer line finds no open group and fails.
        if (++answers_ == 3)
            open_ = -1;
    }

    int open_ = -1;  // index of the answer group still taking answer lines
    std::string openOrigin_;
    int answers_ = 0;
};

}  // namespace

// The order of the sources matters: a speaker must be declared before its first line, though an
// earlier chapter may do it.
Parsed Parse(const std::vector<StorySource>& sources) {
    Parser parser;
    for (const StorySource& s : sources) parser.File(s);
    return std::move(parser.result);
}

}  // namespace story
