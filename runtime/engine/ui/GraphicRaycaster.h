#pragma once
// GraphicRaycaster: finds the graphics of its canvas under a pointer for the event system. Only
// graphics whose nearest canvas is this one count (a nested canvas needs its own raycaster);
// results come topmost first. Switching it off makes its canvas transparent to pointers. Owned
// by the registry.

#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/ui/UIBehaviour.h"

#include <vector>

namespace engine {

class Canvas;

class GraphicRaycaster : public UIBehaviour {
    HF_COMPONENT(GraphicRaycaster, "engine::GraphicRaycaster")
public:
    enum class BlockingObjects { None = 0, TwoD = 1, ThreeD = 2, All = 3 };

    GraphicRaycaster() = default;
    GraphicRaycaster(const GraphicRaycaster& other) = default;

    // Graphics turned away from the viewer are skipped.
    bool ignoreReversedGraphics() const { return ignoreReversedGraphics_; }
    void set_ignoreReversedGraphics(bool v) { ignoreReversedGraphics_ = v; }
    // Recorded only: there is no physics occlusion of UI here.
    BlockingObjects blockingObjects() const { return blockingObjects_; }
    void set_blockingObjects(BlockingObjects b) { blockingObjects_ = b; }

    Canvas* canvas() const;
    // Appends the hits under the pointer, topmost first.
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool ignoreReversedGraphics_ = true;
    BlockingObjects blockingObjects_ = BlockingObjects::None;
};

} // namespace engine
