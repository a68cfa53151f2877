/*
 * Writes one value to red, green and blue; the object form finds the Image and leaves a missing
 * one to the first form's null check.
 */
#include "studio/ui/MCDark.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Image.h"

namespace studio {

void MCDark::SetImage(engine::Image* image, int value) {
    if (image == nullptr) {
        return;
    }
    const float grey = static_cast<float>(value) / 255.0f;
    image->set_color(engine::Color(grey, grey, grey, image->color().a));
}

void MCDark::SetImage(engine::GameObject* target, int value) {
    if (target == nullptr) {
        return;
    }
    SetImage(target->GetComponent<engine::Image>(), value);
}

} // namespace studio
