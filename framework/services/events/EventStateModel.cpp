/*
 * Keeps unConcludedEvents as a filtered copy of the loaded rows: initialising, syncing and saving
 * each end by rebuilding it. Lookups return copies, so SetConcluded changes its copy and hands it
 * to SaveEvent before it takes effect.
 */
#include "framework/services/events/EventStateModel.h"

#include "runtime/engine/core/Debug.h"

namespace fw {

void EventStateModel::Init() {
    SharedStateModel<EventStateData>::Init();
    RefreshUnConcludedEvents();
}

void EventStateModel::RefreshUnConcludedEvents() {
    // Filled aside and then moved in, so references into the previous list's elements do not
    // survive a rebuild.
    std::vector<EventStateData> open;
    for (const EventStateData& row : _sharedStateItems) {
        if (!row.isConcluded) {
            open.push_back(row.Clone());
        }
    }
    unConcludedEvents = std::move(open);
}

bool EventStateModel::ValidateAfterSync() {
    SharedStateModel<EventStateData>::ValidateAfterSync();
    RefreshUnConcludedEvents();
    return true;
}

bool EventStateModel::IsConcluded(const std::string& eventId) const {
    const auto row = GetEvent(eventId);
    return !row || row->isConcluded;
}

std::int32_t EventStateModel::GetEventScore(const std::string& eventId) const {
    const auto row = GetEvent(eventId);
    return row ? row->score : 0;
}

std::int32_t EventStateModel::GetPlayerBucket(const std::string& eventId) const {
    const auto row = GetEvent(eventId);
    return row ? row->bucket : 0;
}

void EventStateModel::SetConcluded(const std::string& eventId) {
    auto row = GetEvent(eventId);
    if (!row) {
        engine::Debug::LogError(std::string(Tag) + " Cannot find an event with the specified id : " + eventId);
        return;
    }
    // Stops a second conclusion before the save and the signal, so listeners are not told twice.
    if (row->isConcluded) {
        engine::Debug::LogError(std::string(Tag) + " Event is already concluded : " + eventId);
        return;
    }
    row->isConcluded = true;
    // Comes before the signal so that a listener reading the unconcluded list gets the rebuilt
    // one.
    SaveEvent(*row);
    if (eventConcludedSignal) {
        eventConcludedSignal->Dispatch(eventId);
    }
}

bool EventStateModel::SaveEvent(const EventStateData& eventState) {
    const bool saved = Save(eventState);
    RefreshUnConcludedEvents();
    return saved;
}

} // namespace fw
