#pragma once
// SoundManagerPlayer: the component on the persistent object "SoundManagerPlayer" that plays the
// sound manager's sounds. It keeps, per layer, a pool of clip records, each on an audio source of
// its object routed to the layer's group of the mixer "LMMasterMixer"; an idle record is reused, and
// a sound that is still playing restarts on its own source rather than stacking a second copy.
// Timed sounds (looping until an end time on the game clock) are stopped by its Update. The pool
// only grows. The sound manager finds or creates the player and drives it; the engine owns it.

#include "framework/services/sound/SoundLayer.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/audio/AudioMixer.h"
#include "runtime/engine/audio/AudioSource.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fw {

// One pooled source and what it last played.
class SoundManagerClip {
public:
    // The clip at _audioClipPath from the resources, on the source (none when it is missing).
    void LoadSoundClip();
    void PauseClip();
    void UnPauseClip();
    void MuteClip();
    void UnmuteClip();

    engine::AudioSource* source() const { return _audiSource.get(); }

    std::string _audioClipPath;
    engine::Ref<engine::AudioSource> _audiSource;
    bool _isPaused = false;
    float _playUntil = 0.0f;
};

// What a player fills while it plays; a clone of its template starts with an empty pool of its own.
struct SoundManagerPlayerHeld {
    // An empty record list for every layer.
    static std::map<SoundLayer, std::vector<std::unique_ptr<SoundManagerClip>>> EmptyPool();

    std::map<SoundLayer, std::vector<std::unique_ptr<SoundManagerClip>>> _layers = EmptyPool();
    // Records are never removed from the pool, so these stay valid while the player lives.
    std::map<std::string, SoundManagerClip*> _continuosLooping;
};

class SoundManagerPlayer : public engine::MonoBehaviour, private base::FreshOnCopyFields<SoundManagerPlayerHeld> {
    HF_COMPONENT(SoundManagerPlayer, "fw::SoundManagerPlayer")
public:
    static constexpr const char* kObjectName = "SoundManagerPlayer";
    static constexpr const char* kMixerName = "LMMasterMixer";

    SoundManagerPlayer() = default;
    SoundManagerPlayer(const SoundManagerPlayer&) = default;

    // The first idle, unpaused record of the layer, else a new one (see the class comment).
    SoundManagerClip& FindClipToPlay(SoundLayer layer, const std::string& clipPath);
    const std::vector<std::unique_ptr<SoundManagerClip>>& Records(SoundLayer layer) const;
    std::vector<std::unique_ptr<SoundManagerClip>>& Records(SoundLayer layer);

    // The running timed sound of a path, or null.
    SoundManagerClip* TimedClip(const std::string& clipPath) const;
    void AddTimedClip(const std::string& clipPath, SoundManagerClip& clip);
    std::size_t TimedClipCount() const { return _continuosLooping.size(); }

    engine::AudioMixer* masterMixer() const { return _masterMixer.get(); }

    // Loads the mixer.
    void Awake() override;
    // Ends the timed sounds that are over.
    void Update() override;

private:
    engine::Ref<engine::AudioMixer> _masterMixer;
};

} // namespace fw
