/*
 * Turns save files into checked records at start-up and looks after the files around them.
 * ReadFile fetches the bytes, stops early on a missing or blank file, and passes the rest to
 * Decode, which parses, compares the member lists and then bounds the values. The Read it returns
 * carries what KeepAside needs later: the bytes, or the mark that there are none.
 */
#include "state/SaveLoad.h"

#include <filesystem>

#include "engine/base/Clock.h"
#include "engine/base/FileIO.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "state/PlayerDataJson.h"
#include "state/SaveBounds.h"
#include "state/SaveFiles.h"

namespace SaveLoad {

namespace {

// Both lists must hold an entry, since front() is taken from each; Decode tests that first. Three
// unknown members give the first name and "(nor are 2 more)".
std::string ChangedMembers(const SaveMembers& members) {
    std::string text = "member \"" + members.unknown.front() + "\" is not a member of the save";
    if (members.unknown.size() > 1)
        text += " (nor are " + std::to_string(members.unknown.size() - 1) + " more)";
    text += " and \"" + members.missing.front() + "\" is missing";
    if (members.missing.size() > 1)
        text += " (and " + std::to_string(members.missing.size() - 1) + " more)";
    return text + ": the file was changed and cannot be trusted";
}

}  // namespace

std::shared_ptr<PlayerData> Decode(std::string_view text, const std::string& source,
                                   std::vector<std::string>& corrections) {
    auto record = std::make_shared<PlayerData>();
    SaveMembers members;
    try {
        DecodePlayerData(text, *record, members);
    } catch (const savejson::FormatError& e) {
        throw SaveFileError(source + ": " + e.what());
    }
    // One list alone is accepted: unknown members are skipped and missing ones keep their
    // defaults. Both together suggest a renamed member.
    if (!members.unknown.empty() && !members.missing.empty())
        throw SaveFileError(source + ": " + ChangedMembers(members));
    corrections = BoundRecord(*record);
    return record;
}

Read ReadFile(const std::string& path) {
    Read read;
    std::optional<std::string> text;
    try {
        text = SaveFiles::Read(path);
    } catch (const SaveFileError& e) {
        // No bytes exist to copy in this case, so `unreadable` tells KeepAside to move the file
        // itself.
        read.failed = read.unreadable = true;
        read.error = e.what();
        return read;
    }
    if (!text)
        return read;
    read.text = std::move(*text);
    if (SaveFiles::IsBlank(read.text))
        return read;
    std::vector<std::string> corrections;
    try {
        read.record = Decode(read.text, path, corrections);
    } catch (const SaveFileError& e) {
        read.failed = true;
        read.error = e.what();
        return read;
    }
    for (const std::string& line : corrections) engine::Log::Warning(path + ": " + line);
    return read;
}

std::optional<std::string> KeepAside(const std::string& path, const Read& read, std::string& error) {
    const engine::DateTime now = engine::Time().LocalNow();
    const std::string stamp = engine::Format("{0:D4}{1:D2}{2:D2}-{3:D2}{4:D2}{5:D2}", now.Year(), now.Month(),
                                             now.Day(), now.Hour(), now.Minute(), now.Second());
    std::string aside = path + ".damaged-" + stamp;
    std::error_code ec;
    // exists() follows links and reports a dangling one as absent, hence the second test. A taken
    // name gets -2, then -3 and so on, so an earlier kept file is not overwritten.
    for (int n = 2; std::filesystem::exists(aside, ec) || std::filesystem::is_symlink(aside, ec); ++n)
        aside = path + ".damaged-" + stamp + "-" + std::to_string(n);
    if (read.unreadable) {
        std::filesystem::rename(path, aside, ec);
        if (ec) {
            error = "cannot move " + path + " to " + aside + ": " + ec.message();
            return std::nullopt;
        }
        return aside;
    }
    // Writes a copy from memory and leaves the file at `path` where it is.
    if (!engine::WriteFileAtomic(aside, read.text, &error))
        return std::nullopt;
    return aside;
}

int RemoveStaleTemporaries(const std::string& path) {
    const std::filesystem::path target(path);
    // A bare file name has no parent path, so the current folder is searched.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const std::string prefix = std::filesystem::path(engine::TemporaryPrefixOf(path)).filename().string();
    // A younger temporary file may belong to a write that is still running.
    const auto cutoff = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1);
    int removed = 0;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0)
            continue;
        std::error_code entryError;
        // The order matters: last_write_time returns the smallest time on failure, which would
        // pass as old, so entryError has to be tested after it.
        if (!it->is_regular_file(entryError) || it->last_write_time(entryError) > cutoff || entryError)
            continue;
        if (std::filesystem::remove(it->path(), entryError))
            ++removed;
        else
            engine::Log::Warning("cannot remove the temporary file " + it->path().string() + ": " +
                                 entryError.message());
    }
    return removed;
}

}  // namespace SaveLoad
