/*
 * Plays the tick sound on its own object whenever a collision begins, whatever was hit, so the
 * ticking follows physical contacts.
 */
#include "game/store/wheels/SpinWheelAudioControl.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "studio/core/audio/MirraAudio.h"

HF_REGISTER_COMPONENT(game::SpinWheelAudioControl)

namespace game {

void SpinWheelAudioControl::OnCollisionEnter(const engine::Collision& collision) {
    (void)collision;
    studio::MirraAudio::PlayOnTarget(gameObject(), kTickSound);
}

} // namespace game
