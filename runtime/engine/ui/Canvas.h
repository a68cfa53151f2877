#pragma once
// Canvas: the root of a piece of UI. A root canvas in a screen-space mode drives its own
// RectTransform to cover the screen (size = screen pixels / scaleFactor, scaled by scaleFactor),
// on an overlay canvas in screen pixels, on a camera canvas at planeDistance in front of its
// camera. sortingOrder decides which canvas is on top for drawing and pointer events (higher
// wins; overlay canvases are above camera canvases); a nested canvas uses its own sortingOrder
// only with overrideSorting, else its parent canvas's. Owned by the registry.
//
// The camera is the render module's Camera, reached through templates so this header needs only
// its forward declaration (see RectTransformUtility.h); a destroyed camera reads as none.

#include "runtime/engine/core/ObjectRegistry.h"
#include "runtime/engine/math/Quaternion.h"
#include "runtime/engine/math/Ray.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/ui/UIBehaviour.h"

#include <cmath>
#include <string>

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public UIBehaviour {
    HF_COMPONENT(Canvas, "engine::Canvas")
public:
    Canvas() = default;
    Canvas(const Canvas& other) = default;

    RenderMode renderMode() const { return renderMode_; }
    void set_renderMode(RenderMode mode);
    int sortingOrder() const { return sortingOrder_; }
    void set_sortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void set_overrideSorting(bool v) { overrideSorting_ = v; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void set_sortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingLayerID() const { return sortingLayerID_; }
    void set_sortingLayerID(int id) { sortingLayerID_ = id; }
    float planeDistance() const { return planeDistance_; }
    void set_planeDistance(float d);
    bool pixelPerfect() const { return pixelPerfect_; }
    void set_pixelPerfect(bool v) { pixelPerfect_ = v; }
    int targetDisplay() const { return targetDisplay_; }
    void set_targetDisplay(int d) { targetDisplay_ = d; }
    // Set by the CanvasScaler (or by hand); UI units per screen pixel is its inverse.
    float scaleFactor() const { return scaleFactor_; }
    void set_scaleFactor(float f);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void set_referencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }

    // The sorting order that counts for this canvas: its own on a root or with overrideSorting,
    // else the parent canvas's.
    int effectiveSortingOrder() const;
    bool isRootCanvas() const;
    // The outermost active canvas above (or this one).
    Canvas* rootCanvas() const;
    // The first active canvas on this object or above it; null when none.
    static Canvas* Of(const GameObject* go);

    // The camera of a ScreenSpaceCamera / WorldSpace canvas; null when unset or destroyed.
    template <class C = Camera> C* worldCamera() const {
        ObjectRegistry* reg = ObjectRegistry::Current();
        Object* o = reg != nullptr ? reg->Resolve(camera_.handle) : nullptr;
        return o != nullptr ? dynamic_cast<C*>(o) : nullptr;
    }
    template <class C> void set_worldCamera(C* cam) {
        if (cam == nullptr) {
            SetCamera({});
            return;
        }
        CameraAccess access;
        access.handle = static_cast<const Object*>(cam)->handle();
        access.ray = [](const Object& o, Vector2 p) {
            return static_cast<const C&>(o).ScreenPointToRay(Vector3{p.x, p.y, 0.0f});
        };
        access.view = [](const Object& o) {
            const C& c = static_cast<const C&>(o);
            return CameraView{c.transform()->position(), c.transform()->rotation(), c.orthographic(),
                              c.orthographicSize(), c.fieldOfView()};
        };
        SetCamera(access);
    }
    void set_worldCamera(std::nullptr_t) { SetCamera({}); }
    // The camera that turns screen points into rays for this canvas: none on an overlay canvas
    // (or a camera canvas without a live camera), else the world camera.
    bool hasEventCamera() const;
    // The ray of a screen point for this canvas's events.
    Ray ScreenPointToRay(Vector2 screenPoint) const;

    // Lays out every active canvas now (layout groups and fitters), as at the end of a frame.
    static void ForceUpdateCanvases();

    // Places a root screen-space canvas's rect over the screen. The UI calls it each frame and
    // when mode, scale or camera change.
    void UpdateRootPlacement();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct CameraView {
        Vector3 position;
        Quaternion rotation;
        bool orthographic = false;
        float orthographicSize = 5.0f;
        float fieldOfView = 60.0f;
    };
    struct CameraAccess {
        ObjectHandle handle;
        Ray (*ray)(const Object&, Vector2) = nullptr;
        CameraView (*view)(const Object&) = nullptr;
    };
    void SetCamera(CameraAccess access);
    const Object* CameraObject() const;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    std::string sortingLayerName_ = "Default";
    int sortingLayerID_ = 0;
    float planeDistance_ = 100.0f;
    bool pixelPerfect_ = false;
    int targetDisplay_ = 0;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
    CameraAccess camera_;
};

} // namespace engine
