#pragma once
// GameNoadsButton: the game's no-ads button. Besides the studio no-ads button's texts it swaps its
// art once ads are removed and reports its tap to the shop analytics. Owned by the engine; it
// lives with its object.

#include "game/store/core/MirraNoadsButton.h"

namespace engine {
class Sprite;
}

namespace game {

class GameNoadsButton : public MirraNoadsButton {
    HF_COMPONENT(GameNoadsButton, "game::GameNoadsButton")
    HF_INJECTABLE(GameNoadsButton, MirraNoadsButton);

public:
    GameNoadsButton() = default;
    GameNoadsButton(const GameNoadsButton&) = default;

    // Set in the template.
    engine::Ref<engine::Text> nameText;
    float lockPosY = 4.5f;   // name height while ads are on
    float unlockPosY = 0.0f; // name height once they are removed
    engine::Ref<engine::Sprite> originBg;
    engine::Ref<engine::Sprite> purchesBg;

    void OnClick() override;
    void UpdatePrice() override;
};

} // namespace game
