/*
 * Turns pointer drags on the handle into bar progress: the engine's drag callbacks forward to the
 * OnMC methods, and the move step does the work, feeding the bar, sending the rotate signal and
 * then checking for completion.
 */
#include "game/care/GameFeedStirItem.h"

#include "game/care/ActivityFillBar.h"
#include "game/core/GameSignals.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/time/Time.h"

HF_REGISTER_COMPONENT(game::GameFeedStirItem)

namespace game {

void GameFeedStirItem::OnBeginDrag(engine::PointerEventData& eventData) {
    OnMCDragStart(eventData);
}

void GameFeedStirItem::OnDrag(engine::PointerEventData& eventData) {
    OnMCDragMove(eventData);
}

void GameFeedStirItem::OnEndDrag(engine::PointerEventData& eventData) {
    OnMCDragEnd(eventData);
}

void GameFeedStirItem::OnMCDragStart(engine::PointerEventData&) {
    m_InDrag = true;
}

void GameFeedStirItem::OnMCDragMove(engine::PointerEventData&) {
    if (!m_InDrag) {
        return;
    }
    ActivityFillBar* bar = fillBar.get();
    if (bar != nullptr) {
        // Scaled by frame time: a move in a frame of 0.05 s adds 0.05 * 40 = 2 points, before the
        // target is tested below.
        bar->AddFillValue(engine::Time::deltaTime() * kPointsPerSecond);
    }
    GameSignals::RotateStainSignal().Dispatch();
    // The callback may remove itself or destroy the handle: call a copy.
    if (bar != nullptr && bar->toPercent >= 1.0f && OnProcessFill) {
        auto callback = OnProcessFill;
        callback();
    }
}

void GameFeedStirItem::OnMCDragEnd(engine::PointerEventData&) {
    StopDrag();
}

} // namespace game
