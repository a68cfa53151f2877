/*
 * Runs the map's campaign popups and the force-update check as routines that wait by yielding.
 * Play goes through a copy of the active events and holds at each popup until it is gone,
 * remembering the event ids in m_Shown. CheckAppInfo waits for the document up to a time limit and
 * then runs CheckForceUpdate as a nested routine.
 */
#include "online/liveops/GameCampaignPopupControl.h"

#include "game/ui/ComPopupManager.h"
#include "online/liveops/BEEventControl.h"
#include "online/liveops/BELogger.h"
#include "online/liveops/VEZevUzirOzez.h"
#include "platform/services/ForceUpdateChecker.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/time/Time.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace online {

engine::Routine GameCampaignPopupControl::Play(std::function<bool()> enable) {
    // A copy: the running events may change while a popup is open.
    const std::vector<BEParentEventData> events = BEEventControl::Instance()->m_EventData.m_ActiveDataList;
    for (const auto& event : events) {
        if (event.popupId.empty() || m_Shown.count(event.beParentEventID) > 0) {
            continue;
        }
        // Asked again before each popup, after the previous one has closed; an empty enable counts
        // as yes. Events not reached stay out of m_Shown, so a later Play can still show them.
        if (enable && !enable()) {
            co_return;
        }
        if (!engine::Templates::Has(event.popupId)) {
            continue;
        }
        // Marked before opening, so an event whose popup fails to open is not tried again.
        m_Shown.insert(event.beParentEventID);
        game::ComPopupManager* popups = game::ComPopupManager::Instance();
        engine::GameObject* shown = popups != nullptr ? popups->ShowPopupWithPrefab(event.popupId) : nullptr;
        if (shown == nullptr) {
            continue;
        }
        BELogger::Log("campaign popup " + event.popupId + " for event " + std::to_string(event.beParentEventID));
        m_Showing = shown;
        // The reference stops being alive when the popup object is destroyed, which is what lets
        // the next event have its turn.
        while (m_Showing.IsAlive()) {
            co_yield nullptr;
        }
        m_Showing = nullptr;
    }
}

engine::Routine GameCampaignPopupControl::CheckAppInfo() {
    // Unscaled time keeps the limit in real seconds while the game is paused or slowed. Started at
    // 5, the wait ends at 15 at the latest, and the check then runs even without a loaded
    // document.
    const float limit = engine::Time::unscaledTime() + kWaitDocumentSeconds;
    while (!BEEventControl::Instance()->IsLoaded() && engine::Time::unscaledTime() < limit) {
        co_yield nullptr;
    }
    engine::Routine check = CheckForceUpdate();
    co_yield std::move(check);
}

engine::Routine GameCampaignPopupControl::CheckForceUpdate() {
    std::shared_ptr<VEZevUzirOzez> info = VEZevUzirOzez::GetForceUpdateInfo();
    if (!info) {
        co_return;
    }
    // Shared with the callback, so the flag still exists if the answer comes after this routine
    // has been dropped. Either answer ends the wait.
    auto ended = std::make_shared<bool>(false);
    platform::ForceUpdateChecker::Instance()->CheckUpdate(*info, [ended](bool) { *ended = true; });
    while (!*ended) {
        co_yield nullptr;
    }
}

} // namespace online
