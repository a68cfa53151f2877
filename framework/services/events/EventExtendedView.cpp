/*
 * Asks the event service for its current state and writes one warning per outcome, changing
 * nothing in the view itself.
 */
#include "framework/services/events/EventExtendedView.h"

#include "framework/services/events/EventSystemService.h"
#include "runtime/engine/core/Debug.h"

namespace fw {

void EventExtendedView::CheckEvents() {
    if (!eventSystemService) {
        return;
    }
    // There is no default branch, so a new EventDispatch value logs nothing until it gets a case
    // here. Without the service the method returns before asking.
    switch (eventSystemService->CheckEventState()) {
    case EventDispatch::noInternet: engine::Debug::LogWarning("EventExtendedView No Internet Available"); break;
    case EventDispatch::showCurrent: engine::Debug::LogWarning("EventExtendedView Show Current Available"); break;
    case EventDispatch::showAvailable: engine::Debug::LogWarning("EventExtendedView Show Available events"); break;
    case EventDispatch::noEvents: engine::Debug::LogWarning("EventExtendedView No Events Available"); break;
    case EventDispatch::requestFailed:
        engine::Debug::LogWarning("EventExtendedView Request to server failed");
        break;
    }
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::EventExtendedView)
