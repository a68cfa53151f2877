#pragma once
// ButtonClickBasicSound: a plain component that, when created, listens to the click of the button
// on its object, or without a button to a pointer-click entry of the object's event trigger (added
// when missing). The click sound of the design is silent here: the handler plays nothing, and
// `sound` (set in the template) is kept for the template's sake. Owned by the engine.

#include "framework/services/sound/SoundMapping.h"
#include "runtime/engine/core/MonoBehaviour.h"

namespace fw {

// Hooks `onClick` to the object's button or event trigger; shared by the two click-sound components.
void HookClick(engine::GameObject* go, std::function<void()> onClick);

class ButtonClickBasicSound : public engine::MonoBehaviour {
    HF_COMPONENT(ButtonClickBasicSound, "fw::ButtonClickBasicSound")
public:
    ButtonClickBasicSound() = default;
    ButtonClickBasicSound(const ButtonClickBasicSound& other)
        : engine::MonoBehaviour(other), sound(other.sound) {}

    void Awake() override;
    void OnClick() {}

    SoundList sound;
};

} // namespace fw
