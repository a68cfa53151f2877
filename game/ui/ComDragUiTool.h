#pragma once
// ComDragUiTool: the base of the UI tools that let the player pick an icon up and drag it (a feed
// bowl onto a horse, a decoration onto the map). A press lifts the icon (toScale), a release puts
// it back (fromScale); while a drag is on, the icon follows the pointer through the UI camera plus
// an offset; the end of a drag puts it home. Derived tools hook the moments they care about.
// Owned by the engine; it lives with its object.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/ui/EventInterfaces.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace game {

class ComDragUiTool : public engine::MonoBehaviour,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
    HF_COMPONENT(ComDragUiTool, "game::ComDragUiTool")
public:
    ComDragUiTool() = default;
    ComDragUiTool(const ComDragUiTool&) = default;

    // The icon that moves; its own object when none is set.
    engine::Ref<engine::Transform> moveUi;
    float fromScale = 1.0f;
    float toScale = 1.1f;
    engine::Vector3 dragOffsetVec = engine::Vector3::zero();
    // The camera of the UI; without one, screen points are taken as world points.
    engine::Ref<engine::Camera> uiCam;
    bool enableDrag = false;

    engine::Transform* MoveUi() const;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // Puts the icon at the pointer plus the offset.
    virtual void SetIconPos(engine::PointerEventData& eventData);
    // The icon home: local position zero at fromScale.
    virtual void ResumeDragUi();

private:
    void SetScale(float scale);
};

} // namespace game
