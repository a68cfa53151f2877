#include "app/roads/PicnicRoad.h"

#include "app/roads/CareMealRoad.h"
#include "game/care/PicnicModule.h"
#include "game/care/PicnicSceneManager.h"
#include "game/core/GameRecordStateModel.h"

namespace app {

engine::Routine PicnicRoad::Run() {
    mealroad::MealRoad road{"PicnicRoad", game::BuildingType::Picnic, game::ActivityType::Picnic, "rider power",
                            [](game::GameRecordStateModel& record) { return record.riderPower(); }, "picnic"};
    engine::Routine run = mealroad::RunOnHost("PicnicRoad", [road] {
        return mealroad::PlayMeal<game::PicnicSceneManager, game::PicnicModule>(road);
    });
    co_yield std::move(run);
}

} // namespace app
