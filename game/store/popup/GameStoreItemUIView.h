#pragma once
// GameStoreItemUIView: one row of the store's gem, energy or coin section: its kind and 1-based
// number, which pick its entry in "IAPLinked", and its looks (the normal look; gem rows also the
// festival look). A row without a design entry is a layout error and hides itself. Owned by the
// engine as a part of the store popup's template; the popup collects the rows when it starts.

#include "game/store/StoreRewardType.h"
#include "online/liveops/FestivalName.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace game {

class GameStoreItemUIFestival;
class GameStoreItemUINormal;

class GameStoreItemUIView : public engine::MonoBehaviour {
    HF_COMPONENT(GameStoreItemUIView, "game::GameStoreItemUIView")
public:
    engine::Ref<GameStoreItemUINormal> m_UINormal;
    // Gem rows only.
    engine::Ref<GameStoreItemUIFestival> m_UIFestival;
    StoreRewardType m_RewardType = StoreRewardType::None;
    // 1-based row number.
    int m_Index = 1;

    // Shows the normal look; a row without an entry hides its object. Runs when the row starts;
    // a second call shows the row afresh.
    void Init();
    // Gem rows with a festival part take the festival's look.
    void UpdateDiscountText(online::FestivalName festival);
    // The discount the row's gem count includes, which a purchase from it is granted with (0 but for
    // a gem row in a festival look).
    float ShownDiscount() const;
    bool initialised() const { return _initialised; }
    void Start() override;

private:
    bool _initialised = false;
};

} // namespace game
