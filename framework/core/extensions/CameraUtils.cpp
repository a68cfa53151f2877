/*
 * Clones cameras and works out how far a camera may move before its view crosses the border of an
 * area. The limits rest on one measure, half the view's extent at a border's depth: the four edge
 * functions add it to or subtract it from their border, GetAdjustedWorldCenterPoint clamps a point
 * to the four results, and FixCameraToBoundries writes the clamped point to a transform.
 * CaptureCamera builds on the cloning part and must be constructed with a camera before Capture
 * can draw anything.
 */
#include "framework/core/extensions/CameraUtils.h"

#include "runtime/engine/app/Screen.h"
#include "runtime/engine/audio/AudioListener.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"

#include <cmath>

namespace fw {

namespace {
// Resolves the kOwnZ default: an infinite argument is replaced by the camera's current world z, a
// finite one is used as given. This lets a caller compute limits for a depth the camera has not
// moved to yet.
float CameraZ(const engine::Camera* camera, float cameraZ) {
    return std::isinf(cameraZ) ? camera->transform()->position().z : cameraZ;
}
} // namespace

// The original is dereferenced at once, so it must not be null; CloneMainCamera and CaptureCamera
// test for that before they call.
engine::Camera* CameraUtils::CloneCamera(engine::Camera* original) {
    engine::GameObject* copy = engine::Object::Instantiate(original->gameObject());
    engine::Camera* camera = copy->GetComponent<engine::Camera>();
    camera->CopyFrom(original);
    copy->set_name(original->gameObject()->name() + "_clone");
    // The listener is optional. Where the copy has one it is switched off, so that cloning does
    // not leave a second active listener in the scene.
    if (auto* listener = copy->GetComponent<engine::AudioListener>()) {
        listener->set_enabled(false);
    }
    return camera;
}

std::vector<engine::Camera*> CameraUtils::CloneCameras(const std::vector<engine::Camera*>& originals) {
    std::vector<engine::Camera*> out;
    for (engine::Camera* c : originals) {
        out.push_back(CloneCamera(c));
    }
    return out;
}

engine::Camera* CameraUtils::CloneMainCamera() {
    engine::Camera* main = engine::Camera::main();
    return main ? CloneCamera(main) : nullptr;
}

engine::Vector3 CameraUtils::GetViewportCenterInWorldPoint(const engine::Camera* camera, float targetZ,
                                                           float cameraZ) {
    // The projection takes z as a distance from the camera, not as a world coordinate. A camera at
    // z = -10 and a target at z = 0 give 10.
    const float distance = targetZ - CameraZ(camera, cameraZ);
    const engine::Vector3 upperRight = camera->ViewportToWorldPoint(engine::Vector3(1.0f, 1.0f, distance));
    const engine::Vector3 lowerLeft = camera->ViewportToWorldPoint(engine::Vector3(0.0f, 0.0f, distance));
    // Subtracting the two corners cancels the camera's own position and leaves the view's full
    // size, so the result is an offset and not a point in the world. Corners at x = 12 and x = -4
    // give 16, halved to 8, wherever the camera stands.
    return (upperRight - lowerLeft) * 0.5f;
}

engine::Vector3 CameraUtils::GetScreenCenterInWorldPoint(const engine::Camera* camera) {
    // The distance from the camera to the plane z = 0: a camera at z = -10 gets 10.
    const float distance = -camera->transform()->position().z;
    const engine::Vector3 upperRight = camera->ScreenToWorldPoint(engine::Vector3(
        static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()), distance));
    const engine::Vector3 lowerLeft = camera->ScreenToWorldPoint(engine::Vector3(0.0f, 0.0f, distance));
    return (upperRight - lowerLeft) * 0.5f;
}

float CameraUtils::GetLeftMostCameraPosInScene(const engine::Camera* camera, const engine::Vector3& leftEdge,
                                               float cameraPosition) {
    // The camera sits at the centre of its view, so it must stay half a width inside the border.
    // With the border at x = -50 and a half width of 8 the limit is -42; the right and top limits
    // subtract instead.
    return leftEdge.x + GetViewportCenterInWorldPoint(camera, leftEdge.z, cameraPosition).x;
}

float CameraUtils::GetRightMostCameraPosInScene(const engine::Camera* camera,
                                                const engine::Vector3& rightEdge, float cameraPosition) {
    return rightEdge.x - GetViewportCenterInWorldPoint(camera, rightEdge.z, cameraPosition).x;
}

float CameraUtils::GetTopMostCameraPosInScene(const engine::Camera* camera, const engine::Vector3& topEdge,
                                              float cameraPosition) {
    return topEdge.y - GetViewportCenterInWorldPoint(camera, topEdge.z, cameraPosition).y;
}

float CameraUtils::GetBottomMostCameraPosInScene(const engine::Camera* camera,
                                                 const engine::Vector3& bottomEdge, float cameraPosition) {
    return bottomEdge.y + GetViewportCenterInWorldPoint(camera, bottomEdge.z, cameraPosition).y;
}

engine::Vector2 CameraUtils::GetAdjustedWorldCenterPoint(const engine::Camera* camera, const Edges& rect,
                                                         float x, float y) {
    // No camera z is passed, so the four limits use the camera's present depth, and each is
    // measured at the depth of its own border.
    const float bottom = GetBottomMostCameraPosInScene(camera, rect.bottom);
    const float top = GetTopMostCameraPosInScene(camera, rect.top);
    const float left = GetLeftMostCameraPosInScene(camera, rect.left);
    const float right = GetRightMostCameraPosInScene(camera, rect.right);
    const float newY = y < bottom ? bottom : (y > top ? top : y);
    const float newX = x < left ? left : (x > right ? right : x);
    return engine::Vector2(newX, newY);
}

void CameraUtils::FixCameraToBoundries(const engine::Camera* camera, engine::Transform* cameraTransform,
                                       const Edges& bounds, bool allowHorizontalMove,
                                       bool allowVerticalMove) {
    // Starts from the whole current position, so z and an axis that is not allowed to move are
    // written back unchanged.
    engine::Vector3 position = cameraTransform->position();
    const engine::Vector2 clamped = GetAdjustedWorldCenterPoint(camera, bounds, position.x, position.y);
    if (allowHorizontalMove) {
        position.x = clamped.x;
    }
    if (allowVerticalMove) {
        position.y = clamped.y;
    }
    cameraTransform->set_position(position);
}

CaptureCamera::CaptureCamera(engine::Camera* original) {
    if (original == nullptr) {
        engine::Debug::LogError("CaptureCamera: no camera to capture (the scene has no main camera)");
        // Leaves before either member is assigned, which is the state Capture tests for.
        return;
    }
    engine::Camera* clone = CameraUtils::CloneCamera(original);
    // A disabled camera is not drawn by the engine's frame loop, so the clone renders only when
    // Capture asks for it.
    clone->set_enabled(false);
    // The size is taken from the screen once, here; a later change of resolution does not resize
    // the texture.
    engine::RenderTexture* texture =
        engine::RenderTexture::Create(engine::Screen::width(), engine::Screen::height(), 24);
    clone->set_targetTexture(texture);
    _camera = clone;
    _texture = texture;
}

CaptureCamera::CaptureCamera() : CaptureCamera(engine::Camera::main()) {}

void CaptureCamera::Capture() {
    if (engine::Camera* camera = _camera.get()) {
        camera->Render();
    }
}

} // namespace fw
