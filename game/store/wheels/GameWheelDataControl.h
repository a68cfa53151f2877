#pragma once
// GameWheelDataControl: the spin wheels' festival view: which premium wheel popup the game opens
// while a wheel sale of a festival runs. A component on the start module's object (bound as a value
// in the game context) for the whole process; it takes the wheel festivals' calendar entries once,
// when it starts, from the festival control on the same object. The engine owns it.

#include "runtime/engine/core/MonoBehaviour.h"

#include <string>

namespace online {
class FestivalControl;
} // namespace online

namespace game {

class GameWheelDataControl : public engine::MonoBehaviour {
    HF_COMPONENT(GameWheelDataControl, "game::GameWheelDataControl")
public:
    static constexpr const char* kPlainPopup = "PremiumWheelPopup";
    static constexpr const char* kDoublePopup = "PremiumWheelDoublePopup";
    static constexpr const char* kGoldWedgePopup = "PremiumWheelGoldWedgePopup";
    static constexpr const char* kLowPricePopup = "PremiumWheelLowPricePopup";

    // The festival control to read (the start module's); Start finds it on the object otherwise.
    void Init(online::FestivalControl* festivalControl);

    // The template name of the premium wheel popup to open: the doubled wheel while its festival
    // begins, else the gold wedge, else the low price, else the plain wheel (also before the control
    // started).
    static std::string WheelPopupPath();
    static std::string WheelPopupPathFor(bool doubleBegins, bool goldWedgeBegins, bool lowPriceBegins);
    // The path names one of the four premium wheel popups.
    static bool IsPopupPath(const std::string& path);

    // The wheel festivals as taken at start: in the phase Begin.
    bool FestivalDoubleData = false;
    bool GoldWedgeSaleData = false;
    bool LowPriceWheelData = false;

    void Start() override;
    void OnDestroy() override;

private:
    online::FestivalControl* m_FestivalControl = nullptr;
};

} // namespace game
