#pragma once
// Camera: a component that looks at the world from its game object's transform and maps between
// world, viewport (0..1 over the camera's rect) and screen (pixels) coordinates with the real
// projection maths (OpenGL conventions, the camera looking down its -Z in camera space, +Z forward
// in the world). Viewport and screen points carry in z the distance in front of the camera.
//
// Enabled cameras render each frame in the engine's Render phase, ordered by depth, through the
// engine's HeadlessRenderer; Render() renders one at once. Pixel sizes come from the target
// texture, or from the Screen without one. Owned like every component by the engine's registry.

#include "runtime/engine/core/Behaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Color.h"
#include "runtime/engine/math/Matrix4x4.h"
#include "runtime/engine/math/Ray.h"
#include "runtime/engine/math/Rect.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/render/RenderTexture.h"

#include <optional>
#include <vector>

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Behaviour {
    HF_COMPONENT(Camera, "engine::Camera")
public:
    Camera() = default;
    Camera(const Camera& other) = default;

    // The first enabled camera tagged "MainCamera" (in the order cameras were enabled), or null.
    static Camera* main();
    // Enabled cameras on active objects, by depth (ties keep the enabling order).
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    void OnEnable() override;
    void OnDisable() override;

    bool orthographic() const { return orthographic_; }
    void set_orthographic(bool value) { orthographic_ = value; }
    float orthographicSize() const { return orthographicSize_; }
    void set_orthographicSize(float value) { orthographicSize_ = value; }
    // Vertical, in degrees.
    float fieldOfView() const { return fieldOfView_; }
    void set_fieldOfView(float value) { fieldOfView_ = value; }
    float nearClipPlane() const { return nearClipPlane_; }
    void set_nearClipPlane(float value) { nearClipPlane_ = value; }
    float farClipPlane() const { return farClipPlane_; }
    void set_farClipPlane(float value) { farClipPlane_ = value; }
    // Width over height of the pixel rect unless set; ResetAspect goes back to that.
    float aspect() const;
    void set_aspect(float value) { aspect_ = value; }
    void ResetAspect() { aspect_.reset(); }

    // Normalised viewport rect on the target (0,0,1,1 by default), clamped to it.
    Rect rect() const { return rect_; }
    void set_rect(Rect value);
    // The rect in pixels of the target (or screen).
    Rect pixelRect() const;
    void set_pixelRect(Rect value);
    int pixelWidth() const;
    int pixelHeight() const;

    float depth() const { return depth_; }
    void set_depth(float value) { depth_ = value; }
    int cullingMask() const { return cullingMask_; }
    void set_cullingMask(int mask) { cullingMask_ = mask; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void set_clearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color backgroundColor() const { return backgroundColor_; }
    void set_backgroundColor(Color color) { backgroundColor_ = color; }
    RenderTexture* targetTexture() const { return targetTexture_.get(); }
    void set_targetTexture(RenderTexture* texture) { targetTexture_ = texture; }

    // World to camera space (camera looks down -Z); follows the transform unless set.
    Matrix4x4 worldToCameraMatrix() const;
    void set_worldToCameraMatrix(const Matrix4x4& m) { worldToCamera_ = m; }
    void ResetWorldToCameraMatrix() { worldToCamera_.reset(); }
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }
    // Perspective or orthographic from the settings unless set.
    Matrix4x4 projectionMatrix() const;
    void set_projectionMatrix(const Matrix4x4& m) { projection_ = m; }
    void ResetProjectionMatrix() { projection_.reset(); }

    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    Vector3 ViewportToScreenPoint(Vector3 position) const;
    // From the near plane through the point.
    Ray ViewportPointToRay(Vector3 position) const;
    Ray ScreenPointToRay(Vector3 position) const;

    // Takes every camera setting of other, its transform's pose, layer and depth included.
    void CopyFrom(const Camera* other);
    // Renders this camera now into its target (see HeadlessRenderer).
    void Render();

private:
    // Camera-space point on the line through viewport (x, y), at camera-space depth `distance`.
    Vector3 ViewportToCameraSpace(float x, float y, float distance) const;
    std::pair<int, int> TargetSize() const;

    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    std::optional<float> aspect_;
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
    float depth_ = 0.0f;
    int cullingMask_ = -1;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color backgroundColor_{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    Ref<RenderTexture> targetTexture_;
    std::optional<Matrix4x4> worldToCamera_;
    std::optional<Matrix4x4> projection_;
};

} // namespace engine
