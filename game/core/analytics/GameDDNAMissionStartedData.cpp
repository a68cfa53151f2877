/*
 * Turns a mission type into the text that analytics events carry, through one switch with a return
 * for each named type. GameDDNAMissionTools calls it for the mission type and task name of an
 * event, and as the last choice for an activity id. It keeps no state, so calls may come in any
 * order.
 */
#include "game/core/analytics/GameDDNAMissionStartedData.h"

namespace game {

// The returned texts are event values, so changing one changes what is reported for that type from
// then on. A new mission type needs its own case here to be reported by name.
std::string GameDDNAMissionStartedData::FormatName(game::MissionType value) {
    switch (value) {
    case game::MissionType::CompleteScene:
        return "CompleteScene";
    case game::MissionType::EnterScene:
        return "EnterScene";
    case game::MissionType::BuildBuilding:
        return "BuildBuilding";
    case game::MissionType::UpgradeBuilding:
        return "UpgradeBuilding";
    case game::MissionType::SellProps:
        return "SellProps";
    case game::MissionType::GrowPlant:
        return "GrowPlant";
    case game::MissionType::HarvestPlant:
        return "HarvestPlant";
    case game::MissionType::WaterPlant:
        return "WaterPlant";
    case game::MissionType::SendCar:
        return "SendCar";
    case game::MissionType::BuyGirlClothes:
        return "BuyGirlClothes";
    case game::MissionType::BuyHorseClothes:
        return "BuyHorseClothes";
    case game::MissionType::DressGirl:
        return "DressGirl";
    case game::MissionType::DressHorse:
        return "DressHorse";
    case game::MissionType::Laundry:
        return "Laundry";
    case game::MissionType::FashionGirl:
        return "FashionGirl";
    case game::MissionType::FashionHorse:
        return "FashionHorse";
    case game::MissionType::Competition:
        return "Competition";
    case game::MissionType::Office:
        return "Office";
    case game::MissionType::OfficeDoctor:
        return "OfficeDoctor";
    case game::MissionType::FeedGirl:
        return "FeedGirl";
    case game::MissionType::WaterPump:
        return "WaterPump";
    case game::MissionType::FoodMill:
        return "FoodMill";
    case game::MissionType::FixHorseShoes:
        return "FixHorseShoes";
    case game::MissionType::Smith:
        return "Smith";
    }
    // Reached when no case matched, since the switch has no default. The result is then the plain
    // number: a value of 99 without a case gives "99", so the text is never empty.
    return std::to_string(static_cast<int>(value));
}

} // namespace game
