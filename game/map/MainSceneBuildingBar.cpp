/*
 * Drives a timer bar from the values its caller passes in. ProcessUpdate takes the time left,
 * writes it as text, turns it into a slider fill and hands it on to UpdatePrice, which prices the
 * rush from the player's record and sizes the button to the new text. Nothing here counts time
 * down, so the display stands still between calls. OnDisable uses the wake time and the rushed
 * flag to decide whether a close is reported.
 */
#include "game/map/MainSceneBuildingBar.h"

#include "game/core/analytics/GameDDNAPopUpData.h"
#include "game/core/GameRecordStateModel.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Slider.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/MirraLocalization.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <cmath>

HF_REGISTER_COMPONENT(game::MainSceneBuildingBar)

namespace game {

namespace {

// The rect two levels above the text: the rush button.
engine::RectTransform* RushButtonRect(engine::Text* text) {
    engine::Transform* t = text != nullptr ? text->transform()->parent() : nullptr;
    t = t != nullptr ? t->parent() : nullptr;
    return dynamic_cast<engine::RectTransform*>(t);
}

void Widen(engine::RectTransform* rect, float width) {
    if (rect != nullptr) {
        rect->set_sizeDelta(engine::Vector2(width, rect->sizeDelta().y));
    }
}

// Without a player record the balance counts as 0, so PriceText shows a price above zero in red.
int Gems() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    return record ? record->diamond() : 0;
}

} // namespace

MainSceneBuildingBar::MainSceneBuildingBar(const MainSceneBuildingBar&) = default;

std::string MainSceneBuildingBar::TimeText(base::TimeSpan remaining) {
    if (remaining.Ticks() <= 0) {
        return "00:00:00";
    }
    // Hours come from the total, because the hour part of a time span starts again at 24: 49.5
    // hours gives 49, with 30 from Minutes().
    const std::int64_t hours = static_cast<std::int64_t>(std::floor(remaining.TotalHours()));
    return base::Format("{0:D2}:{1:D2}:{2:D2}", hours, remaining.Minutes(), remaining.Seconds());
}

std::string MainSceneBuildingBar::PriceText(int price, int gems) {
    // The colour is argument 1 though it stands first in the text. Holding exactly the price
    // counts as enough: 50 gems against 50 is white, 49 is red.
    return base::Format("<color=#{1}>{0}</color>", price, gems < price ? "FF0000" : "FFFFFF");
}

int MainSceneBuildingBar::RushPrice(base::TimeSpan remaining) {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    const double seconds = std::max(0.0, remaining.TotalSeconds());
    return record ? record->GetDiamonByTime(seconds) : 0;
}

void MainSceneBuildingBar::Awake() {
    fw::GameView::Awake();
    if (!activeRoot) {
        activeRoot = engine::Ref<engine::GameObject>(gameObject());
    }
    // Taken on waking and not at each showing; OnDisable measures its one second from here.
    tStartTime = engine::Time::time();
}

void MainSceneBuildingBar::ProcessUpdate(base::TimeSpan pTimeRemaining, float pBarMaxValue) {
    if (timeText) {
        timeText->set_text(TimeText(pTimeRemaining));
    }
    if (slider) {
        const double left = std::max(0.0, pTimeRemaining.TotalSeconds());
        // The fill grows as time runs out: 30 seconds left of 120 gives 0.75. pBarMaxValue is in
        // seconds and must be above zero, since it divides.
        slider->set_value(static_cast<float>(1.0 - left / pBarMaxValue));
    }
    UpdatePrice(pTimeRemaining);
}

void MainSceneBuildingBar::UpdatePrice(base::TimeSpan pTimeRemaining) {
    const int price = forceFree ? 0 : RushPrice(pTimeRemaining);
    if (!rushText) {
        return;
    }
    rushText->set_text(studio::MirraLocalization::Get("txt_com_btn_rush") + "  " + PriceText(price, Gems()));
    // The widths follow the text just set: a preferred width of 100 gives a 170 button and a 520
    // background. With haveRvRushBtn both keep their size.
    if (!haveRvRushBtn) {
        const float width = rushText->preferredWidth();
        Widen(RushButtonRect(rushText.get()), width + 70.0f);
        Widen(whiteBgRect.get(), width + 420.0f);
    }
}

void MainSceneBuildingBar::SetIconImage(engine::Sprite* sprite) {
    if (barIconImage) {
        barIconImage->set_sprite(sprite);
        barIconImage->SetNativeSize();
    }
}

void MainSceneBuildingBar::SetRootActive(bool active) {
    if (activeRoot && activeRoot->activeSelf() != active) {
        activeRoot->SetActive(active);
    }
}

void MainSceneBuildingBar::OnDisable() {
    fw::GameView::OnDisable();
    if (engine::Time::time() - tStartTime <= 1.0f) {
        return;
    }
    if (isSpeedUp_) {
        // The flag is used up here, so one rush silences one report and a later close counts
        // again.
        isSpeedUp_ = false;
    } else if (building_) {
        game::GameDDNAPopUpData::LunchDDNA_BuildBarClose(*building_, isUpgrade_);
    }
}

} // namespace game
