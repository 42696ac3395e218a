/*
 * Owns the one device that sound goes through. It is created on first use as a silent recording
 * device, and InstallDevice replaces null with another such device, so Device has one to return.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/RecordingDevice.h"

namespace engine::audio {
namespace {

std::unique_ptr<AudioDevice>& Current() {
    static std::unique_ptr<AudioDevice> device = std::make_unique<RecordingDevice>(false);
    return device;
}

}  // namespace

AudioDevice& Device() {
    return *Current();
}

std::unique_ptr<AudioDevice> InstallDevice(std::unique_ptr<AudioDevice> device) {
    if (!device)
        device = std::make_unique<RecordingDevice>(false);
    // After the swap `device` holds the previous one, so a reference taken earlier from Device()
    // lives only as long as the caller keeps the result.
    std::swap(device, Current());
    return device;
}

}  // namespace engine::audio
