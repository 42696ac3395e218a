#pragma once
#include <functional>
#include <string>

#include "core/Singleton.h"

// What is shared.
enum class ShareType { IMG = 0, Screenshot = 1, ScreemShare = 2, StarChildShare = 3 };

// Sharing on the desktop: a share is saved into a folder (by default "shares" in the data
// folder) as a text file and, when a window can capture itself, a screenshot of the next
// drawn frame; the share of a picture (an image or a star child) saves the picture itself
// too. OnShared tells the player where it went, or why it failed.
class ShareCtrl : public T_SingleTonBase<ShareCtrl> {
public:
    // (success, error) of a capture.
    using CaptureDone = std::function<void(bool, const std::string&)>;
    // Writes the next drawn frame as a PNG file at the path and reports on the main thread.
    using ScreenCapture = std::function<void(const std::string& pngPath, CaptureDone done)>;

    // Writes the picture at a UI package address as a PNG file; false with `error` when it cannot.
    using PictureWriter = std::function<bool(const std::string& address, const std::string& pngPath, std::string* error)>;

    // The window's capture, process-wide; unset without a window.
    static void SetScreenCapture(ScreenCapture capture);
    // The window's picture writer, process-wide; unset without a window.
    static void SetPictureWriter(PictureWriter writer);

    // Saves the share. `success` runs once every file is written, `cancel` when something
    // could not be (the folder, the text, the picture, the screenshot); either may be empty.
    void Do_Share(std::function<void()> success, std::function<void()> cancel, ShareType type);

    // The folder shares go to; empty: "shares" in the data folder.
    std::string folder;
    // The text saved with the share.
    std::string share_text = "Starfold";
    // The picture a share of an image or a star child names (a UI package address): saved
    // beside the screenshot, and named in the text.
    std::string img_path;
    // Told the outcome: the files saved (paths), or what went wrong.
    std::function<void(bool shared, const std::string& message)> OnShared;

private:
    friend class T_SingleTonBase<ShareCtrl>;
    ShareCtrl() = default;

    void Report(bool shared, const std::string& message, const std::function<void()>& then);
    int count_ = 0;
};
