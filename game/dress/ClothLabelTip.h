#pragma once
// ClothLabelTip: one label icon of a clothes item (template "labelTip"). ClothLabels places them;
// owned by the engine with the item button they sit in.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace engine {
class Image;
class Transform;
} // namespace engine

namespace game {

class ClothLabelTip : public engine::MonoBehaviour {
    HF_COMPONENT(ClothLabelTip, "game::ClothLabelTip")
public:
    static constexpr const char* kTemplatePath = "labelTip";

    ClothLabelTip() = default;
    ClothLabelTip(const ClothLabelTip& other) : engine::MonoBehaviour(other), _labelImage(other._labelImage) {}

    engine::Ref<engine::Image> _labelImage;

    // A tip under the parent showing the label's icon; none (logged) without the template.
    static ClothLabelTip* Create(engine::Transform* parent, const std::string& label);

    // The icon path the tip was given.
    const std::string& iconPath() const { return _iconPath; }

private:
    std::string _iconPath;
};

} // namespace game
