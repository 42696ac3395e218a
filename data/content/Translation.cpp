/*
 * Reads and writes PO text and compares the placeholders of a source with those of its
 * translation. Reading splits the text into lines, checks them for valid UTF-8, then walks them
 * again as a state machine that collects one entry at a time; the first fault ends it with a
 * TranslationError naming file and line. Writing produces the same escapes that reading undoes.
 * Placeholders are compared as sorted lists, so a translation may reorder them but not drop, add
 * or repeat one.
 */
#include "data/content/Translation.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace translation {
namespace {

// Length of the valid UTF-8 sequence at s[i], or 0.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
    // Without the cast, a byte such as 0xE4 would be negative where char is signed and would pass
    // the ASCII test below.
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    std::size_t n = 0;
    unsigned int cp = 0;
    if (c < 0x80)
        return 1;
    if ((c & 0xE0) == 0xC0)
        n = 2, cp = c & 0x1F;
    else if ((c & 0xF0) == 0xE0)
        n = 3, cp = c & 0x0F;
    else if ((c & 0xF8) == 0xF0)
        n = 4, cp = c & 0x07;
    else
        return 0;
    // A sequence cut off by the end of s is invalid; this also keeps the loop below in bounds.
    if (i + n > s.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Smallest code point allowed for each length, indexed by n, so overlong forms fail: C0 80 has
    // length 2 but decodes to 0, below 0x80. E4 B8 AD has length 3 and decodes to 0x4E2D, which
    // passes.
    const unsigned int minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < minimum[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

// Escapes what would end the string or break its line. Unquote accepts just these escapes, so a
// new one has to be added in both places.
std::string Quote(std::string_view s) {
    std::string out = "\"";
    for (const char ch : s) {
        switch (ch) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            default: out += ch;
        }
    }
    return out + "\"";
}

// Parses one PO text. It holds a view of the text, not a copy, so the caller's buffer must stay
// alive until Read returns.
class PoReader {
public:
    PoReader(std::string_view text, const std::string& file) : text_(text), file_(file) {}

    std::vector<PoEntry> Read() {
        // Checked first because the mark is valid UTF-8: it would pass the check below and then
        // spoil the first keyword.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF")
            Fail(1, "a byte-order mark is not allowed");
        std::vector<std::string_view> lines;
        for (std::size_t start = 0; start < text_.size();) {
            std::size_t end = text_.find('\n', start);
            if (end == std::string_view::npos)
                end = text_.size();
            std::string_view line = text_.substr(start, end - start);
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            lines.push_back(line);
            start = end + 1;
        }
        // Comments are checked too, since this runs over whole lines before any parsing. Line and
        // byte numbers in the message count from 1.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            for (std::size_t k = 0; k < lines[i].size();) {
                const std::size_t n = Utf8Length(lines[i], k);
                if (n == 0)
                    Fail(static_cast<int>(i + 1), "invalid UTF-8 (byte " + std::to_string(k + 1) + ")");
                k += n;
            }
        }
        std::vector<PoEntry> out;
        PoEntry cur;
        std::string* target = nullptr;  // the string continuation lines add to
        bool hasId = false, hasStr = false;
        int idLine = 0;
        // Closes the entry collected in cur and resets the state. It runs at a blank line, at the
        // end of the text, and when a comment, msgctxt or msgid follows a msgstr, so entries need
        // no blank line between them.
        auto finish = [&](int line) {
            // Only comments, or nothing, came before: they are dropped, so repeated blank lines do
            // no harm and notes above a blank line don't reach the next entry.
            if (!hasId && !hasStr && cur.key.empty()) {
                cur = PoEntry{};
                return;
            }
            if (!hasId || !hasStr)
                Fail(line, "entry without msgid or msgstr");
            // Empty key and empty source together mark the header, which is checked but not
            // returned.
            if (cur.key.empty() && cur.source.empty()) {
                CheckHeader(cur.text, idLine);
            } else {
                if (cur.key.empty())
                    Fail(idLine, "entry without msgctxt (the text key)");
                out.push_back(cur);
            }
            cur = PoEntry{};
            hasId = hasStr = false;
            target = nullptr;
        };
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const int n = static_cast<int>(i + 1);
            const std::string_view l = lines[i];
            if (l.find_first_not_of(" \t") == std::string_view::npos) {
                finish(n);
                continue;
            }
            if (l.substr(0, 2) == "#~")
                continue;
            // After a msgstr, a comment belongs to the next entry, so the current one must be
            // closed before the note is stored.
            if (l[0] == '#') {
                if (hasStr)
                    finish(n);
                if (l.substr(0, 2) == "#.")
                    cur.notes.emplace_back(Trim(l.substr(2)));
                else if (l.substr(0, 2) == "#:")
                    cur.reference = std::string(Trim(l.substr(2)));
                else if (l.substr(0, 2) == "#," && l.find("fuzzy") != std::string_view::npos)
                    cur.fuzzy = true;
                continue;
            }
            // Continues the last keyword's string: msgid "" followed by "ab" and "cd" gives abcd.
            // target points into cur, and is null after a finished entry, so a string after its
            // blank line is refused.
            if (l[0] == '"') {
                if (target == nullptr)
                    Fail(n, "a string outside an entry");
                *target += Unquote(l, n);
                continue;
            }
            const std::size_t space = l.find(' ');
            const std::string_view word = l.substr(0, space);
            const std::string_view rest = space == std::string_view::npos ? "" : Trim(l.substr(space + 1));
            if (word == "msgctxt") {
                if (hasStr)
                    finish(n);
                cur.key = Unquote(rest, n);
                cur.line = n;
                target = &cur.key;
            } else if (word == "msgid") {
                if (hasStr)
                    finish(n);
                cur.source = Unquote(rest, n);
                hasId = true;
                idLine = n;
                // Keeps the msgctxt line if there was one; 0 means no line has been recorded yet.
                if (cur.line == 0)
                    cur.line = n;
                target = &cur.source;
            } else if (word == "msgstr") {
                if (!hasId)
                    Fail(n, "msgstr without msgid");
                cur.text = Unquote(rest, n);
                hasStr = true;
                target = &cur.text;
            } else if (word == "msgid_plural" || word.substr(0, 7) == "msgstr[") {
                Fail(n, "plural forms are not used by the game");
            } else {
                Fail(n, "unexpected \"" + std::string(word) + "\"");
            }
        }
        // The last entry may end without a blank line.
        finish(static_cast<int>(lines.size()));
        return out;
    }

private:
    [[noreturn]] void Fail(int line, const std::string& what) const {
        throw TranslationError(file_ + ":" + std::to_string(line) + ": " + what);
    }

    static std::string_view Trim(std::string_view s) {
        const std::size_t a = s.find_first_not_of(" \t");
        if (a == std::string_view::npos)
            return {};
        return s.substr(a, s.find_last_not_of(" \t") - a + 1);
    }

    // Strips the quotes and resolves the escapes of one string; throws on anything malformed.
    std::string Unquote(std::string_view s, int line) const {
        s = Trim(s);
        if (s.size() < 2 || s.front() != '"' || s.back() != '"')
            Fail(line, "a string must stand in double quotes");
        std::string out;
        for (std::size_t i = 1; i + 1 < s.size(); ++i) {
            if (s[i] == '"')
                Fail(line, "an unescaped double quote inside a string");
            if (s[i] != '\\') {
                out += s[i];
                continue;
            }
            // The backslash would escape the closing quote. In "a\" the size is 4 and the
            // backslash is at 2, so 2 + 2 reaches the size and the string is refused.
            if (i + 2 >= s.size())
                Fail(line, "a string ends in a lone backslash");
            switch (s[++i]) {
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case 'r': out += '\r'; break;
                case '\\': out += '\\'; break;
                case '"': out += '"'; break;
                default: Fail(line, std::string("unknown escape \\") + s[i]);
            }
        }
        return out;
    }

    // Compares in lower case, so the UTF-8 that WritePo writes is accepted. A header without a
    // charset passes.
    void CheckHeader(const std::string& header, int line) const {
        std::string lower = header;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const std::size_t at = lower.find("charset=");
        if (at == std::string::npos)
            return;
        // The value starts 8 characters on, after "charset=", and ends at a line break, semicolon
        // or space. If none follows, the count is still huge and substr stops at the end of the
        // header.
        const std::string charset = lower.substr(at + 8, lower.find_first_of("\n; ", at + 8) - at - 8);
        if (charset != "utf-8")
            Fail(line, "the file must be UTF-8, not " + charset);
    }

    std::string_view text_;
    std::string file_;
};

// The toolkit's markup tags: [color=...], [size=N], [b] and their closing forms.
bool IsMarkupTag(std::string_view tag) {
    // Expects the tag with both brackets; "[]" gives an empty name and is no tag.
    std::string_view name = tag.substr(1, tag.size() - 2);
    if (!name.empty() && name.front() == '/')
        return name == "/color" || name == "/size" || name == "/b";
    return name == "b" || name.starts_with("color=") || name.starts_with("size=");
}

}  // namespace

// Keeps duplicates, so counts matter as well. "{0} [b]x[/b] [1] {}" gives "[/b]", "[b]", "{0}":
// "[1]" is no markup tag and "{}" has no digit.
std::vector<std::string> Placeholders(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            std::size_t j = i + 1;
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
            if (j > i + 1 && j < text.size() && text[j] == '}') {
                out.emplace_back(text.substr(i, j - i + 1));
                i = j;
            }
        } else if (text[i] == '[') {
            // When this is no tag, the scan moves on by one character only, so "[1[b]" still
            // yields "[b]".
            const std::size_t j = text.find(']', i);
            if (j != std::string_view::npos && IsMarkupTag(text.substr(i, j - i + 1))) {
                out.emplace_back(text.substr(i, j - i + 1));
                i = j;
            }
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

// For the source "{0}/{1}" and the text "{0}" the result is: placeholders {0} differ from the
// source's {0} {1}.
std::string PlaceholderFault(std::string_view source, std::string_view text) {
    const std::vector<std::string> want = Placeholders(source), have = Placeholders(text);
    if (want == have)
        return {};
    auto join = [](const std::vector<std::string>& v) {
        std::string s;
        for (const std::string& p : v) s += (s.empty() ? "" : " ") + p;
        return s.empty() ? std::string("none") : s;
    };
    return "placeholders " + join(have) + " differ from the source's " + join(want);
}

// Writes a header that CheckHeader accepts, then the entries in the given order. A language
// without a code in the table is written as it stands. Notes and references are not escaped, so
// each must fit on one line.
std::string WritePo(const std::vector<PoEntry>& entries, const std::string& language) {
    static const std::map<std::string, std::string> kCodes = {
        {"TW", "zh_TW"}, {"JA", "ja"}, {"KO", "ko"}, {"EN", "en"}, {"CN", "zh_CN"}};
    const auto code = kCodes.find(language);
    std::string out = "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\"Language: " +
                      (code == kCodes.end() ? language : code->second) + "\\n\"\n";
    for (const PoEntry& e : entries) {
        out += "\n";
        for (const std::string& n : e.notes) out += "#. " + n + "\n";
        if (!e.reference.empty())
            out += "#: " + e.reference + "\n";
        if (e.fuzzy)
            out += "#, fuzzy\n";
        out += "msgctxt " + Quote(e.key) + "\nmsgid " + Quote(e.source) + "\nmsgstr " + Quote(e.text) + "\n";
    }
    return out;
}

std::vector<PoEntry> ParsePo(std::string_view text, const std::string& file) {
    return PoReader(text, file).Read();
}

// Narrower than the table in WritePo: CN and EN are not accepted.
bool IsTranslatedLanguage(const std::string& language) {
    return language == "TW" || language == "JA" || language == "KO";
}

}  // namespace translation
