/*
 * Reads the event lists in Awake and uses them in Start to show a banner, so Start sees the lists
 * as they were at Awake. The download routine is the one of EventAvailableView.
 */
#include "framework/services/events/EventCurentView.h"

#include "framework/net/RemoteImageService.h"
#include "framework/services/events/EventAvailableView.h"
#include "framework/services/events/EventSystemService.h"
#include "runtime/engine/core/Debug.h"

namespace fw {

void EventCurentView::Awake() {
    MainView::Awake();
    if (eventSystemService) {
        currentEventData = eventSystemService->GetCurrentEvents();
        availableEventData = eventSystemService->GetAvailableEvents();
    }
}

void EventCurentView::Start() {
    MainView::Start();
    // Both lists must have an entry: a current event alone is not enough, because the banner's
    // asset is taken from the available event.
    if (currentEventData.empty() || availableEventData.empty()) {
        engine::Debug::LogWarning("EventCurentView: no current event to show");
        return;
    }
    currentEvent = currentEventData.front();
    availableEvent = availableEventData.front();
    if (availableEvent->assets.empty() || !remoteImageService) {
        return;
    }
    StartCoroutine(EventAvailableView::LoadImage(remoteImageService->getCachedWWW(availableEvent->assets.front().value),
                                                 bannerImage),
                   "LoadBanner");
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::EventCurentView)
