#pragma once
// NeededLabelItem: one label icon of an outfit demand (a clothes type, "any piece", a colour or a
// style label), placed by the demand's cell at its tip point. Made from the template
// "NeededLabelItem"; owned by the engine, it lives with its cell.

#include "game/core/ClothesData.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace engine {
class Image;
class Transform;
} // namespace engine

namespace game {

class NeededLabelItem : public engine::MonoBehaviour {
    HF_COMPONENT(NeededLabelItem, "game::NeededLabelItem")
public:
    static constexpr const char* kTemplatePath = "NeededLabelItem";
    static constexpr const char* kAnyLabel = "Any";
    static constexpr const char* kAnyIcon = "icon_any";
    static constexpr int kNoClothType = 9999;

    NeededLabelItem() = default;
    NeededLabelItem(const NeededLabelItem&) = default;

    // The picture showing the icon (the template's "content" child).
    engine::Ref<engine::Image> _content;
    // The label shown (a tag, "Any" or the clothes type's name).
    std::string label;
    // The clothes type of a clothes-type icon; kNoClothType otherwise.
    int clothTypeLabel = kNoClothType;
    bool isClothType = false;
    // The icon's sprite name.
    std::string iconPath;

    // A colour or style label: its icon from the label table.
    static NeededLabelItem* Create(engine::Transform* parent, const std::string& label);
    // "Any piece": "icon_any".
    static NeededLabelItem* CreateAnyTarget(engine::Transform* parent);
    // A clothes type: "icon_" and the type's name in lower case.
    static NeededLabelItem* Create(engine::Transform* parent, ClothesType clothesType);

private:
    static NeededLabelItem* Make(engine::Transform* parent, const std::string& label, const std::string& icon);
};

} // namespace game
