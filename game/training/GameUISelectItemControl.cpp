/*
 * Writes a training's price into the tip's two labels as negative amounts, so a cost of 10 reads
 * "-10"; an unset label is skipped.
 */
#include "game/training/GameUISelectItemControl.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/ui/Text.h"

HF_REGISTER_COMPONENT(game::GameUISelectItemControl)

namespace game {

void GameUISelectItemControl::ShowCosts(int gold, int energy) {
    if (engine::Text* text = energyText.get()) {
        text->set_text("-" + std::to_string(energy));
    }
    if (engine::Text* text = goldText.get()) {
        text->set_text("-" + std::to_string(gold));
    }
}

} // namespace game
