/*
 * Hides the image at start and shows it when a search begins; its active flag is the only search
 * state, so without an image searching() is false.
 */
#include "game/competition/SeachPKPlayer.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"

HF_REGISTER_COMPONENT(game::SeachPKPlayer)

namespace game {

void SeachPKPlayer::Start() {
    if (engine::GameObject* shown = image.get()) {
        shown->SetActive(false);
    }
}

void SeachPKPlayer::StartSeach() {
    if (engine::GameObject* shown = image.get()) {
        shown->SetActive(true);
    }
}

bool SeachPKPlayer::searching() const {
    engine::GameObject* shown = image.get();
    return shown != nullptr && shown->activeSelf();
}

} // namespace game
