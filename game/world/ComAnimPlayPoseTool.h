#pragma once
// ComAnimPlayPoseTool: holds a showcase avatar (a candidate horse in the selection) in its pose:
// when it starts, and whenever PlayPose is called, the avatar's animators play the pose blend tree
// "poseTree" with the blend parameter "poseBlend" at `poseBlend`. Added by the scene that builds
// the avatar, to the avatar's root (beside its GameRoleControl); owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"

namespace game {

class ComAnimPlayPoseTool : public engine::MonoBehaviour {
    HF_COMPONENT(ComAnimPlayPoseTool, "game::ComAnimPlayPoseTool")
public:
    ComAnimPlayPoseTool() = default;
    ComAnimPlayPoseTool(const ComAnimPlayPoseTool&) = default;

    float poseBlend = 0.0f;

    void Start() override;
    // Plays the pose at that blend; nothing without an avatar control on the object.
    void PlayPose(float blend);
};

} // namespace game
