#pragma once
// The player's records of the live events registered to ("event_state"), with the list of those
// not yet concluded. A record is stored when the server answers a registration, its score rises
// through the event service, and it is concluded once, which EventConcludedSignal announces with
// the event id. Lookups hand out copies; a missing record answers nothing, 0 or "concluded".
// Bound as a cross-context singleton.

#include "framework/data/SharedStateModel.h"
#include "framework/services/events/EventStateData.h"
#include "runtime/inject/Signal.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fw {

class EventConcludedSignal : public inject::Signal<std::string> {};

class EventStateModel : public SharedStateModel<EventStateData> {
    HF_INJECTABLE(EventStateModel, SharedStateModelBase);

public:
    static constexpr const char* Tag = "EventStateModel";

    HF_INJECT(std::shared_ptr<EventConcludedSignal>, eventConcludedSignal);

    void Init() override;
    void RefreshUnConcludedEvents();
    bool ValidateAfterSync() override;

    // True when no record has the id or the record is concluded.
    bool IsConcluded(const std::string& eventId) const;
    // A copy of the first record with the id; none without one.
    std::optional<EventStateData> GetEvent(const std::string& eventId) const { return GetSharedStateItem(eventId); }
    // The unconcluded records in table order; the list is rebuilt (not replaced in place) on every
    // save and sync, so hold a copy across those.
    const std::vector<EventStateData>& GetUnConcludedEvents() const { return unConcludedEvents; }
    std::int32_t GetEventScore(const std::string& eventId) const;
    std::int32_t GetPlayerBucket(const std::string& eventId) const;
    void SetConcluded(const std::string& eventId);
    // Writes the record, reloads the table and rebuilds the unconcluded list; false when the write
    // failed.
    bool SaveEvent(const EventStateData& eventState);

private:
    std::vector<EventStateData> unConcludedEvents;
};

} // namespace fw
