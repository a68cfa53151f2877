/*
 * Fills a MealRoad for the picnic, with rider power as the figure read from the record, and waits
 * while RunOnHost carries PlayMeal for the picnic scene and module.
 */
#include "app/PicnicRoadDemo.h"

#include "app/CareMealRoad.h"
#include "game/care/PicnicModule.h"
#include "game/care/PicnicSceneManager.h"
#include "game/core/GameRecordStateModel.h"

namespace app {

engine::Routine PicnicRoadDemo::Run() {
    mealroad::MealRoad road{"PicnicRoadDemo", game::BuildingType::Picnic, game::ActivityType::Picnic, "rider power",
                            [](game::GameRecordStateModel& record) { return record.riderPower(); }, "picnic"};
    engine::Routine run = mealroad::RunOnHost("PicnicRoadDemo", [road] {
        // Works on the lambda's own copy of the road.
        return mealroad::PlayMeal<game::PicnicSceneManager, game::PicnicModule>(road);
    });
    co_yield std::move(run);
}

} // namespace app
