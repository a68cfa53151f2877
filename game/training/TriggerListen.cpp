/*
 * Forwards the enter, stay and exit callbacks to their matching actions, adding this component's
 * own object.
 */
#include "game/training/TriggerListen.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::TriggerListen)

namespace game {

void TriggerListen::OnTriggerEnter(engine::Collider* other) {
    // An unset action is skipped, since calling an empty std::function throws.
    if (TriggerEnter) {
        TriggerEnter(other, gameObject());
    }
}

void TriggerListen::OnTriggerStay(engine::Collider* other) {
    if (TriggerStay) {
        TriggerStay(other, gameObject());
    }
}

void TriggerListen::OnTriggerExit(engine::Collider* other) {
    if (TriggerExit) {
        TriggerExit(other, gameObject());
    }
}

} // namespace game
