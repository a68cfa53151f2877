/*
 * Shows a running countdown as text, as a bar that fills up while time runs out, and as a rush
 * price. ProcessUpdate refreshes all three from the remaining time it is given and keeps no time
 * of its own. Each part is skipped if its reference is not set.
 */
#include "game/map/NormalTimeBar.h"

#include "game/core/GameRecordStateModel.h"
#include "game/map/MainSceneBuildingBar.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <cmath>

HF_REGISTER_COMPONENT(game::NormalTimeBar)

namespace game {

std::string NormalTimeBar::TimeText(base::TimeSpan remaining) {
    if (remaining.Ticks() <= 0) {
        return "00:00";
    }
    // Hours are folded into the minutes: 1 h 15 min 9 s gives 75 and 9, so "75:09".
    const std::int64_t minutes = static_cast<std::int64_t>(std::floor(remaining.TotalMinutes()));
    return base::Format("{0:D2}:{1:D2}", minutes, remaining.Seconds());
}

void NormalTimeBar::ProcessUpdate(base::TimeSpan pTimeRemaining, float pBarMaxValue) {
    if (timeText) {
        timeText->set_text(TimeText(pTimeRemaining));
    }
    if (progress) {
        // Overdue time counts as 0 left, which gives a full bar. With 75 s left of 300 the fill is
        // 1 - 0.25 = 0.75. pBarMaxValue must be above zero, as it is the divisor.
        const double left = std::max(0.0, pTimeRemaining.TotalSeconds());
        progress->set_fillAmount(static_cast<float>(1.0 - left / pBarMaxValue));
    }
    UpdatePrice(pTimeRemaining);
}

void NormalTimeBar::UpdatePrice(base::TimeSpan pTimeRemaining) {
    if (!rushText) {
        return;
    }
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    rushText->set_text(MainSceneBuildingBar::PriceText(MainSceneBuildingBar::RushPrice(pTimeRemaining),
                                                       record ? record->diamond() : 0));
    engine::Transform* t = rushText->transform()->parent();
    t = t != nullptr ? t->parent() : nullptr;
    if (auto* button = dynamic_cast<engine::RectTransform*>(t)) {
        // Measured after the new text is set, so the text's grandparent fits it: a preferred width
        // of 50 gives 120. The height stays.
        button->set_sizeDelta(engine::Vector2(rushText->preferredWidth() + 70.0f, button->sizeDelta().y));
    }
}

} // namespace game
