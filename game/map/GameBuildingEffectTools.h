#pragma once
// GameBuildingEffectTools: class-level helpers of the map's building effects: what the building
// screens ask about a building type, and the construction and upgrade flow that the building
// panels and the building shop run. Stateless; main thread only.

#include "game/core/BuildingType.h"

#include <functional>
#include <string>

namespace game {

struct BuildingStateStruct;

class GameBuildingEffectTools {
public:
    // The popups the upgrade flow opens by name when it refuses (the goods and coins have
    // GameUpgradeBuildingBuyGoodsPopup, the asset packs ComAssetsNotReadyPopup).
    static constexpr const char* kNeedLevelPopup = "GameUpgradeBuildingNeedLevelPopup";
    static constexpr const char* kGreenHouseGrowingPopup = "GameUpgradeGreenHouseGrowingPopup";
    static constexpr const char* kQueBusyPopup = "GameUpgradeBuildingQueBusyPopup";

    // "{0} Building" with the type's member name: the type's section in the "upgraded" table.
    static std::string GetBuildingUpgradeGLDName(BuildingType type);
    // The building is repaired rather than constructed (its fix state in the upgrade table is Fix);
    // false without the upgrade table.
    static bool BuildIsFixedType(BuildingType type);
    // The level pack of the building's first unlock level when it is not on the device yet, else empty.
    static std::string MissingLevelPack(const BuildingStateStruct& record);
    // The player's level reaches what the building's next level asks; false without the record,
    // the table or a next level.
    static bool GetBuildingHasEnoughLevelToUpgrade(const BuildingStateStruct& record);
    // The goods inventory and the coins cover the next level's costs; false without the record, the
    // table or a next level, and when goods are asked without a goods inventory.
    static bool GetBuildingHasEnoughResourcesToUpgrade(const BuildingStateStruct& record);

    // The construction and upgrade flow of the building of the record's type. Refused (logged,
    // nothing taken) while its work is finished and not collected, while an upgrade runs or waits to
    // be collected, without a state record or without a next level. Then, in this order, each
    // shortage opens its popup and refuses: the player's level, the goods and coins (their popup sells
    // the lack and, once bought, runs the flow again), the asset pack of the building's first unlock
    // level, growing greenhouse crops (greenhouse only), a running production queue. Otherwise takes the
    // goods and coins (saved), starts the upgrade timer (a repaired building whose upgrade takes no time is
    // completed at once), and calls `refresh`, or raises GameBuildingEffectDefine::OnUpgradeWin(type) when
    // none was given. True when it paid.
    static bool UpgradeBuilding(const BuildingStateStruct& record, std::function<void()> refresh);
};

} // namespace game
