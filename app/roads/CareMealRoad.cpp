/*
 * Passes a meal script and its name on to RoadHost, so users of the template header need not
 * include the host.
 */
#include "app/roads/CareMealRoad.h"

#include "app/roads/RoadHost.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"

namespace app::mealroad {

engine::Routine RunOnHost(std::string name, std::function<engine::Routine()> play) {
    return RoadHost::Run(std::move(name), std::move(play));
}

} // namespace app::mealroad

