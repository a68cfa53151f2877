#pragma once
// ClothLabels: the label tips of one clothes item, the colour tip under `colorLabel` and the style
// tips under `styleLabel`. Part of every dress item button; owned by the engine with it.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
} // namespace engine

namespace game {

class ClothLabelTip;

class ClothLabels : public engine::MonoBehaviour {
    HF_COMPONENT(ClothLabels, "game::ClothLabels")
public:
    ClothLabels() = default;
    ClothLabels(const ClothLabels& other)
        : engine::MonoBehaviour(other), colorLabel(other.colorLabel), styleLabel(other.styleLabel) {}

    engine::Ref<engine::Transform> colorLabel;
    engine::Ref<engine::Transform> styleLabel;

    // The first label as the colour tip, each further one as a style tip, in order; nothing for none.
    void InitLabels(const std::vector<std::string>& labels);

    const std::vector<engine::Ref<ClothLabelTip>>& tips() const { return _tips; }

private:
    std::vector<engine::Ref<ClothLabelTip>> _tips;
};

} // namespace game
