/*
 * Places the duel's two cameras and divides the screen between them. The Move methods write local
 * poses, at once through Pose or over time through Glide, so their result depends on the parent
 * the camera has at that moment. The screen methods set pixel rectangles, and two coroutines
 * animate the opponent's rectangle between the right half and the top-right corner. Those
 * coroutines write the same rectangle, so starting one stops both first.
 */
#include "game/competition/MiniGameCameraControl.h"

#include "game/competition/MiniGamePlayerControl.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/tween/Tween.h"

#include <algorithm>

HF_REGISTER_COMPONENT(game::MiniGameCameraControl)

namespace game {

namespace {

// The values are local, so any change of parent has to come before this call.
void Pose(engine::Camera* camera, engine::Vector3 position, engine::Vector3 euler) {
    if (camera != nullptr) {
        camera->transform()->set_localPosition(position);
        camera->transform()->set_localEulerAngles(euler);
    }
}

// Moves the camera from one local pose to another over the seconds (quadratic in and out).
void Glide(engine::Camera* camera, engine::Vector3 fromPos, engine::Vector3 fromEuler, engine::Vector3 toPos,
           engine::Vector3 toEuler, float seconds) {
    if (camera == nullptr) {
        return;
    }
    // The tweens read their start value from the transform, so the start pose must be set before
    // they are created.
    Pose(camera, fromPos, fromEuler);
    // The callbacks capture this reference instead of the raw camera, and check it, because a
    // tween may still run when the transform is gone.
    engine::Ref<engine::Transform> t(camera->transform());
    tween::Tween::To([t] { return t ? t->localPosition() : engine::Vector3::zero(); },
                     [t](engine::Vector3 v) {
                         if (t) {
                             t->set_localPosition(v);
                         }
                     },
                     toPos, seconds)
        .SetEase(tween::Ease::InOutQuad)
        .SetTarget(camera->transform());
    tween::Tween::To([t] { return t ? t->localEulerAngles() : engine::Vector3::zero(); },
                     [t](engine::Vector3 v) {
                         if (t) {
                             t->set_localEulerAngles(v);
                         }
                     },
                     toEuler, seconds)
        .SetEase(tween::Ease::InOutQuad)
        .SetTarget(camera->transform());
}

float W() {
    return static_cast<float>(engine::Screen::width());
}

float H() {
    return static_cast<float>(engine::Screen::height());
}

} // namespace

MiniGameCameraControl::MiniGameCameraControl(const MiniGameCameraControl&) = default;

void MiniGameCameraControl::Start() {
    InitFrameImgWidthAndHeight();
    ShowNormalScreen();
}

// At v = 0 this is the right half. At v = 0.7 on a 1000 by 500 screen it starts at (700, 350) and
// stays 500 by 500, so the part on the screen is 300 by 150. The picture shrinks by sliding out
// past the top and right edges, not by scaling.
engine::Rect MiniGameCameraControl::SplitToLittleRect(float v, float width, float height) {
    return {(v / 3.5f + 0.5f) * width, v * height, width / 2, height};
}

// Runs the same path backwards: v = 0 gives x at 0.7 of the width and y at 0.7 of the height, and
// v = 0.7 gives 0.5 and 0, the right half.
engine::Rect MiniGameCameraControl::LittleToSplitRect(float v, float width, float height) {
    return {(kLittleScreenEnd - v / 3.5f) * width, (kLittleScreenEnd - v) * height, width / 2, height};
}

void MiniGameCameraControl::PlayCameraAni() {
    cameraChoice = engine::Random::Range(1, 3);
    // The start pose has to fit the trigger sent below, as each idle move begins from its own
    // place.
    if (cameraChoice == 1) {
        Pose(mainCamera.get(), {44.29f, 4.2f, -7.55f}, {-6.326f, -89.309f, 0});
    } else {
        Pose(mainCamera.get(), {-7, 3.2796f, -19.42f}, {0, 5, 0});
    }
    if (ani) {
        ani->set_enabled(true);
        ani->SetTrigger(cameraChoice == 1 ? "camera1" : "camera2");
    }
}

// The animator stays disabled until PlayCameraAni enables it again.
void MiniGameCameraControl::CancelCameraAni() {
    if (ani) {
        ani->set_enabled(false);
    }
}

// Passing true keeps the world pose, so changing the parent does not make the picture jump.
void MiniGameCameraControl::SetCameraParentToPlayerRoot() {
    if (mainCamera) {
        mainCamera->transform()->SetParent(cameraMoveRoot.get(), true);
    }
    if (opponentCamera) {
        opponentCamera->transform()->SetParent(opponentCameraMoveRoot.get(), true);
    }
}

void MiniGameCameraControl::MoveToEnterScenePos() {
    Pose(mainCamera.get(), {0.917f, 2.059f, 4.478f}, {10.652f, -169.295f, 1.626f});
    Pose(opponentCamera.get(), {3.526f, 2.355f, 3.035f}, {12.616f, -129.844f, -1.797f});
}

void MiniGameCameraControl::MoveToReadyPos() {
    Glide(mainCamera.get(), {2.608f, 2.157f, 6.266f}, {7.688f, -158.117f, 0}, {1.178f, 2.102f, 3.865f},
          {13.12f, -163.541f, 0}, 3);
    Glide(opponentCamera.get(), {-1.053f, 2.04f, 0.767f}, {12.616f, 128.386f, -1.797f},
          {-2.284f, 2.04f, 2.76f}, {12.616f, 140.685f, -1.797f}, 3);
}

// Parents first, because the poses below are meant relative to the move roots.
void MiniGameCameraControl::MoveToScorePos() {
    SetCameraParentToPlayerRoot();
    Pose(mainCamera.get(), {0.917f, 2.059f, 4.478f}, {10.652f, -169.295f, 1.626f});
    Pose(opponentCamera.get(), {1.4f, 2.059f, 4.478f}, {10.652f, 196.3f, 1.626f});
}

void MiniGameCameraControl::MoveToResultPos() {
    if (!mainCamera) {
        return;
    }
    MiniGamePlayerControl* players = playerControl.get();
    engine::Transform* rider =
        players != nullptr && players->m_gril0Control ? players->m_gril0Control->transform() : nullptr;
    // With no rider the camera keeps its current parent, and the glide below runs relative to
    // that.
    if (rider != nullptr) {
        mainCamera->transform()->SetParent(rider, false);
    }
    Glide(mainCamera.get(), {1.18f, 2.13f, 3.85f}, {13, -163.5f, 0}, {1.342f, 1.781f, 2.167f},
          {4.501f, -147.9f, 0}, 1.5f);
}

void MiniGameCameraControl::ShowNormalScreen() {
    if (mainCamera) {
        mainCamera->set_pixelRect({0, 0, W(), H()});
    }
    if (opponentCamera) {
        // An empty rectangle hides the opponent's picture while the camera itself stays enabled.
        opponentCamera->set_pixelRect({0, 0, 0, 0});
    }
}

void MiniGameCameraControl::ShowSplitScreen() {
    if (mainCamera) {
        mainCamera->set_pixelRect({0, 0, W() / 2, H()});
    }
    if (opponentCamera) {
        opponentCamera->set_pixelRect({W() / 2, 0, W() / 2, H()});
    }
}

void MiniGameCameraControl::SplitToLittleScreen() {
    // Both names are stopped, so a repeated call restarts the move and a call during the opposite
    // move replaces it.
    StopCoroutine("SplitToLittle");
    StopCoroutine("LittleToSplit");
    StartCoroutine(SplitToLittleRoutine(), "SplitToLittle");
}

void MiniGameCameraControl::LittleToSplitScreen() {
    StopCoroutine("SplitToLittle");
    StopCoroutine("LittleToSplit");
    StartCoroutine(LittleToSplitRoutine(), "LittleToSplit");
}

engine::Routine MiniGameCameraControl::SplitToLittleRoutine() {
    // The player's camera takes the full screen first, so the space the shrinking picture leaves
    // is already covered.
    if (mainCamera) {
        mainCamera->set_pixelRect({0, 0, W(), H()});
    }
    float elapsed = 0;
    while (true) {
        // Grows evenly with time: after 0.25 of the 0.5 seconds v is 0.35. The clamp makes the
        // last step land exactly on 0.7 even after a long frame, which also ends the loop.
        const float v = std::min(kLittleScreenEnd, elapsed / kLittleScreenSeconds * kLittleScreenEnd);
        if (opponentCamera) {
            opponentCamera->set_pixelRect(SplitToLittleRect(v, W(), H()));
        }
        if (v >= kLittleScreenEnd) {
            break;
        }
        co_yield nullptr;
        elapsed += engine::Time::deltaTime();
    }
    // The frame appears last, since it is sized for the picture's final corner position.
    if (frame) {
        frame->SetActive(true);
    }
}

engine::Routine MiniGameCameraControl::LittleToSplitRoutine() {
    // The frame fits just the corner picture, so it is hidden before the picture starts to grow.
    if (frame) {
        frame->SetActive(false);
    }
    float elapsed = 0;
    while (true) {
        const float v = std::min(kLittleScreenEnd, elapsed / kLittleScreenSeconds * kLittleScreenEnd);
        if (opponentCamera) {
            opponentCamera->set_pixelRect(LittleToSplitRect(v, W(), H()));
        }
        if (v >= kLittleScreenEnd) {
            break;
        }
        co_yield nullptr;
        elapsed += engine::Time::deltaTime();
    }
    // The player's camera keeps its rectangle during the move and is cut to the left half once the
    // opponent's picture has reached the right half.
    if (mainCamera) {
        mainCamera->set_pixelRect({0, 0, W() / 2, H()});
    }
    if (opponentCamera) {
        opponentCamera->set_pixelRect({W() / 2, 0, W() / 2, H()});
    }
    // Raised after both rectangles are final, so listeners see the finished split. A move stopped
    // midway does not get here and raises nothing.
    LittleToSplitScreenEndEvent();
}

void MiniGameCameraControl::InitFrameImgWidthAndHeight() {
    if (frameImg && Canvas) {
        const engine::Rect canvas = Canvas->rect();
        // The 0.3 is what kLittleScreenEnd leaves of each side (1 - 0.7), plus 5 units of border.
        // A 1000 by 500 canvas gives (-305, -155). It is computed from the canvas size at the time
        // of the call, so a later resize needs another call.
        frameImg->set_offsetMin({-5 - 0.3f * canvas.width, -5 - 0.3f * canvas.height});
    }
}

} // namespace game
