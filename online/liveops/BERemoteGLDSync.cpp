/*
 * Selects from a backend document the parent events whose ids were recorded earlier through
 * SetLinkedParentIds. GetParentData prefers the document held by BEEventControl and turns to the
 * disk cache only when there is none. Until ids are recorded, it returns an empty list.
 */
#include "online/liveops/BERemoteGLDSync.h"

#include "studio/core/debug/BEDebugData.h"
#include "studio/core/debug/BEDebugStatus.h"
#include "online/liveops/BEEventControl.h"
#include "online/liveops/BELinkSettingsData.h"
#include "online/liveops/BERawDataLoader.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>
#include <cstddef>

namespace online {

namespace {
struct SyncState {
    std::vector<int> ids;
};
} // namespace

void BERemoteGLDSync::SetLinkedParentIds(std::vector<int> ids) {
    studio::detail::World<SyncState>().ids = std::move(ids);
}

std::vector<BEParentEventData> BERemoteGLDSync::GetParentData(bool needActive) {
    const BEEventControl* control = BEEventControl::Instance();
    // Declared outside the branch because data may point into it until the function ends.
    std::optional<BERawData> cached;
    const BERawData* data = control->m_RawData ? &*control->m_RawData : nullptr;
    const char* source = RawDataSourceTypeName(control->RawDataSourceType);
    if (data == nullptr) {
        // Passing mode and environment picks the tagged read, so a cache downloaded for another
        // backend yields nothing.
        cached = BERawDataLoader::ReadCache(static_cast<std::size_t>(BELinkSettingsData::Current().maxDocumentBytes),
                                            BEEventControl::ModeType(), studio::BEDebugData::UseTestEnvironment());
        data = cached ? &*cached : nullptr;
        source = "Cache";
    }
    studio::BEDebugStatus::CategoryLog().Add("RemoteGLD", std::string("source ") + (data ? source : "None"));
    std::vector<BEParentEventData> events;
    if (data == nullptr) {
        return events;
    }
    const auto& ids = studio::detail::World<SyncState>().ids;
    // Walking the document rather than the ids keeps the document's order, and an id recorded
    // twice still yields its event once.
    for (const auto& event : data->parentEvents) {
        if (std::find(ids.begin(), ids.end(), event.beParentEventID) == ids.end()) {
            continue;
        }
        if (!needActive || control->IsActiveParentEvent(event.beParentEventID)) {
            events.push_back(event);
        }
    }
    return events;
}

} // namespace online
