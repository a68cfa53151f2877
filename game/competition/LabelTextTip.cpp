/*
 * Turns a demand into one localised line of text. Create clones the template, makes sure the clone
 * has its component and text, stores a copy of the demand and writes the line that DemandText
 * joins from Label lookups.
 */
#include "game/competition/LabelTextTip.h"

#include "game/competition/DressageUiTool.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"

namespace game {

std::string LabelTextTip::Label(const std::string& name) {
    // The name becomes part of the key: "Any" looks up "txt_label_Any".
    return studio::GameLocalization::Get(base::Format("txt_label_{0}", name));
}

std::string LabelTextTip::DemandText(const LabelDemandStruct& demand) {
    std::string text =
        Label(demand.Target == LabelDemandStruct::TargetType::Any ? std::string("Any")
                                                                  : ClothesTypeName(demand.ClothesType));
    // Further labels of a demand are not shown. Without colours the style follows the type
    // directly, as in "type,style".
    if (!demand.colorLabels.empty()) {
        text += "," + Label(demand.colorLabels.front());
    }
    if (!demand.styleLabels.empty()) {
        text += "," + Label(demand.styleLabels.front());
    }
    return text;
}

LabelTextTip* LabelTextTip::Create(const LabelDemandStruct& demand, engine::Transform* parent) {
    engine::GameObject* go = DressageUiTool::FromTemplate(kTemplatePath, parent);
    LabelTextTip* tip = go->GetComponent<LabelTextTip>();
    if (tip == nullptr) {
        tip = go->AddComponent<LabelTextTip>();
    }
    // A content reference the clone already has is kept; the child is looked up just when it is
    // empty.
    if (!tip->m_content) {
        tip->m_content = engine::Ref<engine::Text>(DressageUiTool::TextChild(go->transform(), "Content"));
    }
    tip->m_data = demand;
    tip->m_content->set_text(DemandText(demand));
    return tip;
}

} // namespace game

HF_REGISTER_COMPONENT(game::LabelTextTip)
