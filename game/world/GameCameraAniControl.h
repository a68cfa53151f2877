#pragma once
// GameCameraAniControl: a camera clip (a template with a legacy animation whose object the clip
// moves) that drives the class-wide main camera while it plays: each late frame the camera takes
// the clip object's position and rotation. Clips are created once per template name and cached
// for the engine world; StopAll stops every cached clip, ClearCache destroys them. The clip objects
// are owned by the engine (under the parent given at creation).

#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace engine {
class Animation;
class Camera;
class Transform;
} // namespace engine

namespace game {

class GameCameraAniControl : public engine::MonoBehaviour {
    HF_COMPONENT(GameCameraAniControl, "game::GameCameraAniControl")
public:
    GameCameraAniControl() = default;
    GameCameraAniControl(const GameCameraAniControl&) = default;

    // The cached clip of the template, else a new copy of it under the parent; null (logged) when
    // no template has the name.
    static GameCameraAniControl* CreateCameraAnim(const std::string& templateName, engine::Transform* parent,
                                                  engine::AnimatorUpdateMode updateMode);
    static void StopAll();
    // Destroys every cached clip object.
    static void ClearCache();
    // The camera that playing clips drive; none until a scene sets it.
    static engine::Camera* mainCamera();
    static void set_mainCamera(engine::Camera* camera);

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // Seconds of the clip; 0 without one.
    float Length() const;

    engine::AnimatorUpdateMode updateMode = engine::AnimatorUpdateMode::Normal;

    void LateUpdate() override;

private:
    engine::Animation* animation() const;
    bool playing_ = false;
};

} // namespace game
