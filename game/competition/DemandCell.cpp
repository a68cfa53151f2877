/*
 * Builds a cell in a fixed order: copy the demand, find the parts, then place the labels at the
 * points found. Afterwards SetFit switches the three marks, and the animation calls go to a tool
 * on the same object.
 */
#include "game/competition/DemandCell.h"

#include "game/competition/DressageUiTool.h"
#include "game/competition/NeededLabelItem.h"
#include "game/ui/ComAnimTool.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"

namespace game {

DemandCell* DemandCell::Create(const LabelDemandStruct& demand, engine::Transform* parent) {
    engine::GameObject* go = DressageUiTool::FromTemplate(kTemplatePath, parent);
    DemandCell* cell = go->GetComponent<DemandCell>();
    // The template may come without the component, so it is added when absent.
    if (cell == nullptr) {
        cell = go->AddComponent<DemandCell>();
    }
    cell->data = demand;
    cell->FindParts();
    cell->InitUI();
    return cell;
}

void DemandCell::FindParts() {
    engine::Transform* root = transform();
    // A reference that is already set is kept along with its active state; only parts looked up
    // here are hidden at the start.
    auto part = [root](engine::Ref<engine::GameObject>& ref, const char* name, bool active) {
        if (!ref) {
            engine::GameObject* go = DressageUiTool::Child(root, name);
            go->SetActive(active);
            ref = engine::Ref<engine::GameObject>(go);
        }
    };
    auto point = [root](engine::Ref<engine::Transform>& ref, const char* name) {
        if (!ref) {
            ref = engine::Ref<engine::Transform>(DressageUiTool::Child(root, name)->transform());
        }
    };
    point(typeTipPoint, "TypeTipPoint");
    point(colorTipPoint, "ColorTipPoint");
    point(styleTipPoint, "StyleTipPoint");
    part(FitTip, "FitTip", false);
    part(greenTip, "GreenTip", false);
    part(redTip, "RedTip", false);
    if (!animTool) {
        ComAnimTool* tool = gameObject()->GetComponent<ComAnimTool>();
        animTool =
            engine::Ref<ComAnimTool>(tool != nullptr ? tool : gameObject()->AddComponent<ComAnimTool>());
    }
}

void DemandCell::InitUI() {
    // Any takes precedence over ClothesType. With neither an Any target nor a clothes type, the
    // type point stays empty.
    if (data.Target == LabelDemandStruct::TargetType::Any) {
        NeededLabelItem::CreateAnyTarget(typeTipPoint.get());
    } else if (data.ClothesType != game::ClothesType::None) {
        NeededLabelItem::Create(typeTipPoint.get(), data.ClothesType);
    }
    // Labels are added without clearing earlier ones, so a second InitUI on the same cell would
    // double them.
    for (const std::string& label : data.colorLabels) {
        NeededLabelItem::Create(colorTipPoint.get(), label);
    }
    for (const std::string& label : data.styleLabels) {
        NeededLabelItem::Create(styleTipPoint.get(), label);
    }
}

void DemandCell::SetFit(bool fit) {
    // isFit starts as false, so without haveSet a first SetFit(false) would return here and the
    // red tip would stay hidden.
    if (haveSet && fit == isFit) {
        return;
    }
    haveSet = true;
    isFit = fit;
    if (FitTip) {
        FitTip->SetActive(fit);
    }
    if (greenTip) {
        greenTip->SetActive(fit);
    }
    if (redTip) {
        redTip->SetActive(!fit);
    }
}

void DemandCell::PlayAnim() {
    if (animTool) {
        animTool->PlayAnimState("ComBtnScale");
    }
}

void DemandCell::HideAnim() {
    if (animTool) {
        animTool->PlayAnimState("ComBtnNone");
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::DemandCell)
