#pragma once
// DressItemUI: the bare icon of a clothes item, for screens that show an item without a button.
// Owned by the engine with its screen.

#include "game/core/ClothesData.h"
#include "framework/kernel/injection/GameView.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class Image;
} // namespace engine

namespace game {

class DressItemUI : public fw::GameView {
    HF_COMPONENT(DressItemUI, "game::DressItemUI")
    HF_INJECTABLE(DressItemUI, fw::GameView);

public:
    DressItemUI() = default;
    DressItemUI(const DressItemUI& other) : fw::GameView(other), m_ImageIcon(other.m_ImageIcon) {}

    engine::Ref<engine::Image> m_ImageIcon;
    ClothesDataPtr m_ClothesData;

    // Shows the item's icon (the sprite named after its id).
    void SetDressItemData(const ClothesDataPtr& clothes);
};

} // namespace game
