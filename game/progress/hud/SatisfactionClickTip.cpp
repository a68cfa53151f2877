/*
 * Lets the base button handle the click first, then opens a bubble with the localized text of
 * "txt_satisfaction_tip".
 */
#include "game/progress/hud/SatisfactionClickTip.h"

#include "game/ui/CommonPopView.h"
#include "runtime/engine/core/ComponentType.h"
#include "studio/core/localization/GameLocalization.h"

namespace game {

void SatisfactionClickTip::OnClick() {
    studio::MirraUINormalButton::OnClick();
    CommonPopView::Create(studio::GameLocalization::Get("txt_satisfaction_tip"));
}

} // namespace game

HF_REGISTER_COMPONENT(game::SatisfactionClickTip)
