#pragma once
// SelctPathItemControl: the rideable entry of the trail selection popup (template
// "FreeRidePopItem"): the trail's name, the likely goods and the energy price, red while the player
// lacks the energy. Owned by the engine with the popup.

#include "game/training/TrailElement.h"
#include "runtime/engine/core/MonoBehaviour.h"

#include <array>
#include <optional>
#include <string>

namespace game {

class SelctPathItemControl : public engine::MonoBehaviour {
    HF_COMPONENT(SelctPathItemControl, "game::SelctPathItemControl")

public:
    void Update() override;
    static constexpr const char* kTemplatePath = "FreeRidePopItem";

    SelctPathItemControl() = default;
    SelctPathItemControl(const SelctPathItemControl& other) : engine::MonoBehaviour(other) {}

    void InitItem(const TrailElement& row);

    std::string titleName;
    // The goods icons shown (empty: that image hidden).
    std::array<std::string, 3> highChange;
    std::string EnergyCostText;
    int energyCost = 0;
    bool isRedColor = false;
    std::optional<TrailElement> tempElement;


private:
    void RefreshCost();
};

} // namespace game
