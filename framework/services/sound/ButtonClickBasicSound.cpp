/*
 * Routes a click on a game object to a callback, through its button where it has one and through
 * an event trigger otherwise. Awake uses this to reach the empty OnClick.
 */
#include "framework/services/sound/ButtonClickBasicSound.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/EventTrigger.h"

HF_REGISTER_COMPONENT(fw::ButtonClickBasicSound)

namespace fw {

void HookClick(engine::GameObject* go, std::function<void()> onClick) {
    if (go == nullptr) {
        return;
    }
    if (auto* button = go->GetComponent<engine::Button>()) {
        button->onClick().AddListener(std::move(onClick));
        return;
    }
    auto* trigger = go->GetComponent<engine::EventTrigger>();
    if (trigger == nullptr) {
        trigger = go->AddComponent<engine::EventTrigger>();
    }
    // The button branch returns after moving the callback away, so it is still whole here; the
    // wrapper drops the event data.
    trigger->AddListener(engine::EventTriggerType::PointerClick,
                         [onClick = std::move(onClick)](engine::BaseEventData*) { onClick(); });
}

void ButtonClickBasicSound::Awake() {
    HookClick(gameObject(), [this] { OnClick(); });
}

} // namespace fw
