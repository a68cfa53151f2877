#pragma once
// ClothLabelData: the colour and style label names clothes rows carry in `tagList` (the first tag
// is the colour, the rest styles) and the icon each label shows. One lazy instance per engine
// world, read by the item buttons' label tips and the requirement tips.

#include "game/core/SingletonTool.h"

#include <string>
#include <vector>

namespace game {

class ClothLabelData : public SingletonTool<ClothLabelData> {
public:
    void Init() override {}

    // Style labels; the last entry repeats "Cute" as the table's label list does.
    std::vector<std::string> Label = {"Casual", "Formal", "Warm", "Cute", "Glam", "Cowgirl", "Cute"};
    std::vector<std::string> ColorLabel = {"Red",    "Green",  "Blue", "Brown",  "Black",  "White", "Yellow",
                                           "Pink",   "Purple", "Orange", "Gold", "Silver", "Grey"};

    // "color_{label}" for a colour label (exact match), otherwise "icon_{label}", the label lower-cased.
    std::string GetIconPath(const std::string& label) const;
};

} // namespace game
