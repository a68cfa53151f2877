#pragma once
// EventExtendedView: a probe that logs what an event screen would show now. A view of the game
// context; owned by the engine.

#include "framework/kernel/injection/GameView.h"
#include "framework/net/NetworkCheck.h"
#include "framework/services/events/EventSystemService.h"

#include <memory>

namespace fw {

class EventExtendedView : public GameView {
    HF_COMPONENT(EventExtendedView, "fw::EventExtendedView")
    HF_INJECTABLE(EventExtendedView, GameView);

public:
    EventExtendedView() = default;
    EventExtendedView(const EventExtendedView& other) : GameView(other) {}

    HF_INJECT(std::shared_ptr<EventSystemService>, eventSystemService);
    HF_INJECT(std::shared_ptr<NetworkCheck>, networkCheck);

    void CheckEvents();
};

} // namespace fw
