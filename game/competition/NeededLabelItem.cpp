#include "game/competition/NeededLabelItem.h"

#include "game/competition/DressageUiTool.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"

namespace game {

std::string NeededLabelItem::IconPath(const std::string& label) {
    return base::Format("Sprites/Label/label_{0}", label);
}

NeededLabelItem* NeededLabelItem::Create(engine::Transform* parent, const std::string& label) {
    engine::GameObject* go = DressageUiTool::FromTemplate(kTemplatePath, parent);
    NeededLabelItem* item = go->GetComponent<NeededLabelItem>();
    if (item == nullptr) {
        item = go->AddComponent<NeededLabelItem>();
    }
    item->label = label;
    item->iconPath = IconPath(label);
    return item;
}

NeededLabelItem* NeededLabelItem::CreateAnyTarget(engine::Transform* parent) {
    return Create(parent, std::string(kAnyLabel));
}

NeededLabelItem* NeededLabelItem::Create(engine::Transform* parent, ClothesType clothesType) {
    return Create(parent, ClothesTypeName(clothesType));
}

} // namespace game

HF_REGISTER_COMPONENT(game::NeededLabelItem)
