#pragma once
// A sound of the resources folder. A headless build plays nothing, so a clip is its description: a
// small JSON file at the clip's path ({"length": seconds, optionally "frequency" and "channels"}).
// An engine object owned by the object registry; Resources creates it on first load.

#include "runtime/engine/core/Object.h"

namespace engine {

class AudioClip : public Object {
public:
    AudioClip() = default;
    AudioClip(float length, int frequency, int channels)
        : length_(length), frequency_(frequency), channels_(channels) {}

    // Seconds.
    float length() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Sample frames (length times frequency).
    int samples() const { return static_cast<int>(length_ * static_cast<float>(frequency_)); }
    std::string GetTypeName() const override { return "engine::AudioClip"; }

private:
    float length_ = 0.0f;
    int frequency_ = 44100;
    int channels_ = 2;
};

} // namespace engine
