#include "game/map/MainScenePlanListView.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"

HF_REGISTER_COMPONENT(game::MainScenePlanListView)

namespace game {

void MainScenePlanListView::SetPlan(const Entries& entries) {
    entries_ = entries;
    for (int i = transform()->childCount() - 1; i >= 0; --i) {
        engine::Object::Destroy(transform()->GetChild(i)->gameObject());
    }
    for (const auto& [name, count] : entries_) {
        auto* row = engine::GameObject::Create(name);
        row->transform()->SetParent(transform(), false);
        row->AddComponent<engine::Text>()->set_text("x" + std::to_string(count));
    }
}

} // namespace game
