/*
 * Hooks the object's click to OnClick from Init, after injection, rather than from Awake.
 */
#include "framework/services/sound/ButtonClickSound.h"

#include "framework/services/sound/ButtonClickBasicSound.h"

HF_REGISTER_COMPONENT(fw::ButtonClickSound)

namespace fw {

void ButtonClickSound::Init() {
    HookClick(gameObject(), [this] { OnClick(); });
}

} // namespace fw
