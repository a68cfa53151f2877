#pragma once
// FCDressItem: a contest screen's clothes item: its icon (m_UI) and a button that hands the item to
// whoever listens (OnClickAction). Owned by the engine with its screen.

#include "framework/kernel/injection/GameView.h"
#include "game/core/ClothesData.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"

#include <functional>

namespace engine {
class Button;
} // namespace engine

namespace game {

class DressItemUI;

class FCDressItem;

// What a FCDressItem holds once it runs; a clone of its template starts without it.
struct FCDressItemRun {
    ClothesDataPtr m_ClothesData;
    std::function<void(FCDressItem*)> OnClickAction;
};

class FCDressItem : public fw::GameView,
                    public base::FreshOnCopyFields<FCDressItemRun> {
    HF_COMPONENT(FCDressItem, "game::FCDressItem")
    HF_INJECTABLE(FCDressItem, fw::GameView);

public:
    FCDressItem() = default;
    FCDressItem(const FCDressItem&) = default;

    engine::Ref<DressItemUI> m_UI;
    engine::Ref<engine::Button> m_Button;

    void SetItemData(const ClothesDataPtr& row) { m_ClothesData = row; }
    const ClothesDataPtr& selfData() const { return m_ClothesData; }

    // Shows the row on the item widget; the button's click calls OnClickAction.
    void Start() override;
};

} // namespace game
