#pragma once
// ButtonClickSound: the injected variant of ButtonClickBasicSound (a main-context view with the
// sound manager): once injected it listens to its object's button click, or a pointer-click entry
// of its event trigger; the handler plays nothing. Owned by the engine.

#include "framework/kernel/injection/GameView.h"
#include "framework/services/sound/SoundManager.h"

#include <memory>

namespace fw {

class ButtonClickSound : public MainView {
    HF_COMPONENT(ButtonClickSound, "fw::ButtonClickSound")
    HF_INJECTABLE(ButtonClickSound, MainView);

public:
    ButtonClickSound() = default;
    ButtonClickSound(const ButtonClickSound& other) : MainView(other) {}

    HF_INJECT(std::shared_ptr<SoundManager>, soundManager);

    void Init();
    HF_POST_CONSTRUCT(Init);
    void OnClick() {}
};

} // namespace fw
