/*
 * Throws away the old rows and builds new ones each time a plan is set, keeping a copy of the plan
 * beside them.
 */
#include "game/map/MainScenePlanListView.h"

#include "game/map/NeedGoodsElement.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"

HF_REGISTER_COMPONENT(game::MainScenePlanListView)

namespace game {

void MainScenePlanListView::SetPlan(const Entries& entries) {
    entries_ = entries;
    // Counting down keeps the indices still to visit valid even if a destroyed child leaves the
    // list at once.
    for (int i = transform()->childCount() - 1; i >= 0; --i) {
        engine::Object::Destroy(transform()->GetChild(i)->gameObject());
    }
    rows_.clear();
    for (const auto& [name, count] : entries_) {
        // A row that cannot be made is skipped, so rows_ may be shorter than entries_.
        if (NeedGoodsElement* row = NeedGoodsElement::Create(transform(), name, count)) {
            rows_.emplace_back(row);
        }
    }
}

} // namespace game
