#pragma once
// SoundManager: plays the game's short sounds and music by clip name on two layers (Main for
// effects and interface sounds, Music), each with a mute and a pause. Callers pass a sound list
// (SoundMapping) and one name of it plays, from "Sounds/", on the pooled sources of the persistent
// SoundManagerPlayer.
//
// A layer is silent while the player has muted it or while any caller holds a temporary mute on
// it. The player's own mute (the sound and music switches) is the stored preference
// "soundMute/<layer>" and only MuteSoundLayer/UnMuteSoundLayer and the *AllLayers pair change it;
// temporary mutes (an advertisement asking for quiet, the studio's per-caller mutes and its global
// sound switch) are named holds kept in memory, so lifting them never clears the player's choice.
// Pauses are for the process only.
//
// A plain object bound as a cross-context singleton by the main context; Init runs once after
// injection. The layer state and the player are shared by every instance of the running engine.
// Main thread only.

#include "framework/services/sound/SoundLayer.h"
#include "framework/services/sound/SoundMapping.h"
#include "framework/services/sound/SoundSignals.h"
#include "runtime/inject/Injectable.h"

#include <memory>
#include <string>

namespace fw {

class SoundManagerPlayer;

class SoundManager {
    HF_INJECTABLE(SoundManager);

public:
    static constexpr const char* kMutePrefPrefix = "soundMute/";

    HF_INJECT(std::shared_ptr<SoundManagerReadySignal>, soundManagerReadySignal);

    virtual ~SoundManager() = default;

    // Reads the stored mutes, finds or creates the player, then dispatches the ready signal.
    void Init();
    HF_POST_CONSTRUCT(Init);

    void PlaySound(const SoundList& soundList, SoundLayer layer, bool isLooping = false);
    // Loops one sound of the list for timeToPlay seconds of game time; a running one is extended.
    void PlayTimedSound(const SoundList& type, SoundLayer layer, float timeToPlay);
    void StopSound(const SoundList& soundList, SoundLayer layer);
    // clipName is a full resource path ("Sounds/" + name).
    bool IsClipPlaying(const std::string& clipName, SoundLayer layer);

    void StopSoundLayer(SoundLayer layer);
    void StartSoundLayer(SoundLayer layer);

    // The player's own mute: stored at once under "soundMute/<layer>".
    void MuteSoundLayer(SoundLayer layer);
    void UnMuteSoundLayer(SoundLayer layer);
    void MuteAllLayers();
    // The flag has no effect.
    void UnMuteAllLayers(bool alsoPlayTheSoundsOnLayer = false);
    // True while the layer is silent, by the player's mute or by any temporary one.
    bool IsLayerMuted(SoundLayer layer);
    // The player's own (stored) mute only.
    bool IsLayerMuteStored(SoundLayer layer);

    // Temporary mutes held by name; nothing is stored. Holding twice is one hold; a layer sounds
    // again when its last holder lets go and the player has not muted it.
    void MuteSoundLayerFor(const std::string& caller, SoundLayer layer);
    void UnMuteSoundLayerFor(const std::string& caller, SoundLayer layer);
    bool IsLayerMutedBy(const std::string& caller, SoundLayer layer);

    void PauseSoundLayer(SoundLayer layer);
    void UnPauseSoundLayer(SoundLayer layer);
    void PauseAllLayers();
    void UnPauseAllLayers();
    bool IsLayerPaused(SoundLayer layer);

    // The running engine's player (null before Init or once its object is gone).
    static SoundManagerPlayer* Player();

private:
    static std::string Tag();
    // Sets every source of the layer to the layer's effective mute.
    void ApplyMute(SoundLayer layer);
    void StoreMute(SoundLayer layer, bool muted);
};

} // namespace fw
