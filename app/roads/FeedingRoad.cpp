#include "app/roads/FeedingRoad.h"

#include "app/roads/CareMealRoad.h"
#include "game/care/FeedModule.h"
#include "game/care/FeedingSceneManager.h"
#include "game/core/GameRecordStateModel.h"

namespace app {

engine::Routine FeedingRoad::Run() {
    mealroad::MealRoad road{"FeedingRoad", game::BuildingType::FeedingHouse, game::ActivityType::FeedHorse,
                            "horse power", [](game::GameRecordStateModel& record) { return record.horsePower(); },
                            "feeding house"};
    engine::Routine run = mealroad::RunOnHost("FeedingRoad", [road] {
        return mealroad::PlayMeal<game::FeedingSceneManager, game::FeedModule>(road);
    });
    co_yield std::move(run);
}

} // namespace app
