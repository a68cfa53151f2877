#pragma once
// FestivalDiscountGLDData: the festivals' store discounts, from the design table
// "GLD/FestivalDiscount": after a header row, one row per festival and A/B group with the discount
// of each of the six gem packs as a fraction (0.3 is 30 % off). One lazy singleton (SingletonTool)
// that the game's start creates early; the rows are read at its creation. Main thread only; the
// instance lives as long as the engine's world.
//
// The table is outside input: a row whose festival is unknown or whose discounts are not fractions
// between 0 and 1 is logged and left out, so that festival gets no discount.

#include "game/core/SingletonTool.h"
#include "online/liveops/FestivalName.h"

#include <array>
#include <map>
#include <string>
#include <utility>

namespace online {

class FestivalDiscountGLDData : public game::SingletonTool<FestivalDiscountGLDData> {
public:
    static constexpr const char* kTablePath = "GLD/FestivalDiscount";
    static constexpr const char* kDefaultGroup = "default";
    static constexpr int kPackCount = 6;

    void Init() override;
    // Reads the rows from the table text, or from the table asset when the text is empty; the
    // discounts read before are replaced (also by none when there is no table).
    void LoadTable(const std::string& content);

    // The discount of the gem pack of that index (0 to 5) for the festival and group; 0 without a row
    // or for another index.
    float GetDiscount(FestivalName name, int index, const std::string& group = kDefaultGroup) const;

private:
    std::map<std::pair<FestivalName, std::string>, std::array<float, kPackCount>> discounts;
};

} // namespace online
