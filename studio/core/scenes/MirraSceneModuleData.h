#pragma once
// MirraSceneModuleData: one row of the start module's scene table: the scene id, the engine scene to
// load, the scene-module class to create (a registered component name; empty for the plain
// MirraSceneModuleBase), its template (empty for an empty object) and whether the scene switch
// waits for the scene's MirraSceneInitFinishSignal. A plain value.

#include "studio/core/scenes/MirraSceneID.h"

#include <string>

namespace studio {

struct MirraSceneModuleData {
    MirraSceneModuleData() = default;
    MirraSceneModuleData(MirraSceneID id, std::string name, std::string type = {}, std::string assetPath = {},
                         bool wait = false)
        : sceneId(id), sceneName(std::move(name)), moduleType(std::move(type)),
          moduleAssetPath(std::move(assetPath)), waitInit(wait) {}

    MirraSceneID sceneId = MirraSceneID::None;
    std::string sceneName;
    std::string moduleType;
    std::string moduleAssetPath;
    bool waitInit = false;
};

} // namespace studio
