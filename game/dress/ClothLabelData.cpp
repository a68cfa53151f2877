/*
 * Builds the icon path of a clothes label, with the prefix chosen by whether the label is a known
 * colour.
 */
#include "game/dress/ClothLabelData.h"

#include <algorithm>
#include <cctype>

namespace game {

std::string ClothLabelData::GetIconPath(const std::string& label) const {
    std::string lower = label;
    // The unsigned char parameter matters, since std::tolower is undefined for negative char
    // values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Compares the label as given, not the lowered copy: "Red" gives "color_red", but "red" gives
    // "icon_red".
    const bool colour = std::find(ColorLabel.begin(), ColorLabel.end(), label) != ColorLabel.end();
    return (colour ? "color_" : "icon_") + lower;
}

} // namespace game
