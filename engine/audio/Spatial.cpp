/*
 * Works out how a sound is heard by projecting its offset from the listener onto the listener's
 * rotated right and forward axes.
 */
#include "engine/audio/Spatial.h"

#include <algorithm>

namespace engine::audio {

Spatial Locate(const Listener& listener, const Vector3& source) {
    const Vector3 offset = source - listener.position;
    const float distance = offset.Magnitude();
    Spatial out;
    // A sound at the listener's own position has no direction; the default result, centred and at
    // full gain, avoids dividing by zero.
    if (distance <= 1e-4f)
        return out;
    const Vector3 right = listener.rotation * Vector3::Right();
    out.pan = std::clamp(Dot(offset, right) / distance, -1.0f, 1.0f);
    const Vector3 forward = listener.rotation * Vector3::Forward();
    out.behind = std::clamp(-Dot(offset, forward) / distance, 0.0f, 1.0f);
    // At 60 the gain is 30 / 60 = 0.5; just short of 600 it is about 0.05 and then drops to 0.
    if (distance >= kFarDistance)
        out.gain = 0;
    else if (distance > kNearDistance)
        out.gain = kNearDistance / distance;
    return out;
}

}  // namespace engine::audio
