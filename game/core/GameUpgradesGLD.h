#pragma once
// GameUpgradesGLD: the building-upgrade table "upgraded": per building type whether it starts
// broken (Fix) or unbuilt (Construct), its initial level, and per level the player level needed
// and the costs, time and reward of the next upgrade. Section of a type: "<TypeName> Building".
// GamePopupTextsGLD: the table "PopupTexts" of the buildings' localisation keys. Both are owned by
// the design-data registry; their caches are dropped when the table is reloaded.
//
// Building types are the map's BuildingType values (None 0 ... TrailRiding 16), passed as ints.

#include "game/core/GameGLDBase.h"
#include "game/core/GameBuildingUpgradeConfigData.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The member name of a building type ("Silo"), empty for values outside the enumeration.
std::string BuildingTypeName(int buildingType);
// "{0} Building": the section of a type in "upgraded".
std::string GetBuildingUpgradeGLDName(int buildingType);

enum class GameBuildFixState { None = 0, Fix = 1, Construct = 2 };

struct GameUpgradesGLDDefines {
    static constexpr const char* BUILD_FIX_STATE_DEFAULT = "Construct";
    static constexpr const char* BUILD_FIX_STATE_FIX = "Fix";
    static constexpr const char* BUILD_FIX_STATE_CONSTRUCT = "Construct";
};

class GameUpgradesGLD : public GameGLDBase {
public:
    std::string resourcesPath() const override { return "upgraded"; }

    // The config of a type and level, or none when the section or the row is missing.
    std::optional<GameBuildingUpgradeConfigData> GetBuildingUpgradeResourceData(int type, int level);
    // Seconds; 0 (logged) without a config.
    int GetSceneUpgradeTime(int type, int level);
    // 0 without a config.
    int GetBuildUpgradeXpReward(int type, int level);
    int GetBulidingUpgradeFirstUnlockLevel(int type);
    // Col 1 of the level-0 row; -2147483648 without a section.
    int GetBulidingUpgradeUnlockLevel(int type, int level);
    // TextToInt of col 2 of the name row; 0 without a section.
    int GetBulidingInitalLevel(int type);
    // The number of level rows before the "+" row; -2147483648 without a section or "+" row.
    int GetBulidingUpgradeMaxLevel(int type);
    GameBuildFixState GetBuildFixState(int type);
    // The highest level a building may reach at that player level (0 when none).
    int GetBuildingMaxLvByUserLv(int type, int playerLevel);

protected:
    void OnTableReplaced() override;

private:
    int SectionRow(int type) const;

    std::map<int, std::vector<GameBuildingUpgradeConfigData>> _CacheConfigDatas;
    std::map<int, int> _BulidingUpgradeFirstUnlockLevel;
    std::map<int, int> _BulidingInitialLevel;
    std::map<int, int> _BulidingUpgradeMaxLevel;
    std::map<int, GameBuildFixState> _GameBuildFixState;
};

class GamePopupTextsGLD : public GameGLDBase {
public:
    std::string resourcesPath() const override { return "PopupTexts"; }

    // The localisation keys of a building type, empty for a type without keys.
    static std::string GetBuildindNameKey(int type);
    static std::string GetBuildindBuildKey(int type);
    static std::string GetBuildindUpgradeKey(int type);

    // The localised text (GameLocalization.Get) of the type's key (the key's row must be in the
    // table; a missing key or a type without keys logs and gives the empty text).
    std::string GetBuildingNameText(int type) { return TextOfKey(GetBuildindNameKey(type)); }
    std::string GetBuildingBuildText(int type) { return TextOfKey(GetBuildindBuildKey(type)); }
    std::string GetBuildingUpgradeText(int type) { return TextOfKey(GetBuildindUpgradeKey(type)); }
    // Logs when the key is not in the table; the localised text of the key in any case.
    std::string GetText(const std::string& key);

private:
    std::string TextOfKey(const std::string& key);
};

} // namespace game
