#pragma once
// ClothLabelTip: one label icon of a clothes item (template "labelTip"). ClothLabels places them;
// owned by the engine with the item button they sit in.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace engine {
class Image;
class Transform;
} // namespace engine

namespace game {

// What a ClothLabelTip holds once it runs; a clone of its template starts without it.
struct ClothLabelTipHeld {
    std::string _iconPath;
};

class ClothLabelTip : public engine::MonoBehaviour,
                      private base::FreshOnCopyFields<ClothLabelTipHeld> {
    HF_COMPONENT(ClothLabelTip, "game::ClothLabelTip")
public:
    static constexpr const char* kTemplatePath = "labelTip";

    ClothLabelTip() = default;
    ClothLabelTip(const ClothLabelTip&) = default;

    engine::Ref<engine::Image> _labelImage;

    // A tip under the parent showing the label's icon; none (logged) without the template.
    static ClothLabelTip* Create(engine::Transform* parent, const std::string& label);

    // The icon path the tip was given.
    const std::string& iconPath() const { return _iconPath; }
};

} // namespace game
