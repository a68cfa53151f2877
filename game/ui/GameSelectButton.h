#pragma once
// GameSelectButton: the game's selectable button (tabs, swatches): SetSelect shows its selected or
// unselected look. Owned by the engine; it lives with its object.

#include "studio/ui/MirraUISelectableButton.h"

namespace game {

class GameSelectButton : public studio::MirraUISelectableButton {
    HF_COMPONENT(GameSelectButton, "game::GameSelectButton")
    HF_INJECTABLE(GameSelectButton, studio::MirraUISelectableButton);

public:
    GameSelectButton() = default;
    GameSelectButton(const GameSelectButton&) = default;

    void SetSelect(bool selected) { set_IsSelected(selected); }
};

} // namespace game
