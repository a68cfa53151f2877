#pragma once
// MiniGameCameraControl: the dressage duel's two cameras (the player's and the opponent's): their
// poses for the entrance, the scores and the result, the arena's idle camera moves before the duel,
// and how the screen is divided between them: the player's alone, halved side by side, or the
// opponent's shrunk into the top-right corner picture with its frame. A scene component of the duel
// scene; the scene manager calls it. Owned by the engine.

#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Rect.h"
#include "runtime/engine/routines/Routine.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
class RectTransform;
class Transform;
} // namespace engine

namespace game {

class MiniGamePlayerControl;

// What the MiniGameCameraControl holds once it runs; a clone of its template starts without it.
struct MiniGameCameraControlRun {
    // The opponent's name on the frame.
    std::string frameOpponentName;
    base::Event<> LittleToSplitScreenEndEvent;
    // The idle move chosen (1 or 2), 0 before.
    int cameraChoice = 0;
};

class MiniGameCameraControl : public engine::MonoBehaviour,
                              public base::FreshOnCopyFields<MiniGameCameraControlRun> {
    HF_COMPONENT(MiniGameCameraControl, "game::MiniGameCameraControl")
public:
    static constexpr float kLittleScreenEnd = 0.7f;
    static constexpr float kLittleScreenSeconds = 0.5f;

    MiniGameCameraControl() = default;
    MiniGameCameraControl(const MiniGameCameraControl& other);

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Camera> opponentCamera;
    engine::Ref<engine::Animator> ani;
    engine::Ref<engine::Transform> cameraMoveRoot;
    engine::Ref<engine::Transform> opponentCameraMoveRoot;
    engine::Ref<engine::GameObject> frame;
    engine::Ref<engine::RectTransform> frameImg;
    engine::Ref<engine::RectTransform> Canvas;
    engine::Ref<MiniGamePlayerControl> playerControl;

    // The opponent's screen area at v (0 to 0.7) while shrinking into the corner, and while growing
    // back into the right half; W, H the screen in pixels.
    static engine::Rect SplitToLittleRect(float v, float width, float height);
    static engine::Rect LittleToSplitRect(float v, float width, float height);

    void PlayCameraAni();
    void CancelCameraAni();
    void SetCameraParentToPlayerRoot();
    void MoveToEnterScenePos();
    void MoveToReadyPos();
    void MoveToScorePos();
    void MoveToResultPos();
    void ShowNormalScreen();
    void ShowSplitScreen();
    void SplitToLittleScreen();
    // Raises LittleToSplitScreenEndEvent when the right half is the opponent's again.
    void LittleToSplitScreen();
    void InitFrameImgWidthAndHeight();

protected:
    void Start() override;

private:
    engine::Routine SplitToLittleRoutine();
    engine::Routine LittleToSplitRoutine();
};

} // namespace game
