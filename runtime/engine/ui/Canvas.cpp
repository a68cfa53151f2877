/*
 * Places root canvases over the screen and answers sorting and pointer-ray questions for nested
 * ones by climbing to the canvas above. Changes to mode, plane distance, scale or camera all end
 * in UpdateRootPlacement, which rewrites the RectTransform from the current screen size. Enabling
 * places the canvas and then registers it with the UISystem; disabling unregisters it.
 */
#include "runtime/engine/ui/Canvas.h"

#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/RectTransformUtility.h"
#include "runtime/engine/ui/UISystem.h"

HF_REGISTER_COMPONENT(engine::Canvas)

namespace engine {

void Canvas::set_renderMode(RenderMode mode) {
    renderMode_ = mode;
    UpdateRootPlacement();
}

void Canvas::set_planeDistance(float d) {
    planeDistance_ = d;
    UpdateRootPlacement();
}

// Zero, negative and NaN factors become 1, because the placement divides by this value.
void Canvas::set_scaleFactor(float f) {
    scaleFactor_ = f > 0.0f ? f : 1.0f;
    UpdateRootPlacement();
}

Canvas* Canvas::Of(const GameObject* go) {
    return go != nullptr ? go->GetComponentInParent<Canvas>(false) : nullptr;
}

// The search starts at the parent because Of also looks at the object it is given and would find
// this canvas itself.
bool Canvas::isRootCanvas() const {
    const Transform* p = transform() != nullptr ? transform()->parent() : nullptr;
    return p == nullptr || Of(p->gameObject()) == nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (!c->isRootCanvas()) {
        c = Of(c->transform()->parent()->gameObject());
    }
    return const_cast<Canvas*>(c);
}

// A nested canvas without overrideSorting climbs until a canvas decides: under a root of order 5,
// its own order 9 is ignored and 5 is returned.
int Canvas::effectiveSortingOrder() const {
    if (isRootCanvas() || overrideSorting_) {
        return sortingOrder_;
    }
    return Of(transform()->parent()->gameObject())->effectiveSortingOrder();
}

void Canvas::SetCamera(CameraAccess access) {
    camera_ = access;
    UpdateRootPlacement();
}

// Resolves the handle on each call rather than keeping a pointer, so a destroyed camera gives
// null. A null ray function marks a camera that was not set.
const Object* Canvas::CameraObject() const {
    ObjectRegistry* reg = ObjectRegistry::Current();
    return reg != nullptr && camera_.ray != nullptr ? reg->Resolve(camera_.handle) : nullptr;
}

bool Canvas::hasEventCamera() const {
    const Canvas* root = rootCanvas();
    return root->renderMode_ != RenderMode::ScreenSpaceOverlay && root->CameraObject() != nullptr;
}

// Only the root's mode and camera count; those set on a nested canvas have no effect here.
Ray Canvas::ScreenPointToRay(Vector2 screenPoint) const {
    const Canvas* root = rootCanvas();
    if (root->renderMode_ != RenderMode::ScreenSpaceOverlay) {
        if (const Object* cam = root->CameraObject()) {
            return root->camera_.ray(*cam, screenPoint);
        }
    }
    return RectTransformUtility::OverlayRay(screenPoint);
}

void Canvas::UpdateRootPlacement() {
    auto* rt = rectTransform();
    if (rt == nullptr || gameObject() == nullptr || !isRootCanvas() ||
        renderMode_ == RenderMode::WorldSpace) {
        return;
    }
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // Runs every frame: only touch what changed, each setter re-anchors the whole subtree.
    if (!(rt->anchorMin() == Vector2::zero())) {
        rt->set_anchorMin(Vector2::zero());
    }
    if (!(rt->anchorMax() == Vector2::zero())) {
        rt->set_anchorMax(Vector2::zero());
    }
    if (!(rt->pivot() == Vector2{0.5f, 0.5f})) {
        rt->set_pivot({0.5f, 0.5f});
    }
    // Size times scale must cover the screen: 1920x1080 at factor 2 gives a 960x540 rect, drawn at
    // scale 2.
    if (const Vector2 size{w / scaleFactor_, h / scaleFactor_}; !(rt->sizeDelta() == size)) {
        rt->set_sizeDelta(size);
    }
    const Object* cam = renderMode_ == RenderMode::ScreenSpaceCamera ? CameraObject() : nullptr;
    if (cam == nullptr || camera_.view == nullptr) {
        // Without a live camera a camera canvas is placed like an overlay one, in screen pixels.
        rt->set_localScale({scaleFactor_, scaleFactor_, scaleFactor_});
        rt->set_rotation(Quaternion::identity());
        rt->set_position({w / 2.0f, h / 2.0f, 0.0f});
        return;
    }
    const CameraView view = camera_.view(*cam);
    // World height visible at the plane. With a 60 degree field of view at distance 100 it is 2 *
    // 100 * tan(30°), about 115.5 units, or roughly 0.107 units per pixel on a 1080 pixel screen.
    const float worldHeight =
        view.orthographic ? 2.0f * view.orthographicSize
                          : 2.0f * planeDistance_ * std::tan(view.fieldOfView * Mathf::Deg2Rad / 2.0f);
    const float unitsPerPixel = h > 0.0f ? worldHeight / h : 1.0f;
    const float s = unitsPerPixel * scaleFactor_;
    rt->set_localScale({s, s, s});
    rt->set_rotation(view.rotation);
    rt->set_position(view.position + view.rotation * Vector3::forward() * planeDistance_);
}

void Canvas::OnEnable() {
    UpdateRootPlacement();
    if (UISystem* ui = UISystem::Current()) {
        ui->Register(*this);
    }
}

void Canvas::OnDisable() {
    if (UISystem* ui = UISystem::Current()) {
        ui->Unregister(*this);
    }
}

void Canvas::ForceUpdateCanvases() {
    if (UISystem* ui = UISystem::Current()) {
        ui->UpdateCanvases();
    }
}

} // namespace engine
