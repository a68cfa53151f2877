#pragma once
// DemandCell: one outfit demand of a dressage competition as a cell: its type (or "any piece")
// label at the first tip point, its colour labels at the second and its style labels at the third,
// and, during the dress-up step, whether the outfit meets it (green tip and fit mark, or red tip).
// Made from the template "DemandCell" by a card, the dress-up step's demand list or the demand tip
// popup; owned by the engine, it lives with its parent.

#include "game/competition/LabelDemandStruct.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class ComAnimTool;

// What a DemandCell holds once it runs; a clone of its template starts without it.
struct DemandCellRun {
    bool haveSet = false;
    bool isFit = false;
};

class DemandCell : public engine::MonoBehaviour, public base::FreshOnCopyFields<DemandCellRun> {
    HF_COMPONENT(DemandCell, "game::DemandCell")
public:
    static constexpr const char* kTemplatePath = "DemandCell";
    static constexpr const char* LinkTip = "addTip";

    DemandCell() = default;
    DemandCell(const DemandCell&) = default;

    LabelDemandStruct data;
    // Where the type, colour and style labels go.
    engine::Ref<engine::Transform> typeTipPoint;
    engine::Ref<engine::Transform> colorTipPoint;
    engine::Ref<engine::Transform> styleTipPoint;
    engine::Ref<engine::GameObject> FitTip;
    engine::Ref<engine::GameObject> greenTip;
    engine::Ref<engine::GameObject> redTip;
    engine::Ref<ComAnimTool> animTool;

    static DemandCell* Create(const LabelDemandStruct& demand, engine::Transform* parent);
    // Places the demand's label icons at the tip points.
    void InitUI();
    // The first call always shows the state; later ones only a change.
    void SetFit(bool fit);
    // "ComBtnScale" / "ComBtnNone".
    void PlayAnim();
    void HideAnim();

private:
    void FindParts();
};

} // namespace game
