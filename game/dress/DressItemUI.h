#pragma once
// DressItemUI: the bare icon of a clothes item, for screens that show an item without a button.
// Owned by the engine with its screen.

#include "game/core/ClothesData.h"
#include "framework/kernel/injection/GameView.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class Image;
} // namespace engine

namespace game {

// What a DressItemUI holds once it runs; a clone of its template starts without it.
struct DressItemUIRun {
    ClothesDataPtr m_ClothesData;
};

class DressItemUI : public fw::GameView,
                    public base::FreshOnCopyFields<DressItemUIRun> {
    HF_COMPONENT(DressItemUI, "game::DressItemUI")
    HF_INJECTABLE(DressItemUI, fw::GameView);

public:
    DressItemUI() = default;
    DressItemUI(const DressItemUI&) = default;

    engine::Ref<engine::Image> m_ImageIcon;

    // Shows the item's icon (the sprite named after its id).
    void SetDressItemData(const ClothesDataPtr& clothes);
};

} // namespace game
