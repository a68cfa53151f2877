/*
 * Each pointer press or release fires the matching event without arguments, so listeners learn
 * nothing of the pointer's position.
 */
#include "game/competition/CompetitionOperationControl.h"

namespace game {

void CompetitionOperationControl::OnPointerDown(engine::PointerEventData& eventData) {
    (void)eventData;
    onPressDownEvent.Invoke();
}

void CompetitionOperationControl::OnPointerUp(engine::PointerEventData& eventData) {
    (void)eventData;
    onPressUpEvent.Invoke();
}

} // namespace game

HF_REGISTER_COMPONENT(game::CompetitionOperationControl)
