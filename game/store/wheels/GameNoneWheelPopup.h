#pragma once
// GameNoneWheelPopup: shown from the map's gray wheel button while no wheel is available (template
// "NoneWheelPopup"): the gray twin of the daily wheel with a countdown to the next free spin; it
// closes itself when that spin comes due. Owned by the engine; it lives on the popup stack.

#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"

#include <string>
#include <vector>

namespace game {

// What a GameNoneWheelPopup holds once it runs; a clone of its template starts without it.
struct GameNoneWheelPopupRun {
    std::string timeText;
    float timeCounter = 0.0f;
    // The gray slots' texts, in slot order.
    std::vector<std::string> m_ItemList;
};

class GameNoneWheelPopup : public ComPopupBase,
                           public base::FreshOnCopyFields<GameNoneWheelPopupRun> {
    HF_COMPONENT(GameNoneWheelPopup, "game::GameNoneWheelPopup")
public:
    static constexpr const char* kTemplateName = "NoneWheelPopup";

    GameNoneWheelPopup() = default;
    GameNoneWheelPopup(const GameNoneWheelPopup&) = default;

    std::string itemName = "spinWheeGraylItem";

    void Init() override;
    void InitUIs();
    // The countdown; closes the popup once the next daily spin is due.
    void SetSaleTime();

    void Update() override;
};

} // namespace game
