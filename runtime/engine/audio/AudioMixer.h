#pragma once
// AudioMixer: a tree of groups (buses) and exposed parameters ("MusicVolume" in decibels) that the
// game sets. Silent: it holds the values. Loaded by Resources from a .json file:
//     {"groups": ["Master", "Master/Music", "Master/SFX"],
//      "exposedParameters": {"MusicVolume": 0, "SFXVolume": 0}}
// The first group is the master. Resources owns loaded mixers; the groups are made on first use
// and owned by the engine's AudioSystem.

#include "runtime/engine/core/Object.h"
#include "runtime/engine/core/Ref.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixerGroup;

class AudioMixer : public Object {
public:
    AudioMixer() = default;
    AudioMixer(std::vector<std::string> groupPaths,
               std::map<std::string, float, std::less<>> exposedParameters);

    std::string GetTypeName() const override { return "engine::AudioMixer"; }

    // Groups whose path contains subPath (all for an empty one), in the order the file lists them.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath);
    // The master group, or null for a mixer without groups.
    AudioMixerGroup* outputAudioMixerGroup();

    // Only exposed parameters can be set or read; others give false.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    // Back to the value the file gave.
    bool ClearFloat(std::string_view name);

    const std::vector<std::string>& groupPaths() const { return groupPaths_; }

private:
    void MakeGroups();

    std::vector<std::string> groupPaths_;
    std::vector<Ref<AudioMixerGroup>> groups_;
    std::map<std::string, float, std::less<>> defaults_;
    std::map<std::string, float, std::less<>> values_;
};

} // namespace engine
