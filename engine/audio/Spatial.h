#pragma once
// Where a sound is heard from: its stereo pan, how much of it the distance leaves and how far
// round behind the listener it is, worked out from the listener's pose and the sound's world
// position.
#include "engine/scene/Math.h"

namespace engine::audio {

struct Spatial {
    float pan = 0;   // -1 fully left, 0 centre, 1 fully right
    float gain = 1;  // 0 silent to 1 full, the distance's attenuation
    // 0 ahead of the listener or level with it, rising to 1 straight behind (the cosine of the
    // angle to the listener's back); a device may play such a sound a little quieter and duller.
    float behind = 0;
    friend bool operator==(const Spatial&, const Spatial&) = default;
};

struct Listener {
    Vector3 position;
    Quaternion rotation = Quaternion::Identity();
};

// Full volume up to this distance from the listener, then falling as near / distance.
inline constexpr float kNearDistance = 30.0f;
// Silent from this distance on.
inline constexpr float kFarDistance = 600.0f;

// The pan is the sine of the sound's bearing to the listener's right (a sound straight ahead
// or behind is centred); the gain falls off with the distance as described above; `behind`
// is as described in Spatial.
Spatial Locate(const Listener& listener, const Vector3& source);

}  // namespace engine::audio
