#pragma once
// GameNoneWheelPopup: shown from the map's gray wheel button while no wheel is available (template
// "NoneWheelPopup"): the gray twin of the daily wheel with a countdown to the next free spin; it
// closes itself when that spin comes due. Owned by the engine; it lives on the popup stack.

#include "game/ui/ComPopupBase.h"

#include <string>
#include <vector>

namespace game {

class GameNoneWheelPopup : public ComPopupBase {
    HF_COMPONENT(GameNoneWheelPopup, "game::GameNoneWheelPopup")
public:
    static constexpr const char* kTemplateName = "NoneWheelPopup";

    GameNoneWheelPopup() = default;
    GameNoneWheelPopup(const GameNoneWheelPopup& other) : ComPopupBase(other), itemName(other.itemName) {}

    std::string timeText;
    float timeCounter = 0.0f;
    std::string itemName = "spinWheeGraylItem";
    // The gray slots' texts, in slot order.
    std::vector<std::string> m_ItemList;

    void Init() override;
    void InitUIs();
    // The countdown; closes the popup once the next daily spin is due.
    void SetSaleTime();

    void Update() override;
};

} // namespace game
