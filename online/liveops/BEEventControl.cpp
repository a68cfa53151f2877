/*
 * Turns a loaded backend document into the list of running events and pushes that list outward.
 * Control goes from Initialize through the load's callback to ApplyRawData, which stores the
 * document, recomputes the running events and then runs the actions queued by WhenLoaded.
 * UpdateEventActive and UpdateCloudEventActive rebuild the list in full or in part, and both
 * finish by passing it to GameBEControl and merging the ad parameters again. They work on the
 * stored document, so before ApplyRawData they find no events.
 */
#include "online/liveops/BEEventControl.h"

#include "online/save/GameGLDtoCDP.h"

#include "studio/core/debug/BEDebugData.h"
#include "studio/core/debug/BEDebugStatus.h"
#include "studio/core/debug/DebugToolHooks.h"
#include "online/liveops/BEClassTime.h"
#include "online/liveops/BELogger.h"
#include "online/liveops/BEModeTypeControl.h"
#include "online/liveops/BERequestPreparationData.h"
#include "online/liveops/BESaveData.h"
#include "online/liveops/GameBEControl.h"
#include "platform/publishing/AdsControlManager.h"
#include "runtime/base/DateTime.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/sdk/NativeSdk.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace online {

namespace {
const char* DownloadState(online::RawDataSourceType source) {
    switch (source) {
    case online::RawDataSourceType::Remote:
        return "download success, remote";
    case online::RawDataSourceType::Cache:
        return "download failed, use cache";
    case online::RawDataSourceType::Default:
        return "download failed, use default";
    // Leaves the switch to share the final return with any value outside the enum.
    case online::RawDataSourceType::None:
        break;
    }
    return "download failed, use none";
}
} // namespace

void BEEventControl::Initialize() {
    sdk::NativeSdk::Current().Call("BEEventControl", "Initialize");
    if (m_Initialized) {
        return;
    }
    // Set before the load starts, so a second call during the load does not start another.
    m_Initialized = true;
    // Every save of the backend data goes into the cloud save's copy of the progress as well.
    BESaveData::set_OnSaveAction([] { GameGLDtoCDP::Instance()->SaveData(); });
    BELogger::Initialize();
    // Must come before the load, which reads ModeType(); until a mode is loaded that returns QA.
    InitModeType();
    if (!studio::BEDebugData::IsEnabled()) {
        BELogger::LogInfo("backend switched off by the debug settings");
        // An empty result still takes the normal path, so m_Loaded is set and waiting actions run.
        // The start-up request is not made here.
        ApplyRawData(BERawDataLoader::Result{});
        return;
    }
    studio::BEDebugStatus::Instance().EventJsonDownloadState = "download start";
    // Shared with the callback, which may run after Initialize has returned.
    auto timing = std::make_shared<BEClassTime>("LoadJson");
    BERawDataLoader::Load(ModeType(), studio::BEDebugData::UseTestEnvironment(),
                          [timing](BERawDataLoader::Result result) {
                              timing->Stop();
                              studio::BEDebugStatus::CategoryLog().AddTime("LoadJson", *timing);
                              // The document is applied before the start-up request, so the
                              // running events are already known when that request is prepared.
                              BEEventControl::Instance()->ApplyRawData(std::move(result));
                              BERequestPreparationData::RequestStartup();
                          });
}

void BEEventControl::InitModeType() {
    // Loading also records the mode that ModeType() returns from then on.
    const BEModeType mode = BEModeTypeControl::LoadBEModeType();
    BELogger::Log("mode " + BEModeTypeName(mode));
    studio::DebugToolHooks::ShowModeLabel(mode);
}

BEModeType BEEventControl::ModeType() {
    return BEModeTypeControl::CurrentMode();
}

void BEEventControl::ApplyRawData(BERawDataLoader::Result result) {
    RawDataSourceType = result.source;
    m_RawData = std::move(result.data);
    auto& status = studio::BEDebugStatus::Instance();
    status.EventJsonDownloadState = DownloadState(RawDataSourceType);
    status.RequestJsonComplete = true;
    BELogger::LogInfo(std::string("RawDataSourceType ") + RawDataSourceTypeName(RawDataSourceType));
    // The events are copied, so m_EventData holds no pointers into m_RawData.
    m_EventData.m_AllDataList = m_RawData ? m_RawData->parentEvents : std::vector<BEParentEventData>{};
    status.categoryLog.Add("LoadJson", std::string("source ") + RawDataSourceTypeName(RawDataSourceType) +
                                           ", " + std::to_string(m_EventData.m_AllDataList.size()) +
                                           " events");
    const auto withPopup = std::count_if(m_EventData.m_AllDataList.begin(), m_EventData.m_AllDataList.end(),
                                         [](const BEParentEventData& e) { return !e.popupId.empty(); });
    status.categoryLog.Add("LocalPopupData", std::to_string(withPopup) + " events with a popup");
    status.time = base::DateTime::UtcNow().ToString();
    UpdateEventActive();
    // Set once the running events are known and before the actions run. An action that calls
    // WhenLoaded again is therefore run at once and not queued.
    m_Loaded = true;
    // Emptying the member first means each action runs once, even when another document is applied
    // later.
    auto actions = std::exchange(m_WhenLoaded, {});
    for (auto& action : actions) {
        action();
    }
}

std::int64_t BEEventControl::NowUnixSeconds() const {
    return m_NowForTests ? *m_NowForTests : base::DateTime::UtcNow().ToUnixTimeSeconds();
}

void BEEventControl::UpdateEventActive() {
    // Read once so that every event is judged at the same instant.
    const std::int64_t now = NowUnixSeconds();
    const BESaveData& save = BESaveData::Instance();
    m_EventData.m_ActiveDataList.clear();
    for (const auto& event : m_EventData.m_AllDataList) {
        // An event without cloudSync is judged by its window alone; the save's switch is not
        // consulted for it.
        if (event.IsInTime(now) && (!event.cloudSync || !save.IsEventSwitchedOff(event.beParentEventID))) {
            m_EventData.m_ActiveDataList.push_back(event);
        }
    }
    studio::BEDebugStatus::CategoryLog().Add(
        "EventTrigger", std::to_string(m_EventData.m_ActiveDataList.size()) + " of " +
                            std::to_string(m_EventData.m_AllDataList.size()) + " events active");
    // The pointer leads into m_RawData. ApplyRawData replaces that document in place and then
    // comes through here, which passes the pointer again.
    GameBEControl::Instance()->Init(m_RawData ? &*m_RawData : nullptr, m_EventData.m_ActiveDataList);
    UpdateAdsControl();
}

// Events without cloudSync keep their state from the last UpdateEventActive; their windows are not
// checked again here.
void BEEventControl::UpdateCloudEventActive() {
    std::erase_if(m_EventData.m_ActiveDataList, [](const BEParentEventData& e) { return e.cloudSync; });
    const std::int64_t now = NowUnixSeconds();
    const BESaveData& save = BESaveData::Instance();
    for (const auto& event : m_EventData.m_AllDataList) {
        if (event.cloudSync && event.IsInTime(now) && !save.IsEventSwitchedOff(event.beParentEventID)) {
            m_EventData.m_ActiveDataList.push_back(event);
        }
    }
    BELogger::Log("cloud event states applied");
    GameBEControl::Instance()->Init(m_RawData ? &*m_RawData : nullptr, m_EventData.m_ActiveDataList);
    UpdateAdsControl();
}

void BEEventControl::UpdateAdsControl() {
    json::Tree merged = json::Tree::object();
    for (const auto& event : m_EventData.m_ActiveDataList) {
        // Null is the ordinary case of an event without parameters, so it passes without a
        // warning.
        if (event.adsControl.is_null()) {
            continue;
        }
        if (!event.adsControl.is_object()) {
            BELogger::LogWarning("event " + std::to_string(event.beParentEventID) +
                                 ": adsControl is not an object; ignored");
            continue;
        }
        // Merging {a: 1, b: 2} and then {b: 3} gives {a: 1, b: 3}.
        for (const auto& [key, value] : event.adsControl.items()) {
            merged[key] = value;
        }
    }
    // The remembered value starts as an empty object, so a start without any parameters sends
    // nothing.
    if (merged == m_SentAdsControl) {
        return;
    }
    // Remembered even when empty: if the parameters go from {a: 1} to none and back to {a: 1}, the
    // second {a: 1} differs from the remembered value and is sent again.
    m_SentAdsControl = merged;
    // With none left the SDK keeps pacing by the last configuration; an empty one tells it nothing.
    if (!merged.empty()) {
        platform::AdsControlManager::Instance()->UpdatePopupConfiguration(&merged);
    }
}

// Answers from the list as last computed, not from the clock, so an event whose window has just
// ended counts until the next update.
bool BEEventControl::IsActiveParentEvent(int beParentEventID) const {
    return std::any_of(m_EventData.m_ActiveDataList.begin(), m_EventData.m_ActiveDataList.end(),
                       [&](const BEParentEventData& e) { return e.beParentEventID == beParentEventID; });
}

void BEEventControl::WhenLoaded(std::function<void()> action) {
    if (!action) {
        return;
    }
    if (m_Loaded) {
        // Runs inside this call, before WhenLoaded returns.
        action();
    } else {
        m_WhenLoaded.push_back(std::move(action));
    }
}

} // namespace online
