/*
 * Loads mixers from JSON, hands out their groups and keeps their parameter values. LoadMixer is
 * registered as a factory by a static object and refuses a file at its first bad entry, so no
 * partly filled mixer is made. A mixer holds two maps with the same keys, the file's values and
 * the current ones. Its groups are made when first asked for and are held by reference only.
 */
#include "runtime/engine/audio/AudioMixer.h"

#include "runtime/engine/audio/AudioMixerGroup.h"
#include "runtime/engine/audio/AudioSystem.h"
#include "runtime/engine/resources/Resources.h"

#include <cmath>

namespace engine {

// Members are initialised in the order the class declares them: defaults_ copies the parameters
// before values_ moves them away. Swapping the declarations would leave defaults_ empty.
AudioMixer::AudioMixer(std::vector<std::string> groupPaths,
                       std::map<std::string, float, std::less<>> exposedParameters)
    : groupPaths_(std::move(groupPaths)), defaults_(exposedParameters),
      values_(std::move(exposedParameters)) {}

// Does nothing while there is one live group per path. If the count differs or a group is gone,
// all are made anew, so groups_ keeps the order of groupPaths_.
void AudioMixer::MakeGroups() {
    if (groups_.size() == groupPaths_.size()) {
        bool alive = true;
        for (const auto& g : groups_) {
            alive = alive && g.IsAlive();
        }
        if (alive) {
            return;
        }
    }
    groups_.clear();
    AudioSystem& audio = AudioSystem::Get();
    for (const std::string& path : groupPaths_) {
        groups_.emplace_back(audio.Own(std::make_unique<AudioMixerGroup>(path, this)));
    }
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) {
    MakeGroups();
    std::vector<AudioMixerGroup*> out;
    for (const auto& g : groups_) {
        // A plain substring test: "Music" finds "Master/Music", and "Master" finds that one as
        // well as the master itself.
        if (AudioMixerGroup* group = g.get();
            group != nullptr && group->path().find(subPath) != std::string::npos) {
            out.push_back(group);
        }
    }
    return out;
}

AudioMixerGroup* AudioMixer::outputAudioMixerGroup() {
    MakeGroups();
    return groups_.empty() ? nullptr : groups_.front().get();
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    auto it = values_.find(name);
    // NaN is refused and the old value stays; other numbers are stored without a range check.
    if (it == values_.end() || std::isnan(value)) {
        return false;
    }
    it->second = value;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    auto it = values_.find(name);
    if (it == values_.end()) {
        // On a miss the caller's variable keeps what it held.
        return false;
    }
    value = it->second;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    auto it = values_.find(name);
    auto d = defaults_.find(name);
    if (it == values_.end() || d == defaults_.end()) {
        return false;
    }
    it->second = d->second;
    return true;
}

namespace {

std::unique_ptr<AudioMixer> LoadMixer(const std::string& path) {
    auto json = Resources::ReadJsonFile(path, "engine::AudioMixer");
    if (!json) {
        return nullptr;
    }
    const auto groups = json->find("groups");
    if (!json->is_object() || groups == json->end() || !groups->is_array()) {
        Resources::LogBadAsset(path, "engine::AudioMixer", "it needs a \"groups\" list of group paths");
        return nullptr;
    }
    std::vector<std::string> paths;
    for (const auto& g : *groups) {
        if (!g.is_string() || g.get<std::string>().empty()) {
            Resources::LogBadAsset(path, "engine::AudioMixer", "every group must be a non-empty path");
            return nullptr;
        }
        paths.push_back(g.get<std::string>());
    }
    std::map<std::string, float, std::less<>> parameters;
    // The parameters are optional: without the key the mixer has none, and SetFloat returns false
    // for every name.
    if (auto p = json->find("exposedParameters"); p != json->end()) {
        if (!p->is_object()) {
            Resources::LogBadAsset(path, "engine::AudioMixer",
                                   "\"exposedParameters\" must map names to numbers");
            return nullptr;
        }
        for (const auto& [key, value] : p->items()) {
            if (!value.is_number()) {
                Resources::LogBadAsset(path, "engine::AudioMixer",
                                       "parameter \"" + key + "\" is not a number");
                return nullptr;
            }
            parameters[key] = value.get<float>();
        }
    }
    return std::make_unique<AudioMixer>(std::move(paths), std::move(parameters));
}

struct Installer {
    Installer() { Resources::RegisterAssetFactory<AudioMixer>(LoadMixer, {".json"}); }
};
const Installer installer;

} // namespace

} // namespace engine
