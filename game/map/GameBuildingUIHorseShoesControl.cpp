/*
 * Applies a building's level to the horseshoes, the text and the display's height. The fields
 * level, maxLevel and timerShowing are read at the moment of a call, so whoever owns the values
 * must set them first and then call again after a change.
 */
#include "game/map/GameBuildingUIHorseShoesControl.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/MirraLocalization.h"

HF_REGISTER_COMPONENT(game::GameBuildingUIHorseShoesControl)

namespace game {

void GameBuildingUIHorseShoesControl::SetLevelHorseShoesEnable(bool enable) {
    shown_ = enable && maxLevel > 1;
    for (size_t i = 0; i < horseShoes.size(); ++i) {
        if (engine::GameObject* shoe = horseShoes[i].get()) {
            // Index i belongs to level i + 1: at level 2 with three horseshoes, indexes 0 and 1
            // show and index 2 is hidden.
            shoe->SetActive(shown_ && static_cast<int>(i) < level);
        }
    }
    if (engine::Text* text = levelText.get()) {
        text->gameObject()->SetActive(shown_);
        text->set_text(studio::MirraLocalization::Format("txt_level_text", level));
    }
}

void GameBuildingUIHorseShoesControl::UpdateHorseShoesPos() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
        const engine::Vector2 at = rect->anchoredPosition();
        // Starts from rootY and not from the current y, so repeated calls don't add up: 105
        // becomes 155 with a timer and 105 again without.
        rect->set_anchoredPosition(engine::Vector2(at.x, timerShowing ? rootY + 50.0f : rootY));
    }
}

void GameBuildingUIHorseShoesControl::PlayUpgradeAnim(int comingLevel) {
    blinking_ = comingLevel;
    // Levels count from 1, so level 3 lights index 2; a level outside the list is only recorded.
    if (comingLevel >= 1 && comingLevel <= static_cast<int>(horseShoes.size())) {
        if (engine::GameObject* shoe = horseShoes[comingLevel - 1].get()) {
            shoe->SetActive(true);
        }
    }
}

void GameBuildingUIHorseShoesControl::SetPosition(engine::Vector2 anchored) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
        rect->set_anchoredPosition(anchored);
    }
}

} // namespace game
