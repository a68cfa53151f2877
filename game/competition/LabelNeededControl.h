#pragma once
// LabelNeededControl: the demand list of the dress-up step: one demand cell per outfit demand of
// the chosen competition, on a background that grows with them. Owned by the engine; it lives
// with the dress-up step.

#include "game/competition/LabelDemandStruct.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

class DemandCell;

// What a LabelNeededControl holds once it runs; a clone of its template starts without it.
struct LabelNeededControlRun {
    std::vector<LabelDemandStruct> _NeedStruct;
    std::vector<engine::Ref<DemandCell>> demandCells;
    // 70 per demand + 100.
    float backgroundHeight = 0.0f;
};

class LabelNeededControl : public engine::MonoBehaviour,
                           public base::FreshOnCopyFields<LabelNeededControlRun> {
    HF_COMPONENT(LabelNeededControl, "game::LabelNeededControl")
public:
    LabelNeededControl() = default;
    LabelNeededControl(const LabelNeededControl&) = default;

    // The background; its height follows the demands (when it has a rect).
    engine::Ref<engine::Transform> _bgTransform;
    // Parent of the cells.
    engine::Ref<engine::Transform> _layoutGroup;

    void InitNeed(const std::vector<LabelDemandStruct>& list);
};

} // namespace game
