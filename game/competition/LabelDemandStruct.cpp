/*
 * Compares outfit demands by their labels and prints them for logs; IsSimilar rests on
 * SameElement, a one-way subset test.
 */
#include "game/competition/LabelDemandStruct.h"

#include <algorithm>

namespace game {

bool LabelDemandStruct::SameElement(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    // An empty a passes against anything. {red} is found in {red, blue}, but not the other way
    // round.
    return std::all_of(a.begin(), a.end(),
                       [&b](const std::string& label) { return std::find(b.begin(), b.end(), label) != b.end(); });
}

bool LabelDemandStruct::IsSimilar(const LabelDemandStruct& other) const {
    // One side without a type is enough to go on to the labels.
    if (ClothesType != game::ClothesType::None && other.ClothesType != game::ClothesType::None) {
        return false;
    }
    return SameElement(colorLabels, other.colorLabels) && SameElement(styleLabels, other.styleLabels);
}

std::string LabelDemandStruct::ToString() const {
    // An Any demand with the labels Red and Cute gives "Any-Red-Cute-".
    std::string text = Target == TargetType::Any ? std::string("Any") : ClothesTypeName(ClothesType);
    text += "-";
    for (const std::string& label : colorLabels) {
        text += label + "-";
    }
    for (const std::string& label : styleLabels) {
        text += label + "-";
    }
    return text;
}

} // namespace game
