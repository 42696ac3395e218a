/*
 * Turns parsed chapter entries into numbered chat rows, texts and answer groups, and renders the
 * finished build as table grids. CompileStory hands the parsed sources to Layout, which works in
 * three passes: place every entry on a row, check the links between entries, then fill the rows
 * in. The order matters, since a goto or an answer may point forward and can only be checked once
 * all rows are placed. A fault in a chapter leaves as a StoryError that starts with the entry's
 * file and line.
 */
#include "data/content/StoryCompiler.h"

#include <set>

#include "data/content/StorySource.h"

using story::Entry;
using story::EntryKind;
using story::Exit;

namespace {

[[noreturn]] void Fail(const std::string& origin, const std::string& what) {
    throw StoryError(origin + ": " + what);
}

const story::Style& StyleOf(const story::Parsed& p, const std::string& name) {
    static const story::Style kNone;
    const auto it = p.styles.find(name);
    return it == p.styles.end() ? kNone : it->second;
}

// Lays out one story and is used once, since Run moves the build out. The Parsed is held by
// reference and must outlive it; the entries are copied because Place writes a row into each.
class Layout {
public:
    explicit Layout(const story::Parsed& parsed) : p_(parsed), entries_(parsed.entries) {}

    StoryBuild Run() {
        Place();
        CheckStructure();
        for (std::size_t i = 0; i < entries_.size(); ++i) Emit(i);
        return std::move(build_);
    }

private:
    static int Width(const Entry& e) { return e.kind == EntryKind::Choose ? 3 : 1; }

    // Walks the entries with a cursor at the first free row. With the cursor at 12, an entry
    // anchored at 20 first gets filler rows 12 to 19, then sits at row 20 and leaves the cursor at
    // 21, or at 23 if it is an answer group. An anchor equal to the cursor adds no filler; a lower
    // one is refused, because rows are only appended.
    void Place() {
        int cursor = 0;
        for (Entry& e : entries_) {
            const int start = e.anchor >= 0 ? e.anchor : cursor;
            if (start < cursor)
                Fail(e.origin,
                     "row " + std::to_string(start) + " is already taken: the story has reached row " +
                         std::to_string(cursor - 1) + " (anchors must increase through the chapters)");
            for (int r = cursor; r < start; ++r) AddRow().filler = true;
            for (int k = 0; k < Width(e); ++k) AddRow().origin = e.origin;
            e.row = start;
            cursor = start + Width(e);
            if (e.anchor >= 0)
                anchors_.insert(e.anchor);
        }
        // Filler rows pass the story on to the next written row, should anything reach them.
        int next = -5;
        // Going backwards, `next` already holds the closest written row that follows: fillers 12
        // to 19 before an entry at row 20 all get NextID 20.
        for (auto it = build_.rows.rbegin(); it != build_.rows.rend(); ++it) {
            if (it->filler) {
                it->type = "Item_LineFeed";
                it->resUrl = StyleOf(p_, "linefeed").res;
                it->key = std::string(kLineFeedKey);
                it->nextId = next;
            } else {
                next = it->id;
            }
        }
    }

    // The ID equals the index, which lets Emit find an entry's row as build_.rows[e.row]. The
    // reference holds only until the next AddRow, which may reallocate the vector.
    StoryRow& AddRow() {
        StoryRow& r = build_.rows.emplace_back();
        r.id = static_cast<int>(build_.rows.size()) - 1;
        return r;
    }

    void CheckStructure() const {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const Entry& e = entries_[i];
            const Entry* next = i + 1 < entries_.size() ? &entries_[i + 1] : nullptr;
            // Being next in the source is not enough: an anchor on the text entry could put filler
            // rows between it and its message.
            if (e.expandable && (next == nullptr || next->kind != EntryKind::Text || next->row != e.row + 1))
                Fail(e.origin, "an expandable message (\"speaker*:\") must be followed by its \"text:\" row");
            if (e.kind == EntryKind::Text && !FollowsExpandable(i))
                Fail(e.origin, "a \"text:\" row must follow an expandable message (\"speaker*:\")");
            if (e.kind == EntryKind::Text && (e.exit != Exit::Flow || e.gotoTarget >= 0))
                Fail(e.origin,
                     "a text row opens and closes on a tap: it takes no wait, now, stop, end or goto");
            if (e.expandable && e.exit == Exit::Now)
                Fail(e.origin, "an expandable message cannot use now: its text row lies between");
            if (e.kind == EntryKind::Choose) {
                for (const story::Answer& a : e.answers) {
                    if (!anchors_.contains(a.target))
                        Fail(e.origin,
                             "answer row @" + std::to_string(a.target) + " is not an anchor of any line");
                }
                if (next != nullptr && next->anchor < 0)
                    Fail(next->origin,
                         "the line after an answer group is only reached through an anchor: give it one");
            }
            if (e.gotoTarget >= 0 && !anchors_.contains(e.gotoTarget))
                Fail(e.origin, "goto @" + std::to_string(e.gotoTarget) + " names no anchor");
        }
    }

    // Whether text entry i is the text of an expandable message: right after
    // it, or after another of its texts on the row before (a message whose
    // script opens one of several texts).
    bool FollowsExpandable(std::size_t i) const {
        // Steps back over text entries while the rows are contiguous. With a message at row 30 and
        // texts at 31 and 32, the text at 32 reaches 30 by way of 31; had it been anchored at 35,
        // the row check would end the search.
        while (i > 0) {
            const Entry& before = entries_[i - 1];
            if (before.row != entries_[i].row - 1)
                return false;
            if (before.expandable)
                return true;
            if (before.kind != EntryKind::Text)
                return false;
            --i;
        }
        return false;
    }

    // The row the story goes to after entry i, or -1 at the end of the story.
    int Target(std::size_t i) const {
        const Entry& e = entries_[i];
        if (e.gotoTarget >= 0)
            return e.gotoTarget;
        std::size_t after = i + 1;
        if (e.expandable) {
            while (after < entries_.size() && entries_[after].kind == EntryKind::Text) ++after;
        }
        return after < entries_.size() ? entries_[after].row : -1;
    }

    // Encodes what follows entry i in one number: a row number of 0 or more is a jump, a negative
    // one is a code or a conditional jump. Stop and End are settled before a target is looked up,
    // and may therefore end the story.
    int NextId(std::size_t i) const {
        const Entry& e = entries_[i];
        if (e.exit == Exit::Stop)
            return -3;
        if (e.exit == Exit::End)
            return -5;
        const int t = Target(i);
        if (t < 0) {
            if (e.exit == Exit::Wait)
                Fail(e.origin, "a waiting line needs a line after it");
            return -5;
        }
        const bool adjacent = t == e.row + 1;
        switch (e.exit) {
            case Exit::Wait:
                if (adjacent)
                    return -4;
                // A conditional jump is stored as the negated row, so rows 1 to 5 would be
                // mistaken for the codes -1 to -5, and row 0 has no negative. A wait at row 10
                // gives -60 when it leads to row 60, but -4 when it leads to row 11.
                if (t < 6)
                    Fail(e.origin, "a waiting line can only jump to row 6 or later");
                return -t;
            case Exit::Now:
                if (!adjacent)
                    Fail(e.origin, "now shows the next row at once: the next line must be on the next row");
                return -2;
            default:
                // An entry at row 11 gets -1 if the story goes on at row 12, and 20 if it goes on
                // at row 20, jumping over the fillers.
                return adjacent ? -1 : t;
        }
    }

    // Fills the rows Place reserved for entry i. Calls must follow source order, because
    // lastSpeaker_ carries the speaker from one call to the next.
    void Emit(std::size_t i) {
        const Entry& e = entries_[i];
        StoryRow& row = build_.rows[static_cast<std::size_t>(e.row)];
        switch (e.kind) {
            case EntryKind::Choose: {
                const std::string group = std::to_string(e.row);
                // A group at row 40 fills rows 40 to 42 with the keys tx_Choice_1.40 to
                // tx_Choice_3.40 and the NextIDs -2, -2 and -3. Each key ends in the group's first
                // row, not its own.
                for (int k = 0; k < 3; ++k) {
                    StoryRow& r = build_.rows[static_cast<std::size_t>(e.row + k)];
                    const story::Style& s = StyleOf(p_, "choose");
                    r.type = s.type;
                    r.resUrl = s.res;
                    r.key = "tx_Choice_" + std::to_string(k + 1) + "." + group;
                    r.nextId = k < 2 ? -2 : -3;
                    const story::Answer& a = e.answers[static_cast<std::size_t>(k)];
                    build_.texts.push_back({r.key, a.cn, a.en});
                }
                build_.groups.push_back(
                    {e.row, {e.answers[0].target, e.answers[1].target, e.answers[2].target}, e.origin});
                // Forgetting the speaker makes the next message a first one, with its icon, even
                // if the same speaker goes on. The return skips the shared ending below, as the
                // group has set its own keys and NextIDs.
                lastSpeaker_.clear();
                return;
            }
            case EntryKind::LineFeed:
                row.type = "Item_LineFeed";
                row.resUrl = StyleOf(p_, "linefeed").res;
                row.key = std::string(kLineFeedKey);
                lastSpeaker_.clear();
                break;
            case EntryKind::Text:
                row.type = "Item_TxtContent";
                row.resUrl = StyleOf(p_, "text").res;
                break;
            case EntryKind::Message: {
                const story::Style& s = StyleOf(p_, e.speaker);
                row.type = s.type;
                row.resUrl = s.res;
                row.barUrl = s.bar;
                // An anchor is where jumps land, so the row above need not be the one shown
                // before; such a message is first whoever spoke last. Text rows leave lastSpeaker_
                // alone, so they do not interrupt a speaker.
                row.isFirst = e.anchor >= 0 || e.speaker != lastSpeaker_;
                if (row.isFirst)
                    row.iconUrl = s.icon;
                row.isExpandable = e.expandable;
                lastSpeaker_ = e.speaker;
                break;
            }
        }
        // Line feeds add no text: they share one key, and MergeLanguages refuses a key that occurs
        // twice.
        if (e.kind != EntryKind::LineFeed) {
            row.key = "chat_" + std::to_string(e.row);
            build_.texts.push_back({row.key, e.cn, e.en});
        }
        row.nextId = NextId(i);
    }

    const story::Parsed& p_;
    std::vector<Entry> entries_;
    std::set<int> anchors_;
    StoryBuild build_;
    std::string lastSpeaker_;
};

std::vector<std::string> Names(std::initializer_list<const char*> names) {
    return {names.begin(), names.end()};
}

}  // namespace

StoryBuild CompileStory(const std::vector<StorySource>& sources) {
    // The temporary from Parse lives until the end of this full expression, so Layout's reference
    // to it stays valid through Run. Splitting the statement would need a named Parsed.
    return Layout(story::Parse(sources)).Run();
}

std::vector<std::string> CompareAnswers(const StoryBuild& build,
                                        const std::map<int, std::array<int, 3>>& game) {
    auto list = [](const std::array<int, 3>& rows) {
        return std::to_string(rows[0]) + ", " + std::to_string(rows[1]) + ", " + std::to_string(rows[2]);
    };
    std::vector<std::string> faults;
    for (const StoryAnswerGroup& g : build.groups) {
        const auto it = game.find(g.first);
        if (it == game.end())
            faults.push_back(g.origin + ": the game has no answer group at row " + std::to_string(g.first));
        else if (it->second != g.targets)
            faults.push_back(g.origin + ": the game's answers of the group at row " +
                             std::to_string(g.first) + " lead to rows " + list(it->second) + ", not " +
                             list(g.targets));
    }
    return faults;
}

// The grid is one flat list of cells, row after row, so each row must supply exactly ten cells in
// header order. Three header rows come first, which puts the row with ID 0 on grid row 3.
TableGrid ChatTable(const StoryBuild& build) {
    const std::vector<std::vector<std::string>> header = {
        Names({"ID", "CurType", "ResURL", "IconURL", "BarURL", "CurChatInfo", "IsShow", "IsFirst",
               "IsExpandable", "NextID"}),
        Names({"int", "string", "string", "string", "string", "string", "bool", "bool", "bool", "int"}),
        Names({"编号", "类型", "条目模板", "头像", "气泡", "文本键", "显示", "首条", "可展开", "下一行"}),
    };
    TableGrid g;
    g.columns = 10;
    g.rows = 3 + static_cast<int>(build.rows.size());
    for (const auto& h : header) g.cells.insert(g.cells.end(), h.begin(), h.end());
    for (const StoryRow& r : build.rows) {
        const std::vector<std::string> cells = {std::to_string(r.id),
                                                r.type,
                                                r.resUrl,
                                                r.iconUrl,
                                                r.barUrl,
                                                r.key,
                                                "no",
                                                r.isFirst ? "yes" : "no",
                                                r.isExpandable ? "yes" : "no",
                                                std::to_string(r.nextId)};
        g.cells.insert(g.cells.end(), cells.begin(), cells.end());
    }
    return g;
}

TableGrid MergeLanguages(const TableGrid& base, const StoryBuild& build, const std::string& baseFile) {
    int keyCol = -1, cnCol = -1, enCol = -1;
    for (int c = 0; c < base.columns && base.rows > 0; ++c) {
        const std::string& name = base.Cell(0, c);
        if (name == "keyName")
            keyCol = c;
        else if (name == "CN_content")
            cnCol = c;
        else if (name == "EN_content")
            enCol = c;
    }
    if (keyCol < 0 || cnCol < 0 || enCol < 0 || base.rows < 3)
        throw StoryError(baseFile +
                         ": the language sheet needs the columns keyName, CN_content and EN_content");
    std::set<std::string> keys;
    for (int r = 3; r < base.rows; ++r) keys.insert(base.Cell(r, keyCol));
    TableGrid out = base;
    for (const StoryText& t : build.texts) {
        // The insert fails both for a key from the sheet and for one this loop has already added,
        // so one set catches both kinds of duplicate.
        if (!keys.insert(t.key).second)
            throw StoryError(baseFile + ": the story's key \"" + t.key +
                             "\" is already in the language sheet");
        // Sized to the whole sheet so that the flat cell list stays rectangular; the columns not
        // set here remain empty.
        std::vector<std::string> row(static_cast<std::size_t>(base.columns));
        row[static_cast<std::size_t>(keyCol)] = t.key;
        row[static_cast<std::size_t>(cnCol)] = t.cn;
        row[static_cast<std::size_t>(enCol)] = t.en;
        out.cells.insert(out.cells.end(), row.begin(), row.end());
        ++out.rows;
    }
    return out;
}
