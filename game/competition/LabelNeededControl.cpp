/*
 * Rebuilds the demand list from a copy of the given demands: the old cells go, one new cell is
 * made per demand, and the background height follows the count. InitNeed can be called again to
 * replace the list.
 */
#include "game/competition/LabelNeededControl.h"

#include "game/competition/DemandCell.h"
#include "game/competition/DressageUiTool.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/RectTransform.h"

namespace game {

void LabelNeededControl::InitNeed(const std::vector<LabelDemandStruct>& list) {
    _NeedStruct = list;
    if (!_layoutGroup) {
        _layoutGroup =
            engine::Ref<engine::Transform>(DressageUiTool::Child(transform(), "Cells")->transform());
    }
    // Counting down keeps the remaining indexes valid even if a destroyed child leaves its parent
    // at once.
    for (int i = _layoutGroup->childCount() - 1; i >= 0; --i) {
        engine::Object::Destroy(_layoutGroup->GetChild(i)->gameObject());
    }
    demandCells.clear();
    for (const LabelDemandStruct& demand : _NeedStruct) {
        demandCells.emplace_back(DemandCell::Create(demand, _layoutGroup.get()));
    }
    // Three demands give 70 * 3 + 100 = 310; an empty list gives 100.
    backgroundHeight = 70.0f * static_cast<float>(_NeedStruct.size()) + 100.0f;
    if (auto* bg = dynamic_cast<engine::RectTransform*>(_bgTransform.get())) {
        bg->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, backgroundHeight);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::LabelNeededControl)
