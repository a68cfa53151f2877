/*
 * Drives a tab's tint, its scale and which of two child objects is active. A call drops repeats,
 * finds or creates the parts not yet set, then either tweens to the new look or applies it at
 * once.
 */
#include "game/competition/SelectLumoraUIControl.h"

#include "game/competition/DressageUiTool.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/tween/Tween.h"

namespace game {

void SelectLumoraUIControl::SeletctUI(bool select) {
    // selected starts as false, so without the haveInit test a first SeletctUI(false) would return
    // here and leave the tab unstyled.
    if (haveInit && select == selected) {
        return;
    }
    // Must be read before haveInit is set on the next line, or the first call would tween too.
    const bool animate = haveInit;
    haveInit = true;
    selected = select;
    if (!mainImage) {
        engine::GameObject* go = DressageUiTool::Child(transform(), "Main");
        engine::Image* image = go->GetComponent<engine::Image>();
        mainImage = engine::Ref<engine::Image>(image != nullptr ? image : go->AddComponent<engine::Image>());
    }
    if (!selectedImage) {
        selectedImage = engine::Ref<engine::GameObject>(DressageUiTool::Child(transform(), "Selected"));
    }
    if (!iconImage) {
        iconImage = engine::Ref<engine::GameObject>(DressageUiTool::Child(transform(), "Icon"));
    }
    const engine::Color color = select ? selectColor : unSelectColor;
    const float scale = select ? 1.0f : unselectScale;
    engine::Ref<engine::Transform> target(mainImage->transform());
    if (animate) {
        engine::Ref<engine::Image> image = mainImage;
        // The image is checked on each access because it can go away mid-tween. With the defaults,
        // selecting tints in 0.2 s and unselecting in 0.4 s, while the scale takes 0.2 s either
        // way.
        tween::Tween::To([image] { return image ? image->color() : engine::Color{}; },
                         [image](engine::Color c) {
                             if (engine::Image* i = image.get()) {
                                 i->set_color(c);
                             }
                         },
                         color, select ? animationTime : kUnselectColorSeconds)
            .SetUpdate(true)
            .SetLink([image] { return static_cast<bool>(image); });
        DressageUiTool::Scale(target, engine::Vector3{scale, scale, scale}, animationTime,
                              tween::Ease::OutQuad);
    } else {
        mainImage->set_color(color);
        target->set_localScale(engine::Vector3{scale, scale, scale});
    }
    selectedImage->SetActive(select);
    iconImage->SetActive(!select);
}

} // namespace game

HF_REGISTER_COMPONENT(game::SelectLumoraUIControl)
