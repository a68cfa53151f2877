#pragma once
// IMirraSceneLoadingMarks: the marks the scene switch sets around its loading for the game's
// performance recording of scene loads: loading will start (with the scene entered), loading has
// ended (after the new scene is ready). The game's module manager implements it and is bound in the
// game context as IMirraSceneLoadingMarks; without a binding the switch sets no marks.

#include "studio/core/scenes/MirraSceneID.h"

namespace studio {

class IMirraSceneLoadingMarks {
public:
    virtual ~IMirraSceneLoadingMarks() = default;
    virtual void MarkSceneLoadingWillStart(MirraSceneID id) = 0;
    virtual void MarkSceneLoadingEnded() = 0;
};

} // namespace studio
