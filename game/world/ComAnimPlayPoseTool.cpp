/*
 * Puts the avatar into its pose state through the GameRoleControl on the same object, once at
 * start and again on each PlayPose call.
 */
#include "game/world/ComAnimPlayPoseTool.h"

#include "game/world/AnimState.h"
#include "game/world/GameRoleControl.h"
#include "game/world/ParamentersHash.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"

namespace game {

void ComAnimPlayPoseTool::Start() {
    PlayPose(poseBlend);
}

void ComAnimPlayPoseTool::PlayPose(float blend) {
    // Stored before the control is looked up, so Start replays a blend requested earlier.
    poseBlend = blend;
    auto* role = GetComponent<GameRoleControl>();
    if (role == nullptr) {
        return;
    }
    role->PlayAnimState(AnimState::poseTree, -1, 0.0f);
    role->SetAnimFloat(ParamentersHash::poseBlend(), blend);
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComAnimPlayPoseTool)
