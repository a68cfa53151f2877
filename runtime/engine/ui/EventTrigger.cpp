/*
 * Adds entries to the list and, for each event, calls those whose eventID matches, in list order.
 */
#include "runtime/engine/ui/EventTrigger.h"

#include "runtime/engine/ui/EventData.h"

HF_REGISTER_COMPONENT(engine::EventTrigger)

namespace engine {

// The returned reference holds only until triggers_ next changes size, as the vector may then move
// its entries.
EventTrigger::Entry& EventTrigger::AddListener(EventTriggerType type, TriggerEvent::Listener callback) {
    Entry entry;
    entry.eventID = type;
    entry.callback.AddListener(std::move(callback));
    triggers_.push_back(std::move(entry));
    return triggers_.back();
}

void EventTrigger::Raise(EventTriggerType type, BaseEventData& data) {
    // By index: a callback may add entries.
    for (std::size_t i = 0; i < triggers_.size(); ++i) {
        if (triggers_[i].eventID == type) {
            triggers_[i].callback.Invoke(&data);
        }
    }
}

} // namespace engine
