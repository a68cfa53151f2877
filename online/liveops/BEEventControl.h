#pragma once
// BEEventControl: the entry to the live-operations backend; the start-up stages start it once
// (Initialize). It decides the server mode, loads that mode's document (BERawDataLoader), keeps
// which parent events run now, hands the store its backend items (GameBEControl) and then asks the
// campaign engine for the start-up decision point. The ad-popup parameters of the running events,
// merged in document order (a later event's value wins), go to the SDK's popup manager
// (platform::AdsControlManager) each time they change. The debug panel reads its fields. One instance
// per engine world; main thread only.

#include "online/liveops/BEModeType.h"
#include "online/liveops/BEParentEventData.h"
#include "online/liveops/BERawData.h"
#include "online/liveops/BERawDataLoader.h"
#include "studio/core/singleton/GeneralSingleton.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace online {

// The parent events of the document in use, and those running now.
struct BEEventData {
    std::vector<BEParentEventData> m_AllDataList;
    std::vector<BEParentEventData> m_ActiveDataList;
};

class BEEventControl : public studio::GeneralDefaultSingleton<BEEventControl> {
public:
    // Journals the start for the SDK stand-in, then starts the logger, the mode and the load. A
    // second call does nothing.
    void Initialize();
    // Loads the server mode (BEModeTypeControl) and, when backend debug asks for it, adds the
    // on-screen mode label (BEModeGUI).
    void InitModeType();
    // The backend mode in force.
    static BEModeType ModeType();

    // Takes a loaded document: records its source, the events and their states, and readies the
    // store's backend items. Initialize's load ends here; tests hand documents in directly.
    void ApplyRawData(BERawDataLoader::Result result);
    // Recomputes which events run at the game clock's time (UTC): inside their window and, for
    // cloud-synced events, not switched off by the cloud copy.
    void UpdateEventActive();
    // Drops the cloud-synced events from the running ones, then takes their states from the cloud
    // copy (the backend save).
    void UpdateCloudEventActive();

    bool IsActiveParentEvent(int beParentEventID) const;
    // The document has been taken (in whatever way, none included).
    bool IsLoaded() const { return m_Loaded; }
    // Runs once the document has been taken (at once when it has).
    void WhenLoaded(std::function<void()> action);

    online::RawDataSourceType RawDataSourceType = online::RawDataSourceType::None;
    std::optional<BERawData> m_RawData;
    BEEventData m_EventData;

    // Test seam: the Unix time the event windows are read at; none for the clock.
    void SetNowForTests(std::optional<std::int64_t> unixSeconds) { m_NowForTests = unixSeconds; }

private:
    std::int64_t NowUnixSeconds() const;
    // Merges the running events' ad-popup parameters and passes them on when they changed.
    void UpdateAdsControl();

    bool m_Initialized = false;
    bool m_Loaded = false;
    std::vector<std::function<void()>> m_WhenLoaded;
    std::optional<std::int64_t> m_NowForTests;
    json::Tree m_SentAdsControl = json::Tree::object();
};

} // namespace online
