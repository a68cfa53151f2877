#pragma once
// A load action of a proxy-loading scene: work the scene's SceneLoader runs, one after another,
// before it asks for the real scene (caching bundles and resources, for instance). Components.
#include "runtime/engine/routines/Routine.h"

#include <string>

namespace fw {

class ISceneLoadAction {
public:
    virtual ~ISceneLoadAction() = default;
    // Called once to obtain the action's routine.
    virtual engine::RoutineFactory Action() = 0;
    // 0 to 1.
    virtual float Progress() const = 0;
    virtual std::string Name() const = 0;
};

} // namespace fw
