#pragma once
// StoreSpecialOfferOutfitUIControl: an outfit-pack tile of the in-game store while the pack's
// window runs: the pack's clothes not owned yet at the pack's discount, for gems. The store places
// it (index from 1, packName) and hears when it goes (onTileClosed), so it can shift the tiles
// after it. The first press that pays ends buying; presses while it closes do nothing. Owned by
// the engine, inside the store popup.

#include "framework/kernel/injection/GameView.h"
#include "game/core/ClothesData.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace game {

class SpecialOfferOutfitItemControl;

// What a StoreSpecialOfferOutfitUIControl holds once it runs; a clone of its template starts without it.
struct StoreSpecialOfferOutfitUIControlRun {
    // Position among the store's outfit tiles, from 1, and the pack's tag; set by the store.
    int index = 1;
    std::string packName;
    // The pack's clothes, set by the store with packName.
    std::vector<ClothesDataPtr> tryClothesDatas;
    float timeCounter = 0.0f;
    // The store's side of a close: refresh its counters, forget the tile, shift the tiles after
    // `index`. May be empty.
    std::function<void(int index)> onTileClosed;
    // The store's side of a gem shortage: switch to its gems tab. May be empty.
    std::function<void()> onGemsShort;
};

struct StoreSpecialOfferOutfitUIControlHeld {
    bool _closing = false;
};

class StoreSpecialOfferOutfitUIControl
    : public fw::GameView,
      public base::FreshOnCopyFields<StoreSpecialOfferOutfitUIControlRun>,
      private base::FreshOnCopyFields<StoreSpecialOfferOutfitUIControlHeld> {
    HF_COMPONENT(StoreSpecialOfferOutfitUIControl, "game::StoreSpecialOfferOutfitUIControl")
    HF_INJECTABLE(StoreSpecialOfferOutfitUIControl, fw::GameView);

public:
    static constexpr const char* kPurchaseButton = "purchaseBtn";
    static constexpr float kTileStep = 460.0f;

    StoreSpecialOfferOutfitUIControl() = default;
    StoreSpecialOfferOutfitUIControl(const StoreSpecialOfferOutfitUIControl&) = default;

    std::vector<engine::Ref<SpecialOfferOutfitItemControl>> allItems;
    engine::Ref<engine::Text> gemText;
    engine::Ref<engine::Text> originGemText;
    engine::Ref<engine::Text> timeText;

    void ClickChildBtn(const std::string& buttonName);
    void BuyOutfit();
    void CloseBtnClick();
    bool closing() const { return _closing; }

    void Start() override;
    void Update() override;
};

} // namespace game
