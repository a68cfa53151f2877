#pragma once
// LabelDemandStruct: one outfit demand of a dressage competition: a clothes type (or any piece) that
// must show the given colour and style labels. The competition's demand list owns its demands; they
// are saved with the tournament's competitions.

#include "game/core/ClothesData.h"
#include "runtime/json/JsonFields.h"

#include <string>
#include <vector>

namespace game {

struct LabelDemandStruct {
    enum class TargetType { Cloth = 0, Any = 1 };

    // Cloth: the piece of ClothesType; Any: any worn piece.
    TargetType Target = TargetType::Cloth;
    // None (9999) when the demand names no type.
    game::ClothesType ClothesType = game::ClothesType::None;
    std::vector<std::string> colorLabels;
    std::vector<std::string> styleLabels;
    // The id of the clothes item that fits best; empty when none was chosen.
    std::string BestFitCloth;

    // Names a clothes type the player must wear.
    bool NamesClothesType() const {
        return Target == TargetType::Cloth && ClothesType != game::ClothesType::None;
    }

    // Whether a new demand repeats this one: never when both name a clothes type, else when every
    // colour and style label of this one is among the new one's.
    bool IsSimilar(const LabelDemandStruct& other) const;
    // Every element of a is in b.
    static bool SameElement(const std::vector<std::string>& a, const std::vector<std::string>& b);
    // "Any-" or the type's name and "-", then each colour and style label and "-" (debug logs).
    std::string ToString() const;

    HF_JSON_FIELDS(LabelDemandStruct, Target, ClothesType, colorLabels, styleLabels, BestFitCloth)
};

} // namespace game
