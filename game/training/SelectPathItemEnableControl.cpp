/*
 * Fills a locked trail entry once, with the shared goods icons and the level its row carries, and
 * can shake an object along the bound curve.
 */
#include "game/training/SelectPathItemEnableControl.h"

#include "game/training/SelctPathItemControl.h"
#include "game/ui/ComShakeUi.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/ui/Text.h"

#include <string>

HF_REGISTER_COMPONENT(game::SelectPathItemEnableControl)

namespace game {

void SelectPathItemEnableControl::InitItem(const TrailElement& row) {
    SelctPathItemControl::ShowGoodsIcons(row, {highChange01.get(), highChange02.get(), highChange03.get()});
    // The level comes from the row, not from the player's record; an unbound text is skipped.
    if (engine::Text* text = EnergyCostLevel.get()) {
        text->set_text(std::to_string(row.PlayerLevel));
    }
}

void SelectPathItemEnableControl::ShakeUi(engine::GameObject* target) {
    engine::Debug::LogError("ShakeUi");
    ShakeUiObject(target, shakeCurve, 40.0f);
}

} // namespace game
