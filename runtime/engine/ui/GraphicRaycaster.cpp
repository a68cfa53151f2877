/*
 * Turns a pointer position into a list of the graphics under it for one canvas. Enabling and
 * disabling add the raycaster to and remove it from the current UISystem, if there is one. Raycast
 * builds one ray from the canvas, numbers the canvas's graphics in walk order, tests each target
 * and appends the sorted hits to the caller's list.
 */
#include "runtime/engine/ui/GraphicRaycaster.h"

#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/Graphic.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/RectTransformUtility.h"
#include "runtime/engine/ui/UISystem.h"

#include <algorithm>

HF_REGISTER_COMPONENT(engine::GraphicRaycaster)

namespace engine {

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    Canvas* c = canvas();
    if (c == nullptr || !c->isActiveAndEnabled()) {
        return;
    }
    const Vector2 point = eventData.position();
    const Ray ray = c->ScreenPointToRay(point);
    std::vector<RaycastResult> hits;
    int depth = 0;
    for (GameObject* go : c->gameObject()->Descendants(false)) {
        for (Graphic* g : go->GetComponents<Graphic>()) {
            if (!g->IsActive() || g->canvas() != c) {
                continue;
            }
            // Numbered before the target test, so graphics that ignore pointers still take a
            // number and the result agrees with Graphic::depth.
            const int myDepth = depth++;
            if (!g->raycastTarget()) {
                continue;
            }
            const RectTransform* rt = g->rectTransform();
            if (!RectTransformUtility::RectangleContainsRay(rt, ray) || !g->Raycast(point, ray)) {
                continue;
            }
            const Vector3 normal = rt->rotation() * Vector3::forward();
            // An unrotated rect hit by a ray along forward gives 1 and stays; turned half round it
            // gives -1 and is skipped, as is an edge-on rect at 0.
            if (ignoreReversedGraphics_ && Vector3::Dot(ray.direction(), normal) <= 0.0f) {
                continue;
            }
            Vector3 world;
            RectTransformUtility::RayToWorldPointInRectangle(rt, ray, world);
            RaycastResult r;
            r.gameObject = Ref<GameObject>(go);
            r.module = Ref<GraphicRaycaster>(this);
            r.distance = Vector3::Distance(ray.origin(), world);
            r.depth = myDepth;
            r.sortingLayer = c->sortingLayerID();
            r.sortingOrder = c->effectiveSortingOrder();
            r.worldPosition = world;
            r.worldNormal = -normal;
            r.screenPosition = point;
            hits.push_back(r);
        }
    }
    // Hits at depths 0, 2 and 5 come out as 5, 2, 0. Sorting the local list leaves results already
    // in the caller's vector in place.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    results.insert(results.end(), hits.begin(), hits.end());
}

void GraphicRaycaster::OnEnable() {
    if (UISystem* ui = UISystem::Current()) {
        ui->Register(*this);
    }
}

void GraphicRaycaster::OnDisable() {
    if (UISystem* ui = UISystem::Current()) {
        ui->Unregister(*this);
    }
}

} // namespace engine
