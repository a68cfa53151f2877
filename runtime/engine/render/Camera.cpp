/*
 * Registers cameras with the HeadlessRenderer while they are enabled and converts points between
 * world, viewport and pixel space. World points go through worldToCameraMatrix and
 * projectionMatrix to the viewport, then through pixelRect to the screen; the way back inverts the
 * same matrices. Both matrices and the aspect are worked out from the current transform, settings
 * and target size at each call unless an override is held, so there is no cache to refresh after a
 * change.
 */
#include "runtime/engine/render/Camera.h"

#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/Mathf.h"
#include "runtime/engine/render/HeadlessRenderer.h"
#include "runtime/engine/render/RenderTexture.h"

#include <algorithm>

HF_REGISTER_COMPONENT(engine::Camera)

namespace engine {

Camera* Camera::main() {
    HeadlessRenderer* renderer = HeadlessRenderer::Find();
    if (renderer == nullptr) {
        return nullptr;
    }
    for (Camera* c : renderer->cameras()) {
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) {
            return c;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    HeadlessRenderer* renderer = HeadlessRenderer::Find();
    if (renderer == nullptr) {
        return {};
    }
    std::vector<Camera*> out;
    for (Camera* c : renderer->cameras()) {
        if (c->isActiveAndEnabled()) {
            out.push_back(c);
        }
    }
    // The sort has to be stable to keep the renderer's order among equals: depths 1, 0, 1 come out
    // as the 0, then the first 1, then the second.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return out;
}

void Camera::OnEnable() {
    HeadlessRenderer::Get().AddCamera(this);
}

void Camera::OnDisable() {
    // Find can give null, unlike the reference from Get in OnEnable; with no renderer there is no
    // list to leave.
    if (HeadlessRenderer* renderer = HeadlessRenderer::Find()) {
        renderer->RemoveCamera(this);
    }
}

// The target texture wins over the screen. The size is read afresh on each call, so pixel results
// follow a new target or a resized screen.
std::pair<int, int> Camera::TargetSize() const {
    if (const RenderTexture* target = targetTexture()) {
        return {target->width(), target->height()};
    }
    return {Screen::width(), Screen::height()};
}

// Clamps the edges, not the size, so a rect hanging over the border loses only the part outside: x
// -0.25 with width 1 has edges -0.25 and 0.75 and is stored as x 0, width 0.75.
void Camera::set_rect(Rect value) {
    const float x0 = Mathf::Clamp01(value.xMin()), x1 = Mathf::Clamp01(value.xMax());
    const float y0 = Mathf::Clamp01(value.yMin()), y1 = Mathf::Clamp01(value.yMax());
    // The far edge is never allowed below the near one, so an inverted rect collapses to zero size
    // instead of storing a negative width.
    rect_ = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

Rect Camera::pixelRect() const {
    const auto [w, h] = TargetSize();
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    return {rect_.x * fw, rect_.y * fh, rect_.width * fw, rect_.height * fh};
}

void Camera::set_pixelRect(Rect value) {
    const auto [w, h] = TargetSize();
    // An empty target would mean dividing by zero below, so the old rect is kept.
    if (w <= 0 || h <= 0) {
        return;
    }
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // Going through set_rect applies the clamping here too. On an 800x600 target, (400, 0, 800,
    // 600) becomes (0.5, 0, 1, 1) and is stored with width 0.5.
    set_rect({value.x / fw, value.y / fh, value.width / fw, value.height / fh});
}

int Camera::pixelWidth() const {
    return static_cast<int>(Mathf::Round(pixelRect().width));
}

int Camera::pixelHeight() const {
    return static_cast<int>(Mathf::Round(pixelRect().height));
}

float Camera::aspect() const {
    if (aspect_) {
        return *aspect_;
    }
    const Rect r = pixelRect();
    // A rect without height gives 1, which keeps a division by zero out of the projection.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    if (worldToCamera_) {
        return *worldToCamera_;
    }
    const Transform* t = transform();
    // The scale is fixed at one so that scaling the game object does not stretch the view.
    const Matrix4x4 pose =
        t != nullptr ? Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()) : Matrix4x4::identity();
    // The inverse pose puts a point 10 units ahead at z 10; the mirror, applied after it, turns
    // that into -10, as the projection expects the view along -Z.
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * pose.inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (projection_) {
        return *projection_;
    }
    const float a = aspect();
    if (orthographic_) {
        // The orthographic size is half the visible height: size 5 with aspect 2 covers -10..10
        // across and -5..5 up.
        const float s = orthographicSize_;
        return Matrix4x4::Ortho(-s * a, s * a, -s, s, nearClipPlane_, farClipPlane_);
    }
    return Matrix4x4::Perspective(fieldOfView_, a, nearClipPlane_, farClipPlane_);
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    const Vector3 cam = worldToCameraMatrix().MultiplyPoint3x4(position);
    const Vector4 clip = projectionMatrix() * Vector4(cam.x, cam.y, cam.z, 1.0f);
    // In perspective w is zero for points in the camera's own plane, which have no projection;
    // they are reported at the viewport centre.
    if (clip.w == 0.0f) {
        return {0.5f, 0.5f, -cam.z};
    }
    // Dividing by w gives -1..1, which is moved to 0..1, so 0.5 becomes 0.75. The returned z is
    // negative for points behind the camera.
    return {(clip.x / clip.w + 1.0f) * 0.5f, (clip.y / clip.w + 1.0f) * 0.5f, -cam.z};
}

// Unprojects the viewport point at both ends of the clip range and walks the line between them to
// the wanted depth. Using a line makes the same code serve perspective, orthographic and
// overridden projections.
Vector3 Camera::ViewportToCameraSpace(float x, float y, float distance) const {
    const Matrix4x4 inv = projectionMatrix().inverse();
    const float nx = 2.0f * x - 1.0f, ny = 2.0f * y - 1.0f;
    auto unproject = [&](float nz) {
        const Vector4 v = inv * Vector4(nx, ny, nz, 1.0f);
        return Vector3(v.x / v.w, v.y / v.w, v.z / v.w);
    };
    const Vector3 nearPoint = unproject(-1.0f);
    const Vector3 farPoint = unproject(1.0f);
    const float dz = farPoint.z - nearPoint.z;
    // Camera-space z is negative in front, hence -distance. With planes at 1 and 11 and distance
    // 6, t is (-6 + 1) / -10 = 0.5. It is not clamped, so distances outside the planes
    // extrapolate; a line without depth yields the near point.
    const float t = dz != 0.0f ? (-distance - nearPoint.z) / dz : 0.0f;
    return nearPoint + (farPoint - nearPoint) * t;
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    return cameraToWorldMatrix().MultiplyPoint3x4(ViewportToCameraSpace(position.x, position.y, position.z));
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const {
    const Rect r = pixelRect();
    return {r.x + position.x * r.width, r.y + position.y * r.height, position.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
    const Rect r = pixelRect();
    // An empty rect yields 0 instead of dividing by zero. With x 960 and width 960, pixel 1440
    // maps to 0.5.
    return {r.width != 0.0f ? (position.x - r.x) / r.width : 0.0f,
            r.height != 0.0f ? (position.y - r.y) / r.height : 0.0f, position.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

// Only x and y of the position matter. The two depths come from the clip plane settings even when
// a projection matrix has been set by hand.
Ray Camera::ViewportPointToRay(Vector3 position) const {
    const Matrix4x4 toWorld = cameraToWorldMatrix();
    const Vector3 from =
        toWorld.MultiplyPoint3x4(ViewportToCameraSpace(position.x, position.y, nearClipPlane_));
    const Vector3 to = toWorld.MultiplyPoint3x4(ViewportToCameraSpace(position.x, position.y, farClipPlane_));
    return Ray(from, to - from);
}

Ray Camera::ScreenPointToRay(Vector3 position) const {
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

// Overrides are copied as they are, so an empty one in other also clears this camera's own. The
// target texture is shared, not duplicated, and the enabled state is left alone.
void Camera::CopyFrom(const Camera* other) {
    if (other == nullptr || other == this) {
        return;
    }
    orthographic_ = other->orthographic_;
    orthographicSize_ = other->orthographicSize_;
    fieldOfView_ = other->fieldOfView_;
    nearClipPlane_ = other->nearClipPlane_;
    farClipPlane_ = other->farClipPlane_;
    aspect_ = other->aspect_;
    rect_ = other->rect_;
    depth_ = other->depth_;
    cullingMask_ = other->cullingMask_;
    clearFlags_ = other->clearFlags_;
    backgroundColor_ = other->backgroundColor_;
    targetTexture_ = other->targetTexture_;
    worldToCamera_ = other->worldToCamera_;
    projection_ = other->projection_;
    // Position and rotation are taken over, but the scale is not.
    if (transform() != nullptr && other->transform() != nullptr) {
        transform()->SetPositionAndRotation(other->transform()->position(), other->transform()->rotation());
    }
    if (gameObject() != nullptr && other->gameObject() != nullptr) {
        gameObject()->set_layer(other->gameObject()->layer());
    }
}

void Camera::Render() {
    HeadlessRenderer::Get().RenderCamera(*this);
}

} // namespace engine
