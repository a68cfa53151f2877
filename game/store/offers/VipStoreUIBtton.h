#pragma once
// VipStoreUIBtton: the map's VIP store button, a festival tip button (its time display and its
// click to the festival's tip popup, "VipStorePopup" or "VipStore2Popup") that hides itself while
// neither VIP festival runs. Owned by the engine, on the map.

#include "online/liveops/FestivalCommonTipButton.h"

namespace game {

class VipStoreUIBtton : public online::FestivalCommonTipButton {
    HF_COMPONENT(VipStoreUIBtton, "game::VipStoreUIBtton")
public:
    VipStoreUIBtton() = default;
    VipStoreUIBtton(const VipStoreUIBtton& other) = default;

    // The tip button's time, then hidden unless a VIP festival is in progress.
    void SetSaleTime();
    static bool CheckShowVipStore();
    static bool CheckDayInVipStore() { return CheckShowVipStore(); }

    void Update() override;
};

} // namespace game
