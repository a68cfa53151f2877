#pragma once
// GameBuildingShopActionAnimationControl: the pulsing tip over the map's store building. The tip
// calls the player to the store once a daily deal's video offer is due again (remembered under the
// record key "dailyDealTipKey", from the second launch on, while the store is not open) and while a
// Christmas outfit sale waits to be seen. Owned by the engine with the map's store building.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// What a GameBuildingShopActionAnimationControl holds once it runs; a clone of its template starts
// without it.
struct GameBuildingShopActionAnimationControlHeld {
    bool pulsing_ = false;
};

class GameBuildingShopActionAnimationControl
    : public engine::MonoBehaviour,
      private base::FreshOnCopyFields<GameBuildingShopActionAnimationControlHeld> {
    HF_COMPONENT(GameBuildingShopActionAnimationControl, "game::GameBuildingShopActionAnimationControl")

public:
    static constexpr const char* kDailyDealTipKey = "dailyDealTipKey";
    static constexpr const char* kChristmasSaleKey = "ChristmasSalePopup";
    static constexpr const char* kStorePopup = "GameStorePopup";
    static constexpr float kPulseScale = 1.3f;
    static constexpr float kPulseTime = 0.75f;

    GameBuildingShopActionAnimationControl() = default;
    GameBuildingShopActionAnimationControl(const GameBuildingShopActionAnimationControl&) = default;

    engine::Ref<engine::GameObject> storeTipUi;

    void UpdateStoreTipUis();
    bool storeTipShown() const { return pulsing_; }

    void Start() override;
    void OnDestroy() override;
};

} // namespace game
