/*
 * Makes label icons for outfit demands. The three public factories differ in how they choose the
 * label text and sprite name; each passes them to Make, which creates the object under the parent,
 * stores both strings and sets the picture. The clothes-type factory then marks the item with its
 * type.
 */
#include "game/competition/NeededLabelItem.h"

#include "game/competition/DressageUiTool.h"
#include "game/dress/ClothLabelData.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Image.h"
#include "studio/ui/MirraSprite.h"

#include <algorithm>
#include <cctype>

namespace game {

NeededLabelItem* NeededLabelItem::Make(engine::Transform* parent, const std::string& shown, const std::string& icon) {
    engine::GameObject* go = DressageUiTool::FromTemplate(kTemplatePath, parent);
    NeededLabelItem* item = go->GetComponent<NeededLabelItem>();
    // An object that comes without the component gets one here. Its _content is not set, so it
    // carries label and icon name but the picture step is skipped.
    if (item == nullptr) {
        item = go->AddComponent<NeededLabelItem>();
    }
    item->label = shown;
    item->iconPath = icon;
    if (engine::Image* image = item->_content.get()) {
        studio::MirraSprite::SetSprite(image, icon, false);
    }
    return item;
}

NeededLabelItem* NeededLabelItem::Create(engine::Transform* parent, const std::string& label) {
    return Make(parent, label, ClothLabelData::GetInstance()->GetIconPath(label));
}

NeededLabelItem* NeededLabelItem::CreateAnyTarget(engine::Transform* parent) {
    return Make(parent, kAnyLabel, kAnyIcon);
}

NeededLabelItem* NeededLabelItem::Create(engine::Transform* parent, ClothesType clothesType) {
    const std::string name = ClothesTypeName(clothesType);
    std::string lower = name;
    // A type named "Hat" would keep the label "Hat" and use the sprite "icon_hat". The unsigned
    // char parameter matters because std::tolower is undefined for negative values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    NeededLabelItem* item = Make(parent, name, "icon_" + lower);
    // Make leaves these at kNoClothType and false, which is how the other two kinds of label stay
    // distinguishable.
    item->clothTypeLabel = static_cast<int>(clothesType);
    item->isClothType = true;
    return item;
}

} // namespace game

HF_REGISTER_COMPONENT(game::NeededLabelItem)

HF_TEMPLATE(game::NeededLabelItem::kTemplatePath, [] {
    auto* root = engine::GameObject::Create(game::NeededLabelItem::kTemplatePath);
    auto* item = root->AddComponent<game::NeededLabelItem>();
    auto* content = engine::GameObject::Create("content", root->transform());
    item->_content = engine::Ref<engine::Image>(content->AddComponent<engine::Image>());
    return root;
})
