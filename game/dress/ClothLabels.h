#pragma once
// ClothLabels: the label tips of one clothes item, the colour tip under `colorLabel` and the style
// tips under `styleLabel`. Part of every dress item button; owned by the engine with it.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
} // namespace engine

namespace game {

class ClothLabelTip;

// What a ClothLabels holds once it runs; a clone of its template starts without it.
struct ClothLabelsHeld {
    std::vector<engine::Ref<ClothLabelTip>> _tips;
};

class ClothLabels : public engine::MonoBehaviour, private base::FreshOnCopyFields<ClothLabelsHeld> {
    HF_COMPONENT(ClothLabels, "game::ClothLabels")
public:
    ClothLabels() = default;
    ClothLabels(const ClothLabels&) = default;

    engine::Ref<engine::Transform> colorLabel;
    engine::Ref<engine::Transform> styleLabel;

    // The first label as the colour tip, each further one as a style tip, in order; nothing for none.
    void InitLabels(const std::vector<std::string>& labels);

    const std::vector<engine::Ref<ClothLabelTip>>& tips() const { return _tips; }
};

} // namespace game
