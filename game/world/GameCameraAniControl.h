#pragma once
// GameCameraAniControl: a camera clip (a template with a legacy animation whose object the clip
// moves) that drives the class-wide main camera while it plays: each late frame the camera takes
// the clip object's position and rotation. Clips are created once per template name and cached
// for the engine world; StopAll stops every cached clip, ClearCache destroys them. The clip objects
// are owned by the engine (under the parent given at creation). A clip may carry a path: poses of
// its object (local to the clip's parent) by clip time, which the clip follows while it plays, so
// the driven camera moves with it.

#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"

#include <string>
#include <vector>

namespace engine {
class Animation;
class Camera;
class Transform;
} // namespace engine

namespace game {

// One pose of a clip's path: where the clip object stands at that clip time.
struct CameraClipKey {
    float time = 0.0f;
    engine::Vector3 localPosition;
    engine::Vector3 localEulerAngles;
};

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
    // How many clips the world's cache holds (destroyed ones not counted).
    static int CachedCount();
    // Destroys one clip and drops it from the cache; a null clip does nothing.
    static void DestroyClip(GameCameraAniControl* clip);
    // The camera that playing clips drive; none until a scene sets it.
    static engine::Camera* mainCamera();
    static void set_mainCamera(engine::Camera* camera);

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // Seconds of the clip; 0 without one.
    float Length() const;

    engine::AnimatorUpdateMode updateMode = engine::AnimatorUpdateMode::Normal;
    // Keys in time order; empty: the clip object stays where it was put.
    std::vector<CameraClipKey> path;

    void LateUpdate() override;

private:
    engine::Animation* animation() const;
    // Seconds into the clip now: the playing state's time (wrapped for a looping clip), else the end.
    float ClipTime() const;
    void FollowPath(float time);
    bool playing_ = false;
};

} // namespace game
