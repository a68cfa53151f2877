/*
 * Picks the localised tip that explains a refusal; CheckBuild returns an empty string when there
 * is nothing to say.
 */
#include "game/ui/CommonPopTip.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/GameUpgradesGLD.h"
#include "game/core/IBuildingRecords.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

std::string CommonPopTip::CheckBuild(BuildingType type) {
    // Tested first, because without loaded states every building would look unbuilt.
    if (!BuildingRecords().BuildingStatesReady()) {
        return {};
    }
    if (const BuildingStateStruct* state = BuildingRecords().FindBuildingState(type);
        state && state->Level > 0) {
        return {};
    }
    const int id = static_cast<int>(type);
    // Stays empty when the text table is absent; the tip is still returned.
    std::string name;
    if (GamePopupTextsGLD* texts = GameAssetsControl::gamePopupTextsGLD()) {
        name = texts->GetBuildingNameText(id);
    }
    GameUpgradesGLD* upgrades = GameAssetsControl::gameUpgradesGLD();
    // Without the upgrades table the tip falls back to building rather than repairing.
    const bool repair = upgrades != nullptr && upgrades->GetBuildFixState(id) == GameBuildFixState::Fix;
    return studio::GameLocalization::Format(repair ? "txt_tip_fix_first" : "txt_tip_build_first", name);
}

std::string CommonPopTip::NeedFeedNotContaiThisFood() { return studio::GameLocalization::Get("txt_tip_feed_not_diet"); }

std::string CommonPopTip::ThisFoodIsFull() { return studio::GameLocalization::Get("txt_tip_food_full"); }

std::string CommonPopTip::NotEnoughGems() { return studio::GameLocalization::Get("txt_store_gems_not_enough"); }

} // namespace game
