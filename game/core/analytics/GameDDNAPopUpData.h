#pragma once
// GameDDNAPopUpData: the analytics "popUp" event, sent when a popup closes (or by callers that report
// a popup's outcome themselves): which popup, how it ended, how it was opened (by the game's own
// queue or by the player), where, and what it cost. A static class; DDNAPopupResult
// (analytics/DDNAPopupResult.h) and the spend record are the small value types its callers hold.

#include "analytics/DDNAPopupResult.h"
#include "game/core/analytics/GameDDNADataBase.h"

#include <any>
#include <map>
#include <string>

namespace game {
struct BuildingStateStruct;
} // namespace game

namespace game {

// The event's text for a result ("Close", "GO"); the number for a value without a name.
std::string DDNAPopupResultName(analytics::DDNAPopupResult result);

// What a popup cost the player.
struct GameDDNAPopupSpend {
    int energySpend = 0;
};

class GameDDNAPopUpData {
public:
    using Parameters = std::map<std::string, std::any>;

    // The "popUp" record with the fields below, to complete (AddEventData) and Send.
    static GameDDNADataBase Create(const std::string& popupName, analytics::DDNAPopupResult result,
                                   const GameDDNAPopupSpend* spend, bool isAuto);

    // Sends "popUp" with popUpName, popupResult, popUpOpenType ("auto" or "requiredClick"),
    // popUpLocation (the active scene unless the extra parameters name one), energySpend (0 without
    // a spend record) and userLevel; the extra parameters are added last, then the player values.
    // Nothing for an empty name.
    static void LunchDDNA(const std::string& popupName, analytics::DDNAPopupResult result,
                          const GameDDNAPopupSpend* spend, bool isAuto, const Parameters& extra = {});

    // A building's timer bar closed: result Close, the building's name as the popup ("{building}_
    // {activity}" for the horse ring's work bar) and "popUpType" "upgrade" or "work".
    static void LunchDDNA_BuildBarClose(const game::BuildingStateStruct& building, bool isUpgrade);
};

} // namespace game
