/*
 * Keeps typed key-value preferences in a map and, for FilePrefs, in a text file with one
 * tab-separated entry per line. Each Prefs accessor holds the mutex for its whole access.
 * FilePrefs loads in its constructor, and changes stay in memory until Save writes them. Load and
 * Save are linked by `damaged_`: when something could not be read, the next Save first moves the
 * old file aside. Preferences() gives callers the installed store or a built-in fallback.
 */
#include "engine/base/Prefs.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "engine/base/Escape.h"
#include "engine/base/FileIO.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

std::string EscapeField(std::string_view text) {
    return Escape::Escaped(text, Escape::Style::Line);
}

std::optional<int> ParseInt(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // `long` may be wider than int, so the range is checked separately. The test on `end` refuses
    // trailing text such as "12x".
    if (errno != 0 || *end != '\0' || value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<float> ParseFloat(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    if (errno != 0 || *end != '\0')
        return std::nullopt;
    return value;
}

// Not owned: nothing here deletes it, so the installer must keep the object alive while it is
// installed.
Prefs* g_installed = nullptr;

}  // namespace

std::string Prefs::GetString(const std::string& key, const std::string& fallback) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end())
        return fallback;
    // There is no conversion between kinds: a key stored by SetInt gives the fallback here, just
    // as a missing key does.
    const auto* value = std::get_if<std::string>(&it->second);
    return value ? *value : fallback;
}

int Prefs::GetInt(const std::string& key, int fallback) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end())
        return fallback;
    const auto* value = std::get_if<int>(&it->second);
    return value ? *value : fallback;
}

float Prefs::GetFloat(const std::string& key, float fallback) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end())
        return fallback;
    const auto* value = std::get_if<float>(&it->second);
    return value ? *value : fallback;
}

void Prefs::SetString(const std::string& key, std::string value) {
    std::lock_guard lock(mutex_);
    // Replaces an earlier value of any kind, so a key holds one type at a time.
    values_[key] = std::move(value);
}

void Prefs::SetInt(const std::string& key, int value) {
    std::lock_guard lock(mutex_);
    values_[key] = value;
}

void Prefs::SetFloat(const std::string& key, float value) {
    std::lock_guard lock(mutex_);
    values_[key] = value;
}

bool Prefs::HasKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return values_.count(key) != 0;
}

void Prefs::DeleteKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    values_.erase(key);
}

void Prefs::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
}

std::map<std::string, Prefs::Value> Prefs::Snapshot() const {
    // Returns a copy, so the caller can walk it without holding the lock.
    std::lock_guard lock(mutex_);
    return values_;
}

void Prefs::Replace(std::map<std::string, Value> values) {
    std::lock_guard lock(mutex_);
    values_ = std::move(values);
}

FilePrefs::FilePrefs(std::string path) : path_(std::move(path)) {
    Load();
}

void FilePrefs::Load() {
    std::error_code ec;
    // A missing file is the normal first start, not damage: the map stays empty.
    if (!std::filesystem::exists(path_, ec))
        return;
    auto content = ReadFile(path_);
    if (!content) {
        Log::Error("preferences: cannot read '" + path_ +
                   "'; starting empty and keeping the file aside on save");
        damaged_ = true;
        return;
    }
    std::map<std::string, Value> values;
    std::string_view rest = *content;
    // Blank and comment lines count too, so the number in a warning matches the file.
    for (int lineNo = 1; !rest.empty(); ++lineNo) {
        const size_t eol = rest.find('\n');
        std::string_view line = rest.substr(0, eol);
        rest = eol == std::string_view::npos ? std::string_view() : rest.substr(eol + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;

        // A bad line costs only itself: reading goes on, and the flag makes Save preserve the
        // original with the skipped line in it.
        auto complain = [&](const char* reason) {
            Log::Warning("preferences: " + path_ + " line " + std::to_string(lineNo) + ": " + reason +
                         "; the line is skipped");
            damaged_ = true;
        };
        const size_t tab1 = line.find('\t');
        const size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        // Exactly two tabs are required, so a raw tab inside a key or value makes the line
        // invalid.
        if (tab2 == std::string_view::npos || line.find('\t', tab2 + 1) != std::string_view::npos) {
            complain("expected kind, key and value separated by tabs");
            continue;
        }
        const std::string_view kind = line.substr(0, tab1);
        auto key = Escape::UnescapeLine(line.substr(tab1 + 1, tab2 - tab1 - 1));
        auto text = Escape::UnescapeLine(line.substr(tab2 + 1));
        if (!key || !text || key->empty()) {
            complain(key && key->empty() ? "empty key" : "bad escape sequence");
            continue;
        }
        if (kind == "s") {
            // When a key appears twice, the last valid line wins, even if its kind differs.
            values[*key] = std::move(*text);
        } else if (kind == "i") {
            if (auto v = ParseInt(*text)) {
                values[*key] = *v;
            } else {
                complain("not an integer");
            }
        } else if (kind == "f") {
            if (auto v = ParseFloat(*text)) {
                values[*key] = *v;
            } else {
                complain("not a number");
            }
        } else {
            complain("unknown kind (expected s, i or f)");
        }
    }
    // Installed in one step after parsing, so a reader never sees a half-loaded set.
    Replace(std::move(values));
}

bool FilePrefs::Save(std::string* error) {
    if (damaged_) {
        std::error_code ec;
        std::string aside = path_ + ".corrupt";
        // Finds a free name, so earlier set-aside copies are not overwritten: ".corrupt", then
        // ".corrupt.2", ".corrupt.3" and so on.
        for (int n = 2; std::filesystem::exists(aside, ec); ++n)
            aside = path_ + ".corrupt." + std::to_string(n);
        // If the move fails, `damaged_` stays set and nothing is written, so the original remains
        // in place and the next Save tries again.
        if (std::filesystem::exists(path_, ec) && std::rename(path_.c_str(), aside.c_str()) != 0) {
            const std::string why = "cannot move the damaged preferences '" + path_ + "' aside to '" + aside +
                                    "': " + std::strerror(errno) + "; not saving over it";
            Log::Error("preferences: " + why);
            if (error)
                *error = why;
            return false;
        }
        Log::Warning("preferences: the damaged file was kept as '" + aside + "'");
        setAside_ = aside;
        // Cleared once the old file is out of the way, so later saves do not set aside the good
        // file written below.
        damaged_ = false;
    }
    // Load skips this line because it starts with '#'.
    std::string out = "# starfold preferences: kind<TAB>key<TAB>value\n";
    // The map is sorted by key, so equal contents give the same file text. Working on a copy keeps
    // the mutex free during the disk write.
    for (const auto& [key, value] : Snapshot()) {
        if (const auto* s = std::get_if<std::string>(&value)) {
            out += "s\t" + EscapeField(key) + "\t" + EscapeField(*s) + "\n";
        } else if (const auto* i = std::get_if<int>(&value)) {
            out += "i\t" + EscapeField(key) + "\t" + std::to_string(*i) + "\n";
        } else {
            char buf[32];
            // Nine significant digits bring back the same float when read: 0.1f is written as
            // 0.100000001.
            std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(std::get<float>(value)));
            out += "f\t" + EscapeField(key) + "\t" + buf + "\n";
        }
    }
    std::string why;
    if (!WriteFileAtomic(path_, out, &why)) {
        Log::Error("preferences: " + why);
        if (error)
            *error = why;
        return false;
    }
    return true;
}

Prefs& Preferences() {
    // One shared fallback, so callers get a usable store before anything is installed.
    static MemoryPrefs fallback;
    return g_installed ? *g_installed : fallback;
}

void SetPreferences(Prefs* prefs) {
    // Passing null returns callers to the fallback.
    g_installed = prefs;
}

}  // namespace engine
