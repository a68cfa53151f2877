#pragma once
// SelectPathItemEnableControl: an entry of the trail selection popup that cannot be ridden yet
// (template "FreeRidePopItemEnable"): the trail's name, its likely goods and the level of its row.
// Owned by the engine with the popup.

#include "game/training/TrailElement.h"
#include "runtime/engine/core/MonoBehaviour.h"

#include <array>
#include <string>

namespace game {

class SelectPathItemEnableControl : public engine::MonoBehaviour {
    HF_COMPONENT(SelectPathItemEnableControl, "game::SelectPathItemEnableControl")

public:
    static constexpr const char* kTemplatePath = "FreeRidePopItemEnable";

    SelectPathItemEnableControl() = default;
    SelectPathItemEnableControl(const SelectPathItemEnableControl& other) : engine::MonoBehaviour(other) {}

    void InitItem(const TrailElement& row) {
        highChange = {row.HighChange1, row.HighChange2, row.HighChange3};
        EnergyCostLevel = std::to_string(row.PlayerLevel);
    }

    std::string titleName;
    std::array<std::string, 3> highChange;
    std::string EnergyCostLevel;
};

} // namespace game
