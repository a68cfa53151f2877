#pragma once
// GameStoreItemUIView: one row of the store's gem, energy or coin section: its kind and 1-based
// number, which pick its entry in "IAPLinked", and its looks (the normal look; gem rows also the
// festival look). A row without a design entry is a layout error and hides itself. Owned by the
// engine as a part of the store popup's template; the popup collects the rows when it starts.

#include "game/core/StoreRewardType.h"
#include "online/liveops/FestivalName.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <optional>

namespace online {
class GameBEStoreItemData;
} // namespace online

namespace game {

class GameStoreItemUIBE;
class GameStoreItemUIFestival;
class GameStoreItemUINormal;

class GameStoreItemUIView : public engine::MonoBehaviour {
    HF_COMPONENT(GameStoreItemUIView, "game::GameStoreItemUIView")
public:
    engine::Ref<GameStoreItemUINormal> m_UINormal;
    // Gem rows only.
    engine::Ref<GameStoreItemUIFestival> m_UIFestival;
    // Gem rows only: the look of a backend sale on the row's gem pack.
    engine::Ref<GameStoreItemUIBE> m_UIBE;
    StoreRewardType m_RewardType = StoreRewardType::None;
    // 1-based row number.
    int m_Index = 1;

    // Shows the backend sale's look while one runs on the row's gem pack, else the normal look; a
    // row without an entry hides its object. Runs when the row starts; a second call shows the row
    // afresh.
    void Init();
    // The running backend sale of the row's gem pack, or none.
    std::optional<online::GameBEStoreItemData> GetBESaleItemData() const;
    bool InBESale() const;
    GameStoreItemUIBE* UIBE() const;
    // Back to the normal look once the sale's event ended; all rows together check at most once
    // every 0.1 s.
    void Update() override;
    // Gem rows with a festival part take the festival's look.
    void UpdateDiscountText(online::FestivalName festival);
    // The discount the row's gem count includes, which a purchase from it is granted with (0 but for
    // a gem row in a festival look).
    float ShownDiscount() const;
    bool initialised() const { return _initialised; }
    void Start() override;

private:
    void ShowNormal();
    bool _initialised = false;
};

} // namespace game
