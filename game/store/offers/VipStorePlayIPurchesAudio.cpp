/*
 * Hands kSound to MirraAudio on each PlayAudio call; the component keeps no state of its own.
 */
#include "game/store/offers/VipStorePlayIPurchesAudio.h"

#include "runtime/engine/core/ComponentType.h"
#include "studio/core/audio/MirraAudio.h"

namespace game {

void VipStorePlayIPurchesAudio::PlayAudio() {
    studio::MirraAudio::PlaySound(kSound);
}

} // namespace game

HF_REGISTER_COMPONENT(game::VipStorePlayIPurchesAudio)
