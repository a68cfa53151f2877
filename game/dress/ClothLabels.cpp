/*
 * Spreads an item's labels over two parents by position alone, so the caller must put the colour
 * first.
 */
#include "game/dress/ClothLabels.h"

#include "game/dress/ClothLabelTip.h"
#include "runtime/engine/core/Transform.h"

namespace game {

void ClothLabels::InitLabels(const std::vector<std::string>& labels) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        engine::Transform* parent = i == 0 ? colorLabel.get() : styleLabel.get();
        // A tip that could not be created is skipped, so _tips may be shorter than the labels.
        if (ClothLabelTip* tip = ClothLabelTip::Create(parent, labels[i])) {
            _tips.emplace_back(tip);
        }
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::ClothLabels)
