/*
 * Plays sound along two paths. Layer calls go to the sound manager, while target calls load a clip
 * and drive the AudioSource on a scene object directly, asking the manager only whether the layer
 * is muted. Manager() resolves the service on demand and replays onto it the mutes and switch
 * settings recorded so far, so these may be set before the manager exists. Because target sources
 * bypass the manager, mutes of the Main layer are also written to each source in the target set.
 */
#include "studio/core/audio/MirraAudio.h"

#include "framework/services/sound/SoundManager.h"
#include "runtime/engine/audio/AudioSource.h"
#include "runtime/engine/resources/AudioClip.h"
#include "runtime/engine/resources/Resources.h"
#include "studio/core/util/MirraLoad.h"

#include <algorithm>

namespace studio {

namespace {

using fw::SoundLayer;

// The sound manager's hold for one caller of the facade.
std::string CallerHold(const std::string& caller) {
    // "Game" becomes "MirraAudio/Game". The slash keeps these names apart from kSwitchHolder,
    // "MirraAudio.Switch", so a caller's mute and the switches never share a hold.
    return "MirraAudio/" + caller;
}

} // namespace

MirraAudio::MirraAudio() {
    m_LayerSwitchDict[SoundLayer::Main] = true;
    m_LayerSwitchDict[SoundLayer::Music] = true;
}

void MirraAudio::SetServiceResolvers(ManagerResolver manager, DataResolver data) {
    MirraAudio* self = Instance();
    self->resolveManager_ = std::move(manager);
    self->resolveData_ = std::move(data);
    // Dropping the cached services makes the next use ask the new resolvers; Manager() then
    // replays the recorded mutes onto the manager it gets.
    self->m_Manager.reset();
    self->m_Data.reset();
}

std::shared_ptr<fw::SoundManager> MirraAudio::Manager() {
    if (!m_Manager && resolveManager_) {
        m_Manager = resolveManager_();
        if (m_Manager) {
            // Mutes asked for before the manager could be had take effect now.
            for (const auto& [layer, callers] : _layerMuteCallers) {
                for (const std::string& caller : callers) {
                    m_Manager->MuteSoundLayerFor(CallerHold(caller), layer);
                }
            }
            // Until a switch has been set, m_IsOn still has its default of false, and applying it
            // here would mute both Main and Music.
            if (switchesSet_) {
                for (const auto& [layer, enabled] : m_LayerSwitchDict) {
                    (void)enabled;
                    // m_Manager is already assigned at this point, so ApplySwitch uses it and does
                    // not resolve again.
                    ApplySwitch(layer);
                }
            }
        }
    }
    return m_Manager;
}

std::shared_ptr<IMirraAudioData> MirraAudio::Data() {
    if (!m_Data && resolveData_) {
        m_Data = resolveData_();
    }
    return m_Data;
}

std::string MirraAudio::AudioName(int audioId) {
    auto data = Instance()->Data();
    // Without a table the result is an empty name, the same as for an unknown id; PlayOn ignores
    // such a name.
    return data ? data->GetAudioName(audioId) : std::string();
}

bool MirraAudio::LayerMuted(SoundLayer layer) {
    auto manager = Instance()->Manager();
    // With no manager the layer counts as not muted, so target sounds can still play before the
    // manager is available.
    return manager && manager->IsLayerMuted(layer);
}

// --- Switches ---

bool MirraAudio::IsOn() {
    return Instance()->m_IsOn;
}

void MirraAudio::set_IsOn(bool on) {
    MirraAudio* self = Instance();
    if (self->m_IsOn == on) {
        return;
    }
    self->m_IsOn = on;
    self->switchesSet_ = true;
    for (const auto& [layer, enabled] : self->m_LayerSwitchDict) {
        (void)enabled;
        self->ApplySwitch(layer);
    }
}

void MirraAudio::SetLayerEnable(SoundLayer layer, bool isOn) {
    const auto it = m_LayerSwitchDict.find(layer);
    // Only the layers entered by the constructor have a switch; a call for another layer changes
    // nothing, and GetLayerEnable reports it as enabled.
    if (it == m_LayerSwitchDict.end()) {
        return;
    }
    it->second = isOn;
    switchesSet_ = true;
    ApplySwitch(layer);
}

bool MirraAudio::GetLayerEnable(SoundLayer layer) const {
    const auto it = m_LayerSwitchDict.find(layer);
    return it == m_LayerSwitchDict.end() || it->second;
}

void MirraAudio::ApplySwitch(SoundLayer layer) {
    auto manager = m_Manager ? m_Manager : Manager();
    if (!manager) {
        return;
    }
    // The layer's switch and the global one must both be on to lift the hold. With IsOn true and
    // Music disabled, Music stays muted and Main is released. Both share one holder, so either one
    // being off is enough to keep it.
    if (GetLayerEnable(layer) && m_IsOn) {
        manager->UnMuteSoundLayerFor(kSwitchHolder, layer);
    } else {
        manager->MuteSoundLayerFor(kSwitchHolder, layer);
    }
}

// --- Layers ---

void MirraAudio::PlayBgMusic(const std::string& clipName) {
    auto manager = Instance()->Manager();
    if (!manager) {
        return;
    }
    // The previous track is stopped first, so that a new one replaces it instead of playing over
    // it.
    manager->StopSoundLayer(SoundLayer::Music);
    manager->PlaySound(fw::SoundList{clipName}, SoundLayer::Music, true);
}

void MirraAudio::StopBgMusic() {
    if (auto manager = Instance()->Manager()) {
        manager->StopSoundLayer(SoundLayer::Music);
    }
}

void MirraAudio::PauseBgMusic(bool pause) {
    if (auto manager = Instance()->Manager()) {
        if (pause) {
            manager->PauseSoundLayer(SoundLayer::Music);
        } else {
            manager->UnPauseSoundLayer(SoundLayer::Music);
        }
    }
}

void MirraAudio::PlaySound(const std::string& clipName, bool loop) {
    if (auto manager = Instance()->Manager()) {
        manager->PlaySound(fw::SoundList{clipName}, SoundLayer::Main, loop);
    }
}

void MirraAudio::StopSound() {
    if (auto manager = Instance()->Manager()) {
        manager->StopSoundLayer(SoundLayer::Main);
    }
}

void MirraAudio::StopSound(const std::string& clipName) {
    if (auto manager = Instance()->Manager()) {
        manager->StopSound(fw::SoundList{clipName}, SoundLayer::Main);
    }
}

void MirraAudio::PauseSound(bool pause) {
    if (auto manager = Instance()->Manager()) {
        if (pause) {
            manager->PauseSoundLayer(SoundLayer::Main);
        } else {
            manager->UnPauseSoundLayer(SoundLayer::Main);
        }
    }
}

void MirraAudio::StopAll() {
    StopBgMusic();
    StopSound();
    StopOnAllTargets();
}

void MirraAudio::PauseAll(bool pause) {
    PauseBgMusic(pause);
    PauseSound(pause);
    PauseOnAllTargets(pause);
}

// --- Targets ---

void MirraAudio::PruneTargets() {
    // A Ref to a destroyed object no longer reports alive; removing it here means Targets() hands
    // out pointers to live objects.
    std::erase_if(m_TargetSet, [](const engine::Ref<engine::GameObject>& t) { return !t.IsAlive(); });
}

void MirraAudio::AddTarget(engine::GameObject* target) {
    PruneTargets();
    const engine::Ref<engine::GameObject> ref(target);
    // An object that plays several sounds is entered once, so the calls on all targets reach it
    // once.
    if (std::find(m_TargetSet.begin(), m_TargetSet.end(), ref) == m_TargetSet.end()) {
        m_TargetSet.push_back(ref);
    }
}

void MirraAudio::RemoveTarget(engine::GameObject* target) {
    const engine::Ref<engine::GameObject> ref(target);
    std::erase_if(m_TargetSet,
                  [&ref](const engine::Ref<engine::GameObject>& t) { return !t.IsAlive() || t == ref; });
}

std::vector<engine::GameObject*> MirraAudio::Targets() {
    MirraAudio* self = Instance();
    self->PruneTargets();
    std::vector<engine::GameObject*> out;
    for (const auto& t : self->m_TargetSet) {
        out.push_back(t.get());
    }
    return out;
}

void MirraAudio::PlayOn(engine::GameObject* target, const std::string& clipName, bool loop,
                        SoundLayer layer) {
    // A muted layer drops the request altogether: the sound is not started silently and will not
    // be heard when the mute is lifted.
    if (LayerMuted(layer) || target == nullptr || clipName.empty()) {
        return;
    }
    auto* clip =
        engine::Resources::Load<engine::AudioClip>(fw::SoundMapping::GetSoundClipPathForEventType(clipName));
    if (clip == nullptr) {
        return;
    }
    auto* source = MirraLoad::GetOrAddComponent<engine::AudioSource>(target);
    if (source == nullptr) {
        return;
    }
    source->set_playOnAwake(false);
    // Replaying the clip already on the source skips the exchange. Otherwise the old clip is taken
    // off the source before it is unloaded, so the source is never left pointing at an unloaded
    // asset.
    if (source->clip() != clip) {
        if (engine::AudioClip* old = source->clip()) {
            source->set_clip(nullptr);
            engine::Resources::UnloadAsset(old);
        }
        source->set_clip(clip);
    }
    source->set_loop(loop);
    source->Play();
    Instance()->AddTarget(target);
}

void MirraAudio::StopOn(engine::GameObject* target, SoundLayer layer) {
    if (LayerMuted(layer) || target == nullptr) {
        return;
    }
    auto* source = target->GetComponent<engine::AudioSource>();
    if (source == nullptr) {
        return;
    }
    if (source->clip() != nullptr) {
        source->Stop();
        // Clearing the clip means PlayTargetSound has nothing to restart afterwards;
        // StopTargetSound leaves the clip in place for that.
        source->set_clip(nullptr);
    }
    Instance()->RemoveTarget(target);
}

void MirraAudio::PlayOnTarget(engine::GameObject* target, const std::string& clipName, bool loop) {
    PlayOn(target, clipName, loop, SoundLayer::Main);
}

void MirraAudio::PlayBGOnTarget(engine::GameObject* target, const std::string& clipName, bool loop) {
    PlayOn(target, clipName, loop, SoundLayer::Music);
}

void MirraAudio::StopOnTarget(engine::GameObject* target) {
    StopOn(target, SoundLayer::Main);
}

void MirraAudio::StopBGOnTarget(engine::GameObject* target) {
    StopOn(target, SoundLayer::Music);
}

void MirraAudio::PauseOnTarget(engine::GameObject* target, bool pause) {
    if (target == nullptr) {
        return;
    }
    if (auto* source = target->GetComponent<engine::AudioSource>()) {
        if (pause) {
            source->Pause();
        } else {
            source->UnPause();
        }
    }
}

void MirraAudio::StopOnAllTargets() {
    // Targets() returns a separate vector, so StopOn can remove entries from m_TargetSet while
    // this loop runs.
    for (engine::GameObject* target : Targets()) {
        StopOnTarget(target);
    }
}

void MirraAudio::PauseOnAllTargets(bool pause) {
    for (engine::GameObject* target : Targets()) {
        PauseOnTarget(target, pause);
    }
}

void MirraAudio::MuteOnAllTargets(bool mute) {
    for (engine::GameObject* target : Targets()) {
        if (auto* source = target->GetComponent<engine::AudioSource>()) {
            source->set_mute(mute);
        }
    }
}

// Restarts whatever clip the source already carries, without loading or exchanging one. An object
// without an AudioSource is left alone, whereas PlayOn would add the component.
void MirraAudio::PlayTargetSound(engine::GameObject* target, bool loop) {
    if (LayerMuted(SoundLayer::Main) || target == nullptr) {
        return;
    }
    if (auto* source = target->GetComponent<engine::AudioSource>()) {
        source->set_loop(loop);
        source->Play();
        Instance()->AddTarget(target);
    }
}

void MirraAudio::StopTargetSound(engine::GameObject* target) {
    if (LayerMuted(SoundLayer::Main) || target == nullptr) {
        return;
    }
    if (auto* source = target->GetComponent<engine::AudioSource>()) {
        source->Stop();
        Instance()->RemoveTarget(target);
    }
}

// --- Caller-counted mutes ---

void MirraAudio::MuteSoundLayer(const std::string& caller, SoundLayer layer) {
    MirraAudio* self = Instance();
    auto& callers = self->_layerMuteCallers[layer];
    if (!caller.empty()) {
        callers.insert(caller);
    }
    // An empty caller records nothing, so with no other caller there is no mute to apply. If
    // "Game" and "LMK" already mute the layer, an empty caller renews the hold of "Game", the
    // first in the set's order.
    if (callers.empty()) {
        return;
    }
    if (auto manager = self->Manager()) {
        manager->MuteSoundLayerFor(CallerHold(caller.empty() ? *callers.begin() : caller), layer);
    }
    // The manager's hold does not reach the sources on scene objects, so they are muted one by
    // one.
    if (layer == SoundLayer::Main) {
        MuteOnAllTargets(true);
    }
}

void MirraAudio::UnMuteSoundLayer(const std::string& caller, SoundLayer layer) {
    MirraAudio* self = Instance();
    auto& callers = self->_layerMuteCallers[layer];
    if (!caller.empty()) {
        callers.erase(caller);
        if (auto manager = self->Manager()) {
            manager->UnMuteSoundLayerFor(CallerHold(caller), layer);
        }
    }
    // Sources stay muted while another caller remains: after "LMK" lets go, "Game" still keeps
    // them silent. An empty caller releases no hold, but refreshes the sources when nobody is
    // left.
    if (callers.empty() && layer == SoundLayer::Main) {
        MuteOnAllTargets(false);
    }
}

void MirraAudio::MuteAllSoundLayers(const std::string& caller) {
    for (SoundLayer layer : fw::kSoundLayers) {
        MuteSoundLayer(caller, layer);
    }
}

void MirraAudio::UnMuteAllSoundLayers(const std::string& caller) {
    for (SoundLayer layer : fw::kSoundLayers) {
        UnMuteSoundLayer(caller, layer);
    }
}

void MirraAudio::RefreshAllMuteSoundLayers(const std::string& caller,
                                           const std::function<bool(SoundLayer)>& muteFunc) {
    for (SoundLayer layer : fw::kSoundLayers) {
        // Brings the caller's mutes in line with the function in one pass, lifting those it no
        // longer wants. An empty function lifts the caller's mute on every layer in kSoundLayers.
        if (muteFunc && muteFunc(layer)) {
            MuteSoundLayer(caller, layer);
        } else {
            UnMuteSoundLayer(caller, layer);
        }
    }
}

bool MirraAudio::IsMutedBy(const std::string& caller, SoundLayer layer) {
    const auto& all = Instance()->_layerMuteCallers;
    // Looks up with find, so asking about a layer adds no entry. The answer comes from the
    // facade's own record and is valid even before a manager exists.
    const auto it = all.find(layer);
    return it != all.end() && it->second.count(caller) > 0;
}

} // namespace studio
