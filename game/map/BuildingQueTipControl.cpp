/*
 * Switches a marker on over a building while its open group is hidden and the first slot of its
 * production queue has run out. AddCompetent creates the control with a hidden marker as a child
 * of the parent; from then on Update asks ShouldShowTip each frame and passes the answer on to the
 * marker.
 */
#include "game/map/BuildingQueTipControl.h"

#include "game/core/GameRecordStateModel.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/ProduceQueData.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "studio/core/modules/MirraRoot.h"

HF_REGISTER_COMPONENT(game::BuildingQueTipControl)

namespace game {

BuildingQueTipControl* BuildingQueTipControl::AddCompetent(engine::GameObject* parent, BuildingType type) {
    if (parent == nullptr) {
        return nullptr;
    }
    auto* control = parent->AddComponent<BuildingQueTipControl>();
    control->buildingType = type;
    auto* tip = engine::GameObject::Create("QueTip");
    tip->transform()->SetParent(parent->transform(), false);
    tip->SetActive(false);
    control->tipUi = engine::Ref<engine::GameObject>(tip);
    return control;
}

bool BuildingQueTipControl::ShouldShowTip() const {
    // An unset NormalUI counts as closed, so the marker can show without one.
    const engine::GameObject* open = NormalUI.get();
    if (open != nullptr && open->activeSelf()) {
        return false;
    }
    auto manager = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
    const ProduceQueData* queue = manager ? manager->GetQueData(buildingType) : nullptr;
    if (queue == nullptr || queue->slots.empty()) {
        return false;
    }
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    const base::DateTime now = record ? record->nowTime() : base::DateTime::Now();
    // Only the head slot decides, and a slot ending exactly now counts as done.
    return queue->slots.front().endTime <= now;
}

void BuildingQueTipControl::Update() {
    engine::GameObject* tip = tipUi.get();
    if (tip == nullptr) {
        return;
    }
    const bool show = ShouldShowTip();
    // The marker is switched only when the answer changes, not on each frame.
    if (tip->activeSelf() != show) {
        tip->SetActive(show);
    }
}

} // namespace game
