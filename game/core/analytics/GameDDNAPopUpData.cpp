/*
 * Builds and sends the event that reports how a popup ended. Create fills the fixed fields,
 * LunchDDNA adds the caller's extras and the player values and sends the record, and
 * LunchDDNA_BuildBarClose derives the popup name from a building before going the same way. Create
 * does not send, so code that calls it directly has to finish and send the record itself.
 */
#include "game/core/analytics/GameDDNAPopUpData.h"

#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/analytics/GameDDNAMissionTools.h"
#include "game/core/BuildingStateStruct.h"
#include "runtime/engine/scenes/SceneManager.h"

namespace game {

std::string DDNAPopupResultName(analytics::DDNAPopupResult result) {
    switch (result) {
    case analytics::DDNAPopupResult::None:
        return "None";
    case analytics::DDNAPopupResult::OK:
        return "OK";
    case analytics::DDNAPopupResult::Close:
        return "Close";
    case analytics::DDNAPopupResult::Buy:
        return "Buy";
    case analytics::DDNAPopupResult::Share:
        return "Share";
    case analytics::DDNAPopupResult::Start:
        return "Start";
    case analytics::DDNAPopupResult::GO:
        return "GO";
    case analytics::DDNAPopupResult::Send:
        return "Send";
    case analytics::DDNAPopupResult::RemoveThem:
        return "RemoveThem";
    case analytics::DDNAPopupResult::Retry:
        return "Retry";
    case analytics::DDNAPopupResult::Open:
        return "Open";
    case analytics::DDNAPopupResult::Next:
        return "Next";
    case analytics::DDNAPopupResult::Allow:
        return "Allow";
    case analytics::DDNAPopupResult::Local:
        return "Local";
    case analytics::DDNAPopupResult::Cloud:
        return "Cloud";
    case analytics::DDNAPopupResult::VoteLeft:
        return "VoteLeft";
    case analytics::DDNAPopupResult::VoteRight:
        return "VoteRight";
    case analytics::DDNAPopupResult::Submit:
        return "Submit";
    }
    // A result without a case is reported as its number, so an unnamed result still leaves a trace
    // in the event.
    return std::to_string(static_cast<int>(result));
}

// The name is not checked here; the test for an empty one is in LunchDDNA, so direct callers must
// do their own.
GameDDNADataBase GameDDNAPopUpData::Create(const std::string& popupName, analytics::DDNAPopupResult result,
                                           const GameDDNAPopupSpend* spend, bool isAuto) {
    GameDDNADataBase data("popUp");
    data.AddEventData("popUpName", popupName);
    data.AddEventData("popupResult", DDNAPopupResultName(result));
    data.AddEventData("popUpOpenType", std::string(isAuto ? "auto" : "requiredClick"));
    // Read when the record is built, so a caller that changes scene first would report the new
    // scene.
    data.AddEventData("popUpLocation", engine::SceneManager::GetActiveScene().name());
    data.AddEventData("energySpend", spend != nullptr ? spend->energySpend : 0);
    // The manager instance can be null, in which case the level is reported as 1, the same value a
    // new player has.
    GameDDNAManager* manager = GameDDNAManager::Instance();
    data.AddEventData("userLevel", manager ? manager->PlayerLevel() : 1);
    return data;
}

void GameDDNAPopUpData::LunchDDNA(const std::string& popupName, analytics::DDNAPopupResult result,
                                  const GameDDNAPopupSpend* spend, bool isAuto, const Parameters& extra) {
    if (popupName.empty()) {
        return;
    }
    GameDDNADataBase data = Create(popupName, result, spend, isAuto);
    // The extras have to follow Create, which has already set the default fields, so that a caller
    // can give its own value for one of them, such as the location.
    data.AddEventData(extra);
    data.AddBaseParameters();
    data.Send();
}

// The name is never empty, because an unnamed building still yields its number, so the empty-name
// test in LunchDDNA does not stop this event.
void GameDDNAPopUpData::LunchDDNA_BuildBarClose(const game::BuildingStateStruct& building, bool isUpgrade) {
    std::string name = GameDDNAMissionTools::GetBuildDDNAKey(building.Type_);
    // Only the horse ring's work bar gets the activity suffix: with TrainHorse running it is
    // "HorseRing_TrainHorse", while its upgrade bar stays "HorseRing". The state's type is read as
    // an activity only in this branch.
    if (!isUpgrade && building.Type_ == game::BuildingType::HorseRing) {
        name += "_" + GameDDNAMissionTools::ActivityName(
                          static_cast<game::ActivityType>(building.NormalState.Type));
    }
    // Passing no spend record reports 0 energy, and false for isAuto reports the close as
    // "requiredClick".
    LunchDDNA(name, analytics::DDNAPopupResult::Close, nullptr, false,
              {{"popUpType", std::string(isUpgrade ? "upgrade" : "work")}});
}

} // namespace game
