/*
 * Answers whether a finger could reach a control, and sends the tap if so. The usual path is Find
 * or FindInScenes to get the object, then Tap, which first asks Pressable; that combines
 * ScreenRect, OnScreen and TopHit and reports the first check that fails. Everything is computed
 * anew from the live hierarchy at each call, so an answer holds only until the layout changes.
 */
#include "game/ui/ScreenTouch.h"

#include "runtime/base/Format.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/input/InputSimulator.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/EventSystem.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <vector>

namespace game {

engine::GameObject* ScreenTouch::Find(engine::Transform* root, const std::string& path) {
    if (root == nullptr) {
        return nullptr;
    }
    engine::Transform* t = path.empty() || path == "." ? root : root->Find(path);
    // An inactive parent hides the object as well, since the whole chain above it is tested, not
    // just its own flag.
    if (t == nullptr || !t->gameObject()->activeInHierarchy()) {
        return nullptr;
    }
    return t->gameObject();
}

engine::GameObject* ScreenTouch::FindInScenes(const std::string& rootName, const std::string& path) {
    engine::GameObject* root = engine::GameObject::Find(rootName);
    return root != nullptr ? Find(root->transform(), path) : nullptr;
}

std::optional<engine::Rect> ScreenTouch::ScreenRect(const engine::GameObject* control) {
    if (control == nullptr) {
        return std::nullopt;
    }
    const auto* rect = control->GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = engine::Canvas::Of(control);
    if (rect == nullptr || canvas == nullptr) {
        return std::nullopt;
    }
    const engine::Canvas* root = canvas->rootCanvas();
    // The root canvas decides the projection, because a nested canvas is drawn the way its root
    // is. An overlay root is converted without a camera even if one is assigned to it.
    const engine::Camera* camera =
        root->renderMode() == engine::RenderMode::ScreenSpaceOverlay ? nullptr : root->worldCamera<engine::Camera>();
    const auto corners = rect->GetWorldCorners();
    float xmin = 0.0f, ymin = 0.0f, xmax = 0.0f, ymax = 0.0f;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const engine::Vector2 p = camera != nullptr
                                      ? engine::RectTransformUtility::WorldToScreenPoint(camera, corners[i])
                                      : engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[i]);
        // The first corner seeds the bounds. Starting from the zeros would pull the box to the
        // screen's origin: corners between x 300 and 460 would give an xmin of 0 instead of 300.
        // Taking the minimum and maximum of all corners also gives an upright box around a rotated
        // control.
        xmin = i == 0 ? p.x : std::min(xmin, p.x);
        ymin = i == 0 ? p.y : std::min(ymin, p.y);
        xmax = i == 0 ? p.x : std::max(xmax, p.x);
        ymax = i == 0 ? p.y : std::max(ymax, p.y);
    }
    return engine::Rect::MinMaxRect(xmin, ymin, xmax, ymax);
}

// Only the centre has to be on the screen, since that is where Tap presses. A rectangle from x =
// -50 to 110 has its centre at 30 and passes; one from -110 to 50 has it at -30 and fails. The
// screen's edges count as inside.
bool ScreenTouch::OnScreen(const engine::Rect& rect) {
    const engine::Vector2 c = rect.center();
    return rect.width > 0.0f && rect.height > 0.0f && c.x >= 0.0f && c.y >= 0.0f &&
           c.x <= static_cast<float>(engine::Screen::width()) && c.y <= static_cast<float>(engine::Screen::height());
}

engine::GameObject* ScreenTouch::TopHit(engine::Vector2 screenPoint) {
    engine::EventSystem* events = engine::EventSystem::current();
    if (events == nullptr) {
        return nullptr;
    }
    engine::PointerEventData data(events);
    data.set_position(screenPoint);
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(data, hits);
    // The first entry is taken as the topmost, so this relies on RaycastAll giving its hits front
    // to back.
    return hits.empty() ? nullptr : hits.front().gameObject.get();
}

// The checks run from cheap to costly and each relies on those before it: the raycast needs a
// rectangle and an event system. `why` is written only on failure, so a caller's old text stays
// there after a success.
bool ScreenTouch::Pressable(const engine::GameObject* control, std::string* why) {
    auto fail = [why](std::string reason) {
        if (why != nullptr) {
            *why = std::move(reason);
        }
        return false;
    };
    if (control == nullptr) {
        return fail("no such control");
    }
    if (!control->activeInHierarchy()) {
        return fail("the control is hidden");
    }
    const std::optional<engine::Rect> rect = ScreenRect(control);
    if (!rect) {
        return fail("the control has no rectangle under a canvas");
    }
    if (!OnScreen(*rect)) {
        return fail(base::Format("the control's rectangle {0} is not on the screen", rect->ToString()));
    }
    if (engine::EventSystem::current() == nullptr) {
        return fail("there is no event system");
    }
    engine::GameObject* hit = TopHit(rect->center());
    if (hit == nullptr) {
        return fail("nothing under its centre takes a touch (no raycast graphic)");
    }
    // A hit below the control counts as its own, such as the label on a button. A hit on its
    // parent or on a sibling means that something else takes the touch.
    if (hit != control && !hit->transform()->IsChildOf(control->transform())) {
        return fail("its centre is covered by " + PathOf(hit));
    }
    return true;
}

bool ScreenTouch::Tap(const engine::GameObject* control, std::string* why) {
    if (!Pressable(control, why)) {
        return false;
    }
    // The rectangle can be read without a test because Pressable has just found one for the same
    // control.
    engine::InputSimulator::Tap(ScreenRect(control)->center());
    return true;
}

std::string ScreenTouch::PathOf(const engine::GameObject* control) {
    if (control == nullptr) {
        return "(none)";
    }
    std::string path = control->name();
    // Walks up and puts each parent's name in front, giving for example "Canvas/Panel/Button".
    for (const engine::Transform* t = control->transform()->parent(); t != nullptr; t = t->parent()) {
        path = t->gameObject()->name() + "/" + path;
    }
    return path;
}

} // namespace game
