/*
 * Turns sound lists into clip paths, plays them on pooled records of the player and keeps the mute
 * and pause flags of the layers. The flags live in one shared state, not in the manager object, so
 * they outlast a missing player and also govern sounds started later. Mute changes write the state
 * first and then push the combined result to the sources through ApplyMute. Init has to run before
 * sounds can play, since it sets the player; until then the play, stop and query calls find none
 * and return early.
 */
#include "framework/services/sound/SoundManager.h"

#include "framework/core/logging/CoreLogger.h"
#include "framework/services/sound/SoundManagerPlayer.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/time/Time.h"

#include <map>
#include <set>

namespace fw {

namespace {

// The class-level state of the original, kept per engine so a new engine starts clean.
struct SoundManagerState {
    engine::Ref<SoundManagerPlayer> player;
    std::map<SoundLayer, bool> channelMute;
    std::map<SoundLayer, bool> channelPaused;
    // The callers holding each layer. An emptied set stays in the map, so a hold is tested by the
    // set's content and not by the key's presence.
    std::map<SoundLayer, std::set<std::string>> temporaryMutes;
};

SoundManagerState& State() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<SoundManagerState>();
    }
    // Without a running engine the state is one static object, so flags set by one call are still
    // there for the next.
    static SoundManagerState fallback;
    return fallback;
}

// The key names a saved preference: a changed prefix or layer name would make Init miss the stored
// choice and fall back to unmuted.
std::string MuteKey(SoundLayer layer) {
    return std::string(SoundManager::kMutePrefPrefix) + ToString(layer);
}

} // namespace

std::string SoundManager::Tag() {
    return StringLoggingExtensions::Colored("SoundManager", Colors::cyan);
}

SoundManagerPlayer* SoundManager::Player() {
    return State().player.get();
}

void SoundManager::Init() {
    // Only the stored mutes and the pauses are reset. Temporary holds survive a second Init and
    // are applied again by the ApplyMute loop below.
    SoundManagerState& s = State();
    s.channelMute.clear();
    s.channelPaused.clear();
    for (SoundLayer layer : kSoundLayers) {
        // An absent key reads as 0, so a layer starts unmuted; only the value 1 counts as muted.
        s.channelMute[layer] = engine::PlayerPrefs::GetInt(MuteKey(layer), 0) == 1;
        s.channelPaused[layer] = false;
    }
    SoundManagerPlayer* player = nullptr;
    // An object that already exists is reused, so a second Init does not build a second player
    // with its own pool.
    if (engine::GameObject* go = engine::GameObject::Find(SoundManagerPlayer::kObjectName)) {
        player = go->GetComponent<SoundManagerPlayer>();
        if (player == nullptr) {
            player = go->AddComponent<SoundManagerPlayer>();
        }
    } else if (engine::Engine::Current() != nullptr) {
        auto* created = engine::GameObject::Create(SoundManagerPlayer::kObjectName);
        player = created->AddComponent<SoundManagerPlayer>();
        engine::Object::DontDestroyOnLoad(created);
    }
    s.player = engine::Ref<SoundManagerPlayer>(player);
    for (SoundLayer layer : kSoundLayers) {
        ApplyMute(layer);
    }
    // Dispatched last, so listeners can play sounds at once: the flags are loaded and the player
    // is set.
    if (soundManagerReadySignal) {
        soundManagerReadySignal->Dispatch();
    }
}

void SoundManager::PlaySound(const SoundList& soundList, SoundLayer layer, bool isLooping) {
    // An empty list yields no path and the call does nothing. Otherwise one name is drawn here,
    // and the same path serves for finding the record and for loading.
    const auto path = SoundMapping::GetSoundClipPathForEventType(soundList);
    SoundManagerPlayer* player = Player();
    if (!path || player == nullptr) {
        return;
    }
    SoundManagerClip& clip = player->FindClipToPlay(layer, *path);
    clip._audioClipPath = *path;
    clip.LoadSoundClip();
    engine::AudioSource* source = clip.source();
    if (source == nullptr) {
        return;
    }
    source->set_loop(isLooping);
    source->Play();
    // A muted layer still plays its sound, only silently, so a looping track is heard as soon as
    // the mute is lifted.
    source->set_mute(IsLayerMuted(layer));
    // On a paused layer the sound is started and paused at once. That marks the record as paused,
    // which is how UnPauseSoundLayer knows to resume it.
    if (IsLayerPaused(layer)) {
        clip.PauseClip();
    }
}

void SoundManager::PlayTimedSound(const SoundList& type, SoundLayer layer, float timeToPlay) {
    const auto path = SoundMapping::GetSoundClipPathForEventType(type);
    SoundManagerPlayer* player = Player();
    if (!path || player == nullptr) {
        return;
    }
    // The end time is replaced, not added to. Started at 10 for 3 seconds a sound ends at 13;
    // asked again at 12 for 3 seconds it ends at 15.
    const float until = engine::Time::time() + timeToPlay;
    // The lookup is by path alone. A list with several names extends a running sound only when the
    // draw gives that sound's path; another name starts a loop of its own.
    SoundManagerClip* clip = player->TimedClip(*path);
    if (clip != nullptr) {
        clip->_playUntil = until;
    } else {
        clip = &player->FindClipToPlay(layer, *path);
        clip->_audioClipPath = *path;
        clip->_playUntil = until;
        if (engine::AudioSource* source = clip->source()) {
            source->set_loop(true);
            clip->LoadSoundClip();
            source->Play();
        }
        // From here the player's Update watches the end time and stops the loop.
        player->AddTimedClip(*path, *clip);
    }
    if (engine::AudioSource* source = clip->source()) {
        source->set_mute(IsLayerMuted(layer));
    }
    // A running clip may already be paused with its layer, so only an unpaused one is paused here.
    if (IsLayerPaused(layer) && !clip->_isPaused) {
        clip->PauseClip();
    }
}

void SoundManager::StopSound(const SoundList& soundList, SoundLayer layer) {
    SoundManagerPlayer* player = Player();
    if (player == nullptr) {
        return;
    }
    // Which name was drawn at play time is not remembered by list, so the records of every name in
    // it are stopped. A timed sound stopped this way is dropped by the player's next Update.
    for (const std::string& name : soundList) {
        const std::string path = SoundMapping::GetSoundClipPathForEventType(name);
        for (auto& record : player->Records(layer)) {
            if (engine::AudioSource* source = record->source();
                source != nullptr && record->_audioClipPath == path) {
                source->Stop();
            }
        }
    }
}

bool SoundManager::IsClipPlaying(const std::string& clipName, SoundLayer layer) {
    SoundManagerPlayer* player = Player();
    if (player == nullptr) {
        return false;
    }
    for (const auto& record : player->Records(layer)) {
        engine::AudioSource* source = record->source();
        if (source != nullptr && source->clip() != nullptr && record->_audioClipPath == clipName &&
            source->isPlaying()) {
            return true;
        }
    }
    return false;
}

void SoundManager::StopSoundLayer(SoundLayer layer) {
    if (SoundManagerPlayer* player = Player()) {
        for (auto& record : player->Records(layer)) {
            if (engine::AudioSource* source = record->source()) {
                source->Stop();
            }
        }
    }
}

void SoundManager::StartSoundLayer(SoundLayer layer) {
    if (SoundManagerPlayer* player = Player()) {
        // Idle records are included, so each source plays whatever clip it last held.
        for (auto& record : player->Records(layer)) {
            if (engine::AudioSource* source = record->source()) {
                source->Play();
            }
        }
    }
}

void SoundManager::ApplyMute(SoundLayer layer) {
    SoundManagerPlayer* player = Player();
    if (player == nullptr) {
        return;
    }
    // Computed from the stored mute and the holds together, so lifting one of them leaves the
    // layer silent while another stands.
    const bool muted = IsLayerMuted(layer);
    for (auto& record : player->Records(layer)) {
        if (muted) {
            record->MuteClip();
        } else {
            record->UnmuteClip();
        }
    }
}

void SoundManager::StoreMute(SoundLayer layer, bool muted) {
    // The flag in memory changes before the write, so the layer follows the switch for this run
    // even when storing throws.
    State().channelMute[layer] = muted;
    try {
        engine::PlayerPrefs::SetInt(MuteKey(layer), muted ? 1 : 0);
    } catch (const engine::PlayerPrefsException& e) {
        engine::Debug::LogError(Tag() + " could not store " + MuteKey(layer) + ": " + e.what());
    }
    engine::PlayerPrefs::Save();
    ApplyMute(layer);
}

void SoundManager::MuteSoundLayer(SoundLayer layer) {
    StoreMute(layer, true);
}

void SoundManager::UnMuteSoundLayer(SoundLayer layer) {
    StoreMute(layer, false);
}

void SoundManager::MuteAllLayers() {
    for (SoundLayer layer : kSoundLayers) {
        MuteSoundLayer(layer);
    }
}

void SoundManager::UnMuteAllLayers(bool /*alsoPlayTheSoundsOnLayer*/) {
    for (SoundLayer layer : kSoundLayers) {
        UnMuteSoundLayer(layer);
    }
}

bool SoundManager::IsLayerMuteStored(SoundLayer layer) {
    // Uses find rather than the index operator, so asking adds no entry; a layer not yet loaded
    // reads as unmuted.
    const auto& mutes = State().channelMute;
    const auto it = mutes.find(layer);
    return it != mutes.end() && it->second;
}

bool SoundManager::IsLayerMuted(SoundLayer layer) {
    if (IsLayerMuteStored(layer)) {
        return true;
    }
    const auto& holds = State().temporaryMutes;
    const auto it = holds.find(layer);
    return it != holds.end() && !it->second.empty();
}

void SoundManager::MuteSoundLayerFor(const std::string& caller, SoundLayer layer) {
    State().temporaryMutes[layer].insert(caller);
    ApplyMute(layer);
}

void SoundManager::UnMuteSoundLayerFor(const std::string& caller, SoundLayer layer) {
    State().temporaryMutes[layer].erase(caller);
    ApplyMute(layer);
}

bool SoundManager::IsLayerMutedBy(const std::string& caller, SoundLayer layer) {
    const auto& holds = State().temporaryMutes;
    const auto it = holds.find(layer);
    return it != holds.end() && it->second.count(caller) > 0;
}

void SoundManager::PauseSoundLayer(SoundLayer layer) {
    State().channelPaused[layer] = true;
    if (SoundManagerPlayer* player = Player()) {
        for (auto& record : player->Records(layer)) {
            // Only playing sources are marked as paused. Idle records stay free for reuse and are
            // not resumed with the layer.
            if (engine::AudioSource* source = record->source(); source != nullptr && source->isPlaying()) {
                record->PauseClip();
            }
        }
    }
}

void SoundManager::UnPauseSoundLayer(SoundLayer layer) {
    State().channelPaused[layer] = false;
    if (SoundManagerPlayer* player = Player()) {
        for (auto& record : player->Records(layer)) {
            if (record->_isPaused) {
                record->UnPauseClip();
            }
        }
    }
}

void SoundManager::PauseAllLayers() {
    for (SoundLayer layer : kSoundLayers) {
        PauseSoundLayer(layer);
    }
}

void SoundManager::UnPauseAllLayers() {
    for (SoundLayer layer : kSoundLayers) {
        UnPauseSoundLayer(layer);
    }
}

bool SoundManager::IsLayerPaused(SoundLayer layer) {
    const auto& paused = State().channelPaused;
    const auto it = paused.find(layer);
    return it != paused.end() && it->second;
}

} // namespace fw
