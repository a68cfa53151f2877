/*
 * Owns the pooled clip records and the audio sources they play on. The sound manager asks for a
 * record, sets its path and plays it; a timed sound is also entered by path in a map that Update
 * checks each frame. A record counts as idle when its source is not playing and it is not marked
 * paused, and both the reuse of records and the end of timed sounds rest on that test.
 */
#include "framework/services/sound/SoundManagerPlayer.h"

#include "framework/kernel/boot/GameApplication.h"
#include "runtime/engine/audio/AudioMixerGroup.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/resources/AudioClip.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/time/Time.h"

HF_REGISTER_COMPONENT(fw::SoundManagerPlayer)

namespace fw {

void SoundManagerClip::LoadSoundClip() {
    if (engine::AudioSource* s = source()) {
        s->set_clip(engine::Resources::Load<engine::AudioClip>(_audioClipPath));
    }
}

void SoundManagerClip::PauseClip() {
    // A paused source does not report itself as playing, so this flag is what tells a paused
    // record from an idle one.
    _isPaused = true;
    if (engine::AudioSource* s = source()) {
        s->Pause();
    }
}

void SoundManagerClip::UnPauseClip() {
    _isPaused = false;
    if (engine::AudioSource* s = source()) {
        s->UnPause();
    }
}

void SoundManagerClip::MuteClip() {
    if (engine::AudioSource* s = source()) {
        s->set_mute(true);
    }
}

void SoundManagerClip::UnmuteClip() {
    if (engine::AudioSource* s = source()) {
        s->set_mute(false);
    }
}

std::map<SoundLayer, std::vector<std::unique_ptr<SoundManagerClip>>> SoundManagerPlayerHeld::EmptyPool() {
    std::map<SoundLayer, std::vector<std::unique_ptr<SoundManagerClip>>> pool;
    for (SoundLayer layer : kSoundLayers) {
        // Indexing creates the empty list. The const Records uses at(), which throws for a layer
        // without an entry.
        pool[layer];
    }
    return pool;
}

void SoundManagerPlayer::Awake() {
    // A mixer that is already set is kept, so nothing is loaded over it.
    if (_masterMixer) {
        return;
    }
    auto* mixer = GameApplication::LoadFrameworkResource<engine::AudioMixer>(kMixerName);
    if (mixer == nullptr) {
        mixer = engine::Resources::Load<engine::AudioMixer>(kMixerName);
    }
    _masterMixer = engine::Ref<engine::AudioMixer>(mixer);
}

const std::vector<std::unique_ptr<SoundManagerClip>>& SoundManagerPlayer::Records(SoundLayer layer) const {
    return _layers.at(layer);
}

std::vector<std::unique_ptr<SoundManagerClip>>& SoundManagerPlayer::Records(SoundLayer layer) {
    return _layers[layer];
}

SoundManagerClip& SoundManagerPlayer::FindClipToPlay(SoundLayer layer, const std::string& clipPath) {
    auto& records = _layers[layer];
    engine::AudioSource* samePath = nullptr;
    for (auto& record : records) {
        engine::AudioSource* s = record->source();
        if (record->_audioClipPath == clipPath && s != nullptr) {
            samePath = s;
        }
        // An idle record wins even when another one holds the path. With record A playing X and B
        // idle, a request for X returns B; with B busy too, a new record shares A's source, and
        // playing it restarts X there.
        if (s != nullptr && !s->isPlaying() && !record->_isPaused) {
            return *record;
        }
    }
    // Records are held by pointer, so growing the list does not move them and the references and
    // timed entries handed out stay valid.
    auto record = std::make_unique<SoundManagerClip>();
    engine::AudioSource* s = samePath;
    if (s == nullptr) {
        s = gameObject()->AddComponent<engine::AudioSource>();
    }
    // Without a mixer or a matching group the source keeps its current output and still plays.
    if (engine::AudioMixer* mixer = _masterMixer.get()) {
        const auto groups = mixer->FindMatchingGroups(fw::ToString(layer));
        if (!groups.empty()) {
            s->set_outputAudioMixerGroup(groups.front());
            engine::Debug::Log("SetAudioGroup to: " + groups.front()->name());
        }
    }
    s->set_playOnAwake(false);
    record->_audiSource = engine::Ref<engine::AudioSource>(s);
    record->_audioClipPath.clear();
    records.push_back(std::move(record));
    return *records.back();
}

SoundManagerClip* SoundManagerPlayer::TimedClip(const std::string& clipPath) const {
    const auto it = _continuosLooping.find(clipPath);
    return it != _continuosLooping.end() ? it->second : nullptr;
}

void SoundManagerPlayer::AddTimedClip(const std::string& clipPath, SoundManagerClip& clip) {
    _continuosLooping[clipPath] = &clip;
}

void SoundManagerPlayer::Update() {
    if (_continuosLooping.empty()) {
        return;
    }
    const float now = engine::Time::time();
    for (auto it = _continuosLooping.begin(); it != _continuosLooping.end();) {
        SoundManagerClip& clip = *it->second;
        engine::AudioSource* s = clip.source();
        // A timed sound waiting on a paused layer is not over: it resumes with the layer.
        const bool stopped = s == nullptr || (!s->isPlaying() && !clip._isPaused);
        // The comparison is strict: with an end time of 13.0 the sound goes on at 13.0 and ends on
        // the first frame after it. A lost source ends it as well.
        if (clip._playUntil < now || stopped) {
            if (s != nullptr) {
                s->Stop();
            }
            // Erase returns the next entry, so the walk goes on without touching the removed one.
            it = _continuosLooping.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace fw
