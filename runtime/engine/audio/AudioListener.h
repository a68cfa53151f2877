#pragma once
// AudioListener: the ears of the scene, usually on the main camera. Its static pause and volume
// act on every source (see AudioSource) through the current engine's AudioSystem. Owned like every
// component by the registry.

#include "runtime/engine/core/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
    HF_COMPONENT(AudioListener, "engine::AudioListener")
public:
    AudioListener() = default;
    AudioListener(const AudioListener&) = default;

    static bool pause();
    static void set_pause(bool paused);
    // Clamped to 0..1.
    static float volume();
    static void set_volume(float volume);
};

} // namespace engine
