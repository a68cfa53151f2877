#include "game/map/MainSceneBuildingTag.h"

#include "runtime/engine/core/ComponentType.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {
struct BuildingTagEvents {
    base::Event<BuildingType> centerCamera;
    base::Event<BuildingType> enterScene;
    base::Event<BuildingType, bool> showUi;
    base::Event<BuildingType, const MissionData&> showTip;
    base::Event<BuildingType, const std::string&> clickUi;
};
BuildingTagEvents& Events() {
    return studio::detail::World<BuildingTagEvents>();
}
} // namespace

base::Event<BuildingType>& MainSceneBuildingTag::centerCameraEvent() {
    return Events().centerCamera;
}
base::Event<BuildingType>& MainSceneBuildingTag::enterSceneEvent() {
    return Events().enterScene;
}
base::Event<BuildingType, bool>& MainSceneBuildingTag::showUiEvent() {
    return Events().showUi;
}
base::Event<BuildingType, const MissionData&>& MainSceneBuildingTag::showTipEvent() {
    return Events().showTip;
}
base::Event<BuildingType, const std::string&>& MainSceneBuildingTag::clickUiBtn() {
    return Events().clickUi;
}

} // namespace game

HF_REGISTER_COMPONENT(game::MainSceneBuildingTag)
