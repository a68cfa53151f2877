#include "framework/core/extensions/EventTriggerExtensions.h"

#include <utility>

namespace fw {

void EventTriggerExtensions::AddTriggertListener(engine::EventTrigger* eventTrigger,
                                                 engine::EventTriggerType type,
                                                 std::function<void(engine::BaseEventData*)> callback) {
    engine::EventTrigger::Entry entry;
    entry.eventID = type;
    entry.callback.AddListener(
        [callback = std::move(callback)](engine::BaseEventData* data) { callback(data); });
    eventTrigger->triggers().push_back(std::move(entry));
}

} // namespace fw
