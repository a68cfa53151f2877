#pragma once
// SceneEntry: the component base of scene entries. A derived class sets _done when its work has
// finished; the scene's controller waits for that before the scene starts. Owned by the engine.
#include "framework/kernel/scenes/ISceneEntry.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"

namespace fw {

// What a SceneEntry holds once it runs; a clone of its template starts without it.
struct SceneEntryHeld {
    bool _done = false;
    bool _active = false;
};

class SceneEntry : public engine::MonoBehaviour,
                   public ISceneEntry,
                   protected base::FreshOnCopyFields<SceneEntryHeld> {
    HF_COMPONENT(SceneEntry, "fw::SceneEntry")
public:
    SceneEntry() = default;
    SceneEntry(const SceneEntry&) = default;
    bool Done() const override { return _done; }
};

} // namespace fw
