/*
 * Forwards hoof events to listeners and plays the landing sound. Only Land reaches PlaySound;
 * Liftoff and Move just raise their events. The shared switch lives in per-world storage, while
 * enableAudio belongs to the single hoof.
 */
#include "game/world/ComHorseFootAudio.h"

#include "runtime/engine/audio/AudioSource.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {
struct HoofSound {
    bool enabled = true;
};
} // namespace

bool ComHorseFootAudio::enableSFX() {
    return studio::detail::World<HoofSound>().enabled;
}

void ComHorseFootAudio::set_enableSFX(bool enable) {
    studio::detail::World<HoofSound>().enabled = enable;
}

void ComHorseFootAudio::Liftoff() {
    OnLiftoff.Invoke(gameObject());
}

void ComHorseFootAudio::Land() {
    // The sound comes before the listeners, so one that turns sound off affects the next landing,
    // not this one.
    PlaySound();
    OnLand.Invoke(gameObject());
}

void ComHorseFootAudio::Move() {
    OnMove.Invoke(gameObject());
}

void ComHorseFootAudio::PlaySound() {
    if (!enableSFX() || !enableAudio) {
        return;
    }
    if (auto* source = GetComponent<engine::AudioSource>()) {
        source->Play();
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComHorseFootAudio)
