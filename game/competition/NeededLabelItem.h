#pragma once
// NeededLabelItem: one label icon of an outfit demand (a clothes type, "any piece", a colour or a
// style label), placed by the demand's cell at its tip point. Made from the template
// "NeededLabelItem"; owned by the engine, it lives with its cell.

#include "game/core/ClothesData.h"
#include "runtime/engine/core/MonoBehaviour.h"

#include <string>

namespace engine {
class Transform;
}

namespace game {

class NeededLabelItem : public engine::MonoBehaviour {
    HF_COMPONENT(NeededLabelItem, "game::NeededLabelItem")
public:
    static constexpr const char* kTemplatePath = "NeededLabelItem";
    static constexpr const char* kAnyLabel = "Any";

    NeededLabelItem() = default;
    NeededLabelItem(const NeededLabelItem& other)
        : engine::MonoBehaviour(other), label(other.label), iconPath(other.iconPath) {}

    // The label shown (a tag, "Any" or the clothes type's name) and its icon's sprite path.
    std::string label;
    std::string iconPath;

    static NeededLabelItem* Create(engine::Transform* parent, const std::string& label);
    static NeededLabelItem* CreateAnyTarget(engine::Transform* parent);
    static NeededLabelItem* Create(engine::Transform* parent, ClothesType clothesType);
    // The icon sprite path of a label.
    static std::string IconPath(const std::string& label);
};

} // namespace game
