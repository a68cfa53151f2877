/*
 * Works out a graphic's place in its canvas's draw order, stores its tint and decides whether a
 * pointer ray may reach it. Canvas and depth are looked up afresh from the object tree on each
 * call, so nothing here needs refreshing after a reparent. GraphicRaycaster numbers graphics with
 * the same walk as depth and calls Raycast on those whose rectangle the ray crosses.
 */
#include "runtime/engine/ui/Graphic.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/RectTransform.h"

namespace engine {

Canvas* Graphic::canvas() const {
    return Canvas::Of(gameObject());
}

int Graphic::depth() const {
    Canvas* c = canvas();
    if (c == nullptr || !IsActive()) {
        return -1;
    }
    // The order and the skip tests match GraphicRaycaster::Raycast, so both give a graphic the
    // same number; change them together.
    int index = 0;
    for (GameObject* go : c->gameObject()->Descendants(false)) {
        for (Graphic* g : go->GetComponents<Graphic>()) {
            if (!g->IsActive() || g->canvas() != c) {
                continue;
            }
            if (g == this) {
                return index;
            }
            ++index;
        }
    }
    return -1;
}

void Graphic::CrossFadeColor(Color target, float, bool, bool useAlpha, bool useRGB) {
    if (useRGB) {
        rendererColor_.r = target.r;
        rendererColor_.g = target.g;
        rendererColor_.b = target.b;
    }
    if (useAlpha) {
        rendererColor_.a = target.a;
    }
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) {
    rendererColor_.a = alpha;
}

Rect Graphic::GetPixelAdjustedRect() const {
    const RectTransform* rt = rectTransform();
    return rt != nullptr ? rt->rect() : Rect{};
}

bool Graphic::Raycast(Vector2 screenPoint, const Ray& ray) const {
    if (!IsActive()) {
        return false;
    }
    bool ignoreParentGroups = false;
    for (const Transform* t = transform(); t != nullptr; t = t->parent()) {
        bool stopAfterThis = false;
        for (Component* c : t->gameObject()->GetAllComponents()) {
            // Only noted here, so the remaining filters on this object are still asked before the
            // walk ends.
            if (auto* cv = dynamic_cast<Canvas*>(c); cv != nullptr && cv->overrideSorting()) {
                stopAfterThis = true;
            }
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c);
            if (filter == nullptr) {
                continue;
            }
            if (auto* b = dynamic_cast<Behaviour*>(c); b != nullptr && !b->enabled()) {
                continue;
            }
            bool valid = true;
            if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
                if (ignoreParentGroups) {
                    continue;
                }
                // The group that sets the flag is still asked itself; groups met later are
                // skipped, while filters that are not a CanvasGroup keep their say.
                if (group->ignoreParentGroups()) {
                    ignoreParentGroups = true;
                }
                valid = filter->IsRaycastLocationValid(screenPoint, ray);
            } else {
                valid = filter->IsRaycastLocationValid(screenPoint, ray);
            }
            if (!valid) {
                return false;
            }
        }
        if (stopAfterThis) {
            break;
        }
    }
    return true;
}

} // namespace engine
