/*
 * Sets or fades the volume of the audio source found on an object. The direct setters act at once,
 * while Cross sets the starting volume and leaves the rest to a tween.
 */
#include "game/competition/GameSoundControl.h"

#include "runtime/engine/audio/AudioSource.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/tween/Tween.h"

namespace game {

namespace {

engine::AudioSource* GameSoundControlSourceOf(engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<engine::AudioSource>() : nullptr;
}

} // namespace

void GameSoundControl::SetVolume(engine::GameObject* object, float volume) {
    if (engine::AudioSource* source = GameSoundControlSourceOf(object)) {
        source->set_volume(volume);
    }
}

void GameSoundControl::ResetVolume(engine::GameObject* object) {
    SetVolume(object, m_DefaultVolume);
}

void GameSoundControl::Cross(engine::GameObject* object, float from, float to, float time) {
    engine::AudioSource* source = GameSoundControlSourceOf(object);
    if (source == nullptr) {
        return;
    }
    // The tween is given only the end value and reads its start from the source, so the starting
    // volume must be set first.
    source->set_volume(from);
    // The tween can outlive the source, so its callbacks test this Ref before each use.
    engine::Ref<engine::AudioSource> ref(source);
    tween::Tween::To(
        [ref] { return ref ? ref->volume() : 0.0f; },
        [ref](float v) {
            if (ref) {
                ref->set_volume(v);
            }
        },
        to, time)
        .SetTarget(source);
}

} // namespace game
