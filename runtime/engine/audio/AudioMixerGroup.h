#pragma once
// AudioMixerGroup: one bus of an AudioMixer ("Master/Music"); sources route their output to it.
// Made by its mixer on first use and owned by the engine's AudioSystem.

#include "runtime/engine/core/Object.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace engine {

class AudioMixer;

class AudioMixerGroup : public Object {
public:
    AudioMixerGroup() = default;
    AudioMixerGroup(std::string path, AudioMixer* mixer);

    std::string GetTypeName() const override { return "engine::AudioMixerGroup"; }

    // The mixer the group belongs to; null once the mixer is gone.
    AudioMixer* audioMixer() const;
    // Names from the master down, "/"-separated.
    const std::string& path() const { return path_; }

private:
    std::string path_;
    ObjectHandle mixer_;
};

} // namespace engine
