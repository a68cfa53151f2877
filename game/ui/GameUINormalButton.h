#pragma once
// GameUINormalButton: the game's button: the studio button's click (sound, shared click signal,
// the button's own event) and then, while handleEvents is set, the event its template bound. Owned
// by the engine; it lives with its object.

#include "runtime/engine/ui/UnityEvent.h"
#include "studio/ui/MirraUINormalButton.h"

namespace game {

class GameUINormalButton : public studio::MirraUINormalButton {
    HF_COMPONENT(GameUINormalButton, "game::GameUINormalButton")
    HF_INJECTABLE(GameUINormalButton, studio::MirraUINormalButton);

public:
    GameUINormalButton() = default;
    GameUINormalButton(const GameUINormalButton&) = default;

    bool handleEvents = true;
    engine::UnityEvent<> onClickEvent;

    void OnClick() override;
};

} // namespace game
