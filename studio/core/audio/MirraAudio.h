#pragma once
// MirraAudio: the studio's audio facade. Scenes play and stop background music (Music layer) and
// effects (Main layer) through the framework's SoundManager, play sounds on the audio source of a
// scene object (the targets), pause everything while the pause popup is open, and mute layers on
// behalf of several independent callers ("Game" for the player's settings in the game record,
// "LMK" while the publisher SDK asks for quiet).
//
// Mutes: a layer is silent while any caller mutes it, while the global switch IsOn or the layer's
// own switch is off, or while the player muted it in the sound manager. The facade's mutes are
// temporary holds in the sound manager (one per caller, one for the switches), never the stored
// "soundMute/" preferences, so they can neither overwrite nor clear the player's own choice, and
// lifting one never makes a layer heard that another still mutes.
//
// Targets are held by Ref: an object destroyed elsewhere drops out of the set instead of
// lingering. One instance per engine world (a GeneralSingleton); the sound manager and the audio
// table come from the resolvers installed with SetServiceResolvers and are asked again on each use
// while missing (until then every call that needs them does nothing). Main thread only.

#include "framework/services/sound/SoundLayer.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/audio/IMirraAudioData.h"
#include "studio/core/singleton/GeneralSingleton.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace fw {
class SoundManager;
}

namespace studio {

class MirraAudio : public GeneralDefaultSingleton<MirraAudio> {
public:
    static constexpr const char* MUTE_CALLER_GAME = "Game";
    static constexpr const char* MUTE_CALLER_LMK = "LMK";
    // The hold the global and per-layer switches take in the sound manager.
    static constexpr const char* kSwitchHolder = "MirraAudio.Switch";

    using ManagerResolver = std::function<std::shared_ptr<fw::SoundManager>()>;
    using DataResolver = std::function<std::shared_ptr<IMirraAudioData>()>;

    MirraAudio();

    // How the facade finds its services (the studio root's injection lookup at start-up).
    static void SetServiceResolvers(ManagerResolver manager, DataResolver data);

    static bool IsOn();
    static void set_IsOn(bool on);
    void SetLayerEnable(fw::SoundLayer layer, bool isOn);
    bool GetLayerEnable(fw::SoundLayer layer) const;

    static void PlayBgMusic(const std::string& clipName);
    static void PlayBgMusicById(int audioId) { PlayBgMusic(AudioName(audioId)); }
    static void StopBgMusic();
    static void PauseBgMusic(bool pause);

    static void PlaySound(const std::string& clipName, bool loop = false);
    static void PlaySoundById(int audioId, bool loop = false) { PlaySound(AudioName(audioId), loop); }
    // Without a name: the whole Main layer.
    static void StopSound();
    static void StopSound(const std::string& clipName);
    static void StopSoundById(int audioId) { StopSound(AudioName(audioId)); }
    static void PauseSound(bool pause);

    static void StopAll();
    static void PauseAll(bool pause);

    // The game's audio ids are its own enumeration.
    template <class E>
    requires std::is_enum_v<E>
    static void PlayBgMusic(E id) { PlayBgMusicById(static_cast<int>(id)); }
    template <class E>
    requires std::is_enum_v<E>
    static void PlaySound(E id, bool loop = false) { PlaySoundById(static_cast<int>(id), loop); }
    template <class E>
    requires std::is_enum_v<E>
    static void StopSound(E id) { StopSoundById(static_cast<int>(id)); }
    template <class E>
    requires std::is_enum_v<E>
    static void PlayOnTarget(engine::GameObject* target, E id, bool loop = false) {
        PlayOnTarget(target, AudioName(static_cast<int>(id)), loop);
    }

    static void PlayOnTarget(engine::GameObject* target, const std::string& clipName, bool loop = false);
    static void PlayBGOnTarget(engine::GameObject* target, const std::string& clipName, bool loop = false);
    static void StopOnTarget(engine::GameObject* target);
    static void StopBGOnTarget(engine::GameObject* target);
    static void PauseOnTarget(engine::GameObject* target, bool pause);
    static void StopOnAllTargets();
    static void PauseOnAllTargets(bool pause);
    static void MuteOnAllTargets(bool mute);
    static void PlayTargetSound(engine::GameObject* target, bool loop = false);
    static void StopTargetSound(engine::GameObject* target);
    // The live targets (destroyed ones are dropped first).
    static std::vector<engine::GameObject*> Targets();

    static void MuteSoundLayer(const std::string& caller, fw::SoundLayer layer);
    static void UnMuteSoundLayer(const std::string& caller, fw::SoundLayer layer);
    static void MuteAllSoundLayers(const std::string& caller);
    static void UnMuteAllSoundLayers(const std::string& caller);
    static void RefreshAllMuteSoundLayers(const std::string& caller,
                                          const std::function<bool(fw::SoundLayer)>& muteFunc);
    // Whether the caller currently mutes the layer.
    static bool IsMutedBy(const std::string& caller, fw::SoundLayer layer);

    // The resolved services, or null while they cannot be had.
    std::shared_ptr<fw::SoundManager> Manager();
    std::shared_ptr<IMirraAudioData> Data();

private:
    static std::string AudioName(int audioId);
    static bool LayerMuted(fw::SoundLayer layer);
    static void PlayOn(engine::GameObject* target, const std::string& clipName, bool loop,
                       fw::SoundLayer layer);
    static void StopOn(engine::GameObject* target, fw::SoundLayer layer);
    // Takes or releases the switches' hold on the layer.
    void ApplySwitch(fw::SoundLayer layer);
    void AddTarget(engine::GameObject* target);
    void RemoveTarget(engine::GameObject* target);
    void PruneTargets();

    ManagerResolver resolveManager_;
    DataResolver resolveData_;
    std::shared_ptr<fw::SoundManager> m_Manager;
    std::shared_ptr<IMirraAudioData> m_Data;
    bool m_IsOn = false;
    // The switches were set at least once (until then they hold no mute).
    bool switchesSet_ = false;
    std::map<fw::SoundLayer, bool> m_LayerSwitchDict;
    std::vector<engine::Ref<engine::GameObject>> m_TargetSet;
    std::map<fw::SoundLayer, std::set<std::string>> _layerMuteCallers;
};

} // namespace studio
