#pragma once
// Camera helpers: cloning cameras (to capture a closing scene), the view's extent at a depth, and
// keeping a camera inside the edges of a scene area. Edges names the four borders of that area: the
// x of left and right, the y of top and bottom, and in each z the depth the border lies at.
// CaptureCamera is a disabled clone that draws one frame into its own render target on request.
// Main thread only; cameras are engine components.

#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/RenderTexture.h"

#include <limits>
#include <vector>

namespace engine {
class Transform;
}

namespace fw {

struct Edges {
    engine::Vector3 left;
    engine::Vector3 right;
    engine::Vector3 top;
    engine::Vector3 bottom;
};

struct CameraUtils {
    static constexpr float kOwnZ = std::numeric_limits<float>::infinity();

    // A copy of the camera's object with everything on it, the camera settings copied, named
    // "<name>_clone", with its audio listener disabled.
    static engine::Camera* CloneCamera(engine::Camera* original);
    static std::vector<engine::Camera*> CloneCameras(const std::vector<engine::Camera*>& originals);
    static engine::Camera* CloneMainCamera();
    // Half the view's extent at depth targetZ (the offset from its lower-left corner to its centre);
    // cameraZ infinite means the camera's own world z.
    static engine::Vector3 GetViewportCenterInWorldPoint(const engine::Camera* camera, float targetZ,
                                                         float cameraZ = kOwnZ);
    // The same on the plane z = 0, from the screen's pixel size.
    static engine::Vector3 GetScreenCenterInWorldPoint(const engine::Camera* camera);
    static float GetLeftMostCameraPosInScene(const engine::Camera* camera, const engine::Vector3& leftEdge,
                                             float cameraPosition = kOwnZ);
    static float GetRightMostCameraPosInScene(const engine::Camera* camera, const engine::Vector3& rightEdge,
                                              float cameraPosition = kOwnZ);
    static float GetTopMostCameraPosInScene(const engine::Camera* camera, const engine::Vector3& topEdge,
                                            float cameraPosition = kOwnZ);
    static float GetBottomMostCameraPosInScene(const engine::Camera* camera,
                                               const engine::Vector3& bottomEdge,
                                               float cameraPosition = kOwnZ);
    // (x, y) clamped so the view stays inside the area; the lower and left limits win when the area
    // is narrower than the view.
    static engine::Vector2 GetAdjustedWorldCenterPoint(const engine::Camera* camera, const Edges& rect,
                                                       float x, float y);
    static void FixCameraToBoundries(const engine::Camera* camera, engine::Transform* cameraTransform,
                                     const Edges& bounds, bool allowHorizontalMove, bool allowVerticalMove);
};

class CaptureCamera {
public:
    explicit CaptureCamera(engine::Camera* original);
    // Of the engine's main camera.
    CaptureCamera();

    engine::RenderTexture* Texture() const { return _texture.get(); }
    engine::Camera* Camera() const { return _camera.get(); }
    // Draws one frame into the texture now.
    void Capture();

private:
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::RenderTexture> _texture;
};

} // namespace fw
