#include "game/core/analytics/GameDDNAPopUpData.h"

#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/analytics/GameDDNAMissionTools.h"
#include "game/core/BuildingStateStruct.h"
#include "runtime/engine/scenes/SceneManager.h"

namespace analytics {

std::string DDNAPopupResultName(DDNAPopupResult result) {
    switch (result) {
    case DDNAPopupResult::None:
        return "None";
    case DDNAPopupResult::OK:
        return "OK";
    case DDNAPopupResult::Close:
        return "Close";
    case DDNAPopupResult::Buy:
        return "Buy";
    case DDNAPopupResult::Share:
        return "Share";
    case DDNAPopupResult::Start:
        return "Start";
    case DDNAPopupResult::GO:
        return "GO";
    case DDNAPopupResult::Send:
        return "Send";
    case DDNAPopupResult::RemoveThem:
        return "RemoveThem";
    case DDNAPopupResult::Retry:
        return "Retry";
    case DDNAPopupResult::Open:
        return "Open";
    case DDNAPopupResult::Next:
        return "Next";
    case DDNAPopupResult::Allow:
        return "Allow";
    case DDNAPopupResult::Local:
        return "Local";
    case DDNAPopupResult::Cloud:
        return "Cloud";
    case DDNAPopupResult::VoteLeft:
        return "VoteLeft";
    case DDNAPopupResult::VoteRight:
        return "VoteRight";
    case DDNAPopupResult::Submit:
        return "Submit";
    }
    return std::to_string(static_cast<int>(result));
}

GameDDNADataBase GameDDNAPopUpData::Create(const std::string& popupName, DDNAPopupResult result,
                                           const GameDDNAPopupSpend* spend, bool isAuto) {
    GameDDNADataBase data("popUp");
    data.AddEventData("popUpName", popupName);
    data.AddEventData("popupResult", DDNAPopupResultName(result));
    data.AddEventData("popUpOpenType", std::string(isAuto ? "auto" : "requiredClick"));
    data.AddEventData("popUpLocation", engine::SceneManager::GetActiveScene().name());
    data.AddEventData("energySpend", spend != nullptr ? spend->energySpend : 0);
    GameDDNAManager* manager = GameDDNAManager::Instance();
    data.AddEventData("userLevel", manager ? manager->PlayerLevel() : 1);
    return data;
}

void GameDDNAPopUpData::LunchDDNA(const std::string& popupName, DDNAPopupResult result,
                                  const GameDDNAPopupSpend* spend, bool isAuto, const Parameters& extra) {
    if (popupName.empty()) {
        return;
    }
    GameDDNADataBase data = Create(popupName, result, spend, isAuto);
    data.AddEventData(extra);
    data.AddBaseParameters();
    data.Send();
}

void GameDDNAPopUpData::LunchDDNA_BuildBarClose(const game::BuildingStateStruct& building, bool isUpgrade) {
    std::string name = GameDDNAMissionTools::GetBuildDDNAKey(building.Type_);
    if (!isUpgrade && building.Type_ == game::BuildingType::HorseRing) {
        name += "_" + GameDDNAMissionTools::ActivityName(
                          static_cast<game::ActivityType>(building.NormalState.Type));
    }
    LunchDDNA(name, DDNAPopupResult::Close, nullptr, false,
              {{"popUpType", std::string(isUpgrade ? "upgrade" : "work")}});
}

} // namespace analytics
