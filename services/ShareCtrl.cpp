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

constexpr const char* kTypeNames[] = {"image", "screenshot", "screen", "star child"};

// "share-YYYYMMDD-HHMMSS-N" of the game's local time.
std::string BaseName(int count) {
    const engine::DateTime now = engine::Time().LocalNow();
    std::string digits;
    for (char c : now.ToText())
        if (c >= '0' && c <= '9')
            digits += c;
    if (digits.size() > 8)
        digits.insert(8, "-");
    return "share-" + digits + "-" + std::to_string(count);
}

}  // namespace

void ShareCtrl::SetScreenCapture(ScreenCapture capture) {
    g_capture = std::move(capture);
}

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
        out.flush();
        if (!out) {
            Report(false, "cannot save the share: " + textFile.string() + " cannot be written", cancel);
            return;
        }
    }
    if (!g_capture) {
        Report(true, textFile.string() + " (no window, so no screenshot)", success);
        return;
    }
    const std::string picture = base.string() + ".png";
    const std::string text = textFile.string();
    g_capture(picture, [picture, text, success = std::move(success), cancel = std::move(cancel)](
                           bool ok, const std::string& error) {
        if (!ShareCtrl::Exists())
            return;
        if (ok)
            ShareCtrl::Instance().Report(true, picture + " + " + text, success);
        else
            ShareCtrl::Instance().Report(
                false, "the screenshot " + picture + " failed (" + error + "); the text is in " + text, cancel);
    });
}
