#pragma once
// IGameAnalyticsEvents: the game's analytics events that the platform's services send but cannot
// include (the events are built from the game's record, in game/core/analytics). The game provides
// it through base::Provided<IGameAnalyticsEvents>; without it (a build of the platform alone), or
// while the game's analytics manager is not there, nothing is sent and there is no game record.

#include "analytics/DDNAPopupResult.h"
#include "runtime/base/Provided.h"

#include <string>

namespace analytics {

class IGameAnalyticsEvents {
public:
    virtual ~IGameAnalyticsEvents() = default;

    // The "uiInteraction" event (GameDDNAManager::SendUiInteractionDDNA).
    virtual void SendUiInteraction(int actionType, const std::string& uiName, const std::string& uiType) = 0;
    // The "popUp" event of a popup the player closed with the result (GameDDNAPopUpData::LunchDDNA,
    // opened by the game itself, without a spend record).
    virtual void SendPopupResult(const std::string& popupName, DDNAPopupResult result) = 0;
    // Whether the game's analytics reads a game record (a game database and a record are there).
    virtual bool HasGameRecord() = 0;
};
inline const base::Provided<IGameAnalyticsEvents>::Listing kGameAnalyticsEventsSlot{
    "analytics::IGameAnalyticsEvents"};

} // namespace analytics
