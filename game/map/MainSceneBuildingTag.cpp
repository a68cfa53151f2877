#include "game/map/MainSceneBuildingTag.h"

#include "runtime/engine/core/ComponentType.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {
struct BuildingTagEvents {
    inject::Signal<BuildingType> centerCamera;
};
} // namespace

inject::Signal<BuildingType>& MainSceneBuildingTag::centerCameraEvent() {
    return studio::detail::World<BuildingTagEvents>().centerCamera;
}

} // namespace game

HF_REGISTER_COMPONENT(game::MainSceneBuildingTag)
