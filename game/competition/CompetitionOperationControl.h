#pragma once
// CompetitionOperationControl: relays a press and its release on a UI area to events wired in the
// scene. Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/ui/EventInterfaces.h"
#include "runtime/engine/ui/UnityEvent.h"

namespace game {

class CompetitionOperationControl : public engine::MonoBehaviour,
                                    public engine::IPointerDownHandler,
                                    public engine::IPointerUpHandler {
    HF_COMPONENT(CompetitionOperationControl, "game::CompetitionOperationControl")
public:
    CompetitionOperationControl() = default;
    CompetitionOperationControl(const CompetitionOperationControl& other) = default;

    engine::UnityEvent<> onPressDownEvent;
    engine::UnityEvent<> onPressUpEvent;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

} // namespace game
