/*
 * Forwards pause and volume to the AudioSystem; without one, reading gives "not paused" and full
 * volume.
 */
#include "runtime/engine/audio/AudioListener.h"

#include "runtime/engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

HF_REGISTER_COMPONENT(engine::AudioListener)

namespace engine {

bool AudioListener::pause() {
    const AudioSystem* audio = AudioSystem::Find();
    return audio != nullptr && audio->listenerPaused();
}

void AudioListener::set_pause(bool paused) {
    AudioSystem::Get().set_listenerPaused(paused);
}

float AudioListener::volume() {
    const AudioSystem* audio = AudioSystem::Find();
    return audio != nullptr ? audio->listenerVolume() : 1.0f;
}

void AudioListener::set_volume(float volume) {
    // NaN is tested first because std::clamp would pass it through, and is stored as silence.
    AudioSystem::Get().set_listenerVolume(std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f));
}

} // namespace engine
