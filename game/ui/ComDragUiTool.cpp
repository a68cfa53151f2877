/*
 * Turns pointer events into scale and position changes on one icon. The start of a drag opens the
 * gate that OnDrag and OnEndDrag test before calling SetIconPos, and the end of a drag finishes in
 * ResumeDragUi whether the gate was open or not.
 */
#include "game/ui/ComDragUiTool.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/ui/EventData.h"

namespace game {

engine::Transform* ComDragUiTool::MoveUi() const {
    engine::Transform* t = moveUi.get();
    // With moveUi empty, the scaling and moving below act on this object's own transform.
    return t != nullptr ? t : transform();
}

void ComDragUiTool::SetScale(float scale) {
    MoveUi()->set_localScale({scale, scale, scale});
}

void ComDragUiTool::OnPointerDown(engine::PointerEventData&) { SetScale(toScale); }

void ComDragUiTool::OnPointerUp(engine::PointerEventData&) { SetScale(fromScale); }

void ComDragUiTool::OnBeginDrag(engine::PointerEventData&) { enableDrag = true; }

void ComDragUiTool::OnDrag(engine::PointerEventData& eventData) {
    if (enableDrag) {
        SetIconPos(eventData);
    }
}

void ComDragUiTool::OnEndDrag(engine::PointerEventData& eventData) {
    if (enableDrag) {
        SetIconPos(eventData);
    }
    ResumeDragUi();
}

void ComDragUiTool::SetIconPos(engine::PointerEventData& eventData) {
    const engine::Vector2 screen = eventData.position();
    engine::Vector3 world{screen.x, screen.y, 0.0f};
    if (engine::Camera* cam = uiCam.get()) {
        world = cam->ScreenToWorldPoint(world);
    }
    engine::Transform* icon = MoveUi();
    // The icon's own world depth replaces the converted one, so the pointer steers x and y alone
    // before the offset is added.
    world.z = icon->position().z;
    icon->set_position(world + dragOffsetVec);
}

void ComDragUiTool::ResumeDragUi() {
    MoveUi()->set_localPosition(engine::Vector3::zero());
    SetScale(fromScale);
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComDragUiTool)
