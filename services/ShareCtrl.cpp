/*
 * Saves one share as a set of files that have a common base name, then tells the outcome through a
 * single reporting path. The text file is written first, then the picture if the share type
 * carries one, and last a screenshot is requested, so a later failure can still name what was
 * already saved. The screenshot finishes in a callback, which means the outcome may arrive after
 * the call that started the share has returned. The capture and picture hooks are process-wide and
 * may be left empty.
 */
#include "services/ShareCtrl.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/base/Clock.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace {

ShareCtrl::ScreenCapture g_capture;
ShareCtrl::PictureWriter g_picture;

constexpr const char* kTypeNames[] = {"image", "screenshot", "screen", "star child"};

// "share-YYYYMMDD-HHMMSS-N" of the game's local time.
std::string BaseName(int count) {
    // Only the digits of the time text are kept: 14 digits become 8, a dash and 6. The count keeps
    // two shares made within the same second from overwriting each other.
    const engine::DateTime now = engine::Time().LocalNow();
    std::string digits;
    for (char c : now.ToText())
        if (c >= '0' && c <= '9')
            digits += c;
    if (digits.size() > 8)
        digits.insert(8, "-");
    return "share-" + digits + "-" + std::to_string(count);
}

bool SharesPicture(ShareType type) {
    return type == ShareType::IMG || type == ShareType::StarChildShare;
}

}  // namespace

void ShareCtrl::SetScreenCapture(ScreenCapture capture) {
    g_capture = std::move(capture);
}

void ShareCtrl::SetPictureWriter(PictureWriter writer) {
    g_picture = std::move(writer);
}

// Runs OnShared first and the caller's continuation second; either may be empty.
void ShareCtrl::Report(bool shared, const std::string& message, const std::function<void()>& then) {
    if (shared)
        engine::Log::Info("share saved: " + message);
    else
        engine::Log::Warning("share: " + message);
    if (OnShared)
        OnShared(shared, message);
    if (then)
        then();
}

void ShareCtrl::Do_Share(std::function<void()> success, std::function<void()> cancel, ShareType type) {
    const fs::path dir = folder.empty() ? fs::path(engine::AppFolders().PersistentDataPath()) / "shares" : fs::path(folder);
    // With an error code passed in, the filesystem calls report failure here instead of throwing.
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir, ec)) {
        Report(false, "cannot save the share: the folder " + dir.string() + " cannot be made (" +
                          (ec ? ec.message() : std::string("a file of that name is in the way")) + ")",
               cancel);
        return;
    }
    const fs::path base = dir / BaseName(++count_);
    const fs::path textFile = fs::path(base.string() + ".txt");
    {
        std::ofstream out(textFile);
        out << share_text << "\n";
        const auto index = static_cast<std::size_t>(type);
        if (index < std::size(kTypeNames))
            out << "(" << kTypeNames[index] << (img_path.empty() ? "" : ": " + img_path) << ")\n";
        // Flushing brings buffered write errors into the stream state, so the one check below
        // covers opening, writing and flushing.
        out.flush();
        if (!out) {
            Report(false, "cannot save the share: " + textFile.string() + " cannot be written", cancel);
            return;
        }
    }
    std::string saved = textFile.string();
    // Without a picture writer or an address the picture is left out and the share can still
    // succeed.
    if (SharesPicture(type) && !img_path.empty() && g_picture) {
        const std::string picture = base.string() + "-picture.png";
        std::string error;
        if (!g_picture(img_path, picture, &error)) {
            Report(false, "the picture " + img_path + " could not be saved as " + picture + " (" + error +
                              "); the text is in " + saved,
                   cancel);
            return;
        }
        saved = picture + " + " + saved;
    }
    if (!g_capture) {
        Report(true, saved + " (no window, so no screenshot)", success);
        return;
    }
    const std::string screenshot = base.string() + ".png";
    // The callback holds copies of the paths and continuations because the locals here may be gone
    // when it runs.
    g_capture(screenshot, [screenshot, saved, success = std::move(success), cancel = std::move(cancel)](
                              bool ok, const std::string& error) {
        // If the singleton no longer exists by then, neither continuation is called.
        if (!ShareCtrl::Exists())
            return;
        if (ok)
            ShareCtrl::Instance().Report(true, screenshot + " + " + saved, success);
        else
            ShareCtrl::Instance().Report(
                false, "the screenshot " + screenshot + " failed (" + error + "); saved: " + saved, cancel);
    });
}
