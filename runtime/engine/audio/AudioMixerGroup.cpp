/*
 * Names each group after the last part of its path and keeps its mixer as a handle, looked up on
 * every call, so no pointer to a destroyed mixer is held.
 */
#include "runtime/engine/audio/AudioMixerGroup.h"

#include "runtime/engine/audio/AudioMixer.h"
#include "runtime/engine/core/ObjectRegistry.h"

namespace engine {

AudioMixerGroup::AudioMixerGroup(std::string path, AudioMixer* mixer) : path_(std::move(path)) {
    // "Master/Music" is named "Music"; "Master" has no slash and is used whole.
    const auto slash = path_.rfind('/');
    set_name(slash == std::string::npos ? path_ : path_.substr(slash + 1));
    if (mixer != nullptr) {
        mixer_ = mixer->handle();
    }
}

AudioMixer* AudioMixerGroup::audioMixer() const {
    ObjectRegistry* registry = ObjectRegistry::Current();
    return registry != nullptr ? dynamic_cast<AudioMixer*>(registry->Resolve(mixer_)) : nullptr;
}

} // namespace engine
