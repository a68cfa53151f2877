#pragma once
// BuildingQueTipControl: the marker over a producing building (food mill, smith, water pump) that
// tells, while its panel is closed, that a queued product is done and waits to go into the silo.
// The building's panel adds it once with its open group as NormalUI. Owned by the engine with the
// panel.

#include "game/core/BuildingType.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class BuildingQueTipControl : public engine::MonoBehaviour {
    HF_COMPONENT(BuildingQueTipControl, "game::BuildingQueTipControl")

public:
    BuildingQueTipControl() = default;
    BuildingQueTipControl(const BuildingQueTipControl& other) = default;

    BuildingType buildingType = BuildingType::None;
    engine::Ref<engine::GameObject> NormalUI; // the panel's open group
    engine::Ref<engine::GameObject> tipUi;    // the marker

    // Adds the control (and its marker) to parent for that building's queue.
    static BuildingQueTipControl* AddCompetent(engine::GameObject* parent, BuildingType type);
    // The marker shows: the open group is hidden and the queue's head slot is done.
    bool ShouldShowTip() const;

    void Update() override;
};

} // namespace game
