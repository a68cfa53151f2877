/*
 * Fills a MealRoad with what is particular to a feeding, then passes PlayMeal for the feeding
 * scene and module to RunOnHost and waits on the routine it gives back.
 */
#include "app/FeedingRoadDemo.h"

#include "app/CareMealRoad.h"
#include "game/care/FeedModule.h"
#include "game/care/FeedingSceneManager.h"
#include "game/core/GameRecordStateModel.h"

namespace app {

engine::Routine FeedingRoadDemo::Run() {
    mealroad::MealRoad road{"FeedingRoadDemo", game::BuildingType::FeedingHouse, game::ActivityType::FeedHorse,
                            "horse power", [](game::GameRecordStateModel& record) { return record.horsePower(); },
                            "feeding house"};
    // Captured by value, so the play keeps its own copy of the road.
    engine::Routine run = mealroad::RunOnHost("FeedingRoadDemo", [road] {
        return mealroad::PlayMeal<game::FeedingSceneManager, game::FeedModule>(road);
    });
    co_yield std::move(run);
}

} // namespace app
