#pragma once
// Adding listeners to an engine event trigger from code: each call appends a new entry of its own
// for the event type, even when the trigger already has one for that type. Main thread only.

#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/ui/EventTrigger.h"

#include <functional>

namespace fw {

struct EventTriggerExtensions {
    // Appends an entry of `type` whose one listener hands the event data to `callback`.
    static void AddTriggertListener(engine::EventTrigger* eventTrigger, engine::EventTriggerType type,
                                    std::function<void(engine::BaseEventData*)> callback);
};

} // namespace fw
