/*
 * Registers one template per bar path, both built by the same helper as a root with the component
 * and a Content child, which Reset moves back to its start position.
 */
#include "game/map/ProductionBarControl.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"

HF_REGISTER_COMPONENT(game::ProductionBarControl)

namespace game {

void ProductionBarControl::Reset() {
    // A bar whose content is not bound, or is gone, is left as it is.
    if (engine::Transform* row = content.get()) {
        row->set_localPosition(startPosition);
    }
}

} // namespace game

namespace {

engine::GameObject* MakeProductionBar(const char* name) {
    auto* root = engine::GameObject::Create(name);
    auto* bar = root->AddComponent<game::ProductionBarControl>();
    auto* row = engine::GameObject::Create("Content");
    row->transform()->SetParent(root->transform(), false);
    // Reset moves the row through this reference, so the template has to bind it.
    bar->content = engine::Ref<engine::Transform>(row->transform());
    return root;
}

} // namespace

HF_TEMPLATE(game::ProductionBarControl::kFodderBarPath, [] { return MakeProductionBar("FodderBar"); })
HF_TEMPLATE(game::ProductionBarControl::kSmithBarPath, [] { return MakeProductionBar("SmithBar"); })
