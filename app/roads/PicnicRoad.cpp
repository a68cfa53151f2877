/*
 * Makes sure the picnic building exists, then plays the shared meal script on it. The building
 * step returns early when there is nothing to build, so Run goes on to the meal in that case too.
 * Failure travels through ScriptedPlayer's shared state and not through a return value, which is
 * why Failed is asked after a nested routine.
 */
#include "app/roads/PicnicRoad.h"

#include "app/ScriptedPlayer.h"
#include "app/roads/CareMealRoad.h"
#include "app/roads/MapRoad.h"
#include "game/care/PicnicModule.h"
#include "game/care/PicnicSceneManager.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameUpgradesGLD.h"
#include "game/map/BuildingStateManager.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/modules/MirraRoot.h"

#include <string>

namespace app {

namespace {

// The picnic is built from a higher player level than the roads before it reach: the player plays on
// to it (a direct call) and builds it on the map as the map's road builds the others.
engine::Routine BuildThePicnic() {
    auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    auto buildings = studio::MirraRoot::TryGetInstance<game::BuildingStateManager>();
    const game::BuildingStateStruct* state =
        buildings ? buildings->GetBuildingStateStruct(game::BuildingType::Picnic) : nullptr;
    if (!record || state == nullptr || state->Level > 0) {
        co_return;
    }
    game::GameUpgradesGLD* upgrades = game::GameAssetsControl::gameUpgradesGLD();
    // Without the upgrade table the need is 0, and the player's level is left as it is.
    const int need =
        upgrades != nullptr ? upgrades->GetBulidingUpgradeUnlockLevel(static_cast<int>(game::BuildingType::Picnic), 0) : 0;
    // The level is raised and not lowered: a need of 12 lifts a player at level 5 to 12 and leaves
    // one at 20 alone. A need of 100 or more raises nothing.
    if (need > record->level() && need < 100) {
        ScriptedPlayer::SetUpDirectly(
            "raise the player to level " + std::to_string(need),
            "the picnic is built from that level; it stands for the play that earns it", [&] {
                record->set_level(need);
                record->SaveState();
            });
        engine::Debug::Log("PicnicRoad: the player plays on to level " + std::to_string(need) +
                           ", where the picnic can be built");
    }
    {
        engine::Routine build = MapRoad::Build(static_cast<int>(game::BuildingType::Picnic));
        co_yield std::move(build);
    }
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    // Looked up again because the build ran over several frames; the pointer taken before it is
    // not relied on.
    state = buildings->GetBuildingStateStruct(game::BuildingType::Picnic);
    if (state == nullptr || state->Level < 1) {
        ScriptedPlayer::Fail("build the picnic", "it stays at level 0");
    }
}

} // namespace

engine::Routine PicnicRoad::Run() {
    {
        engine::Routine build = BuildThePicnic();
        co_yield std::move(build);
    }
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    mealroad::MealRoad road{"PicnicRoad", game::BuildingType::Picnic, game::ActivityType::Picnic, "rider power",
                            [](game::GameRecordStateModel& record) { return record.riderPower(); }, "picnic"};
    // The road is captured by value, so the script has its own copy when the host calls it.
    engine::Routine run = mealroad::RunOnHost("PicnicRoad", [road] {
        return mealroad::PlayMeal<game::PicnicSceneManager, game::PicnicModule>(road);
    });
    co_yield std::move(run);
}

} // namespace app
