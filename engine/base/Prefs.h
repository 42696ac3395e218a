#pragma once
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Persistent key-value preferences. A key holds one string, int or float; reading
// it as another kind gives the fallback. Changes are kept in memory until Save.
class Prefs {
public:
    virtual ~Prefs() = default;

    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    void SetString(const std::string& key, std::string value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Makes the changes persistent; false (with `error`) when that failed.
    virtual bool Save(std::string* error = nullptr) = 0;

protected:
    using Value = std::variant<std::string, int, float>;
    std::map<std::string, Value> Snapshot() const;
    void Replace(std::map<std::string, Value> values);

private:
    mutable std::mutex mutex_;
    std::map<std::string, Value> values_;
};

// Preferences that live as long as the object (tests, tools).
class MemoryPrefs final : public Prefs {
public:
    bool Save(std::string*) override { return true; }
};

// Preferences kept in a text file, one "kind<TAB>key<TAB>value" line each (kind s, i
// or f; tabs, newlines and backslashes escaped). Saving replaces the file atomically.
// A damaged line is reported with the file and line number and skipped; the damaged
// file is then moved aside (to "<file>.corrupt", or ".corrupt.2" and so on) before the
// first save writes a new one, so nothing that was in it is lost.
class FilePrefs final : public Prefs {
public:
    explicit FilePrefs(std::string path);
    bool Save(std::string* error = nullptr) override;
    const std::string& Path() const { return path_; }
    // Where the damaged file was moved, once that happened.
    const std::string& SetAsidePath() const { return setAside_; }

private:
    void Load();

    std::string path_;
    bool damaged_ = false;
    std::string setAside_;
};

// The game's preferences: in-memory until the application installs a file.
Prefs& Preferences();
// Installs `prefs` (not owned); nullptr restores the in-memory default.
void SetPreferences(Prefs* prefs);

}  // namespace engine
