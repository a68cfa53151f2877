#pragma once
// SceneEntry: the component base of scene entries. A derived class sets _done when its work has
// finished; the scene's controller waits for that before the scene starts. Owned by the engine.
#include "framework/kernel/scenes/ISceneEntry.h"
#include "runtime/engine/core/MonoBehaviour.h"

namespace fw {

class SceneEntry : public engine::MonoBehaviour, public ISceneEntry {
    HF_COMPONENT(SceneEntry, "fw::SceneEntry")
public:
    SceneEntry() = default;
    SceneEntry(const SceneEntry& other) : engine::MonoBehaviour(other) {}
    bool Done() const override { return _done; }

protected:
    bool _done = false;
    bool _active = false;
};

} // namespace fw
