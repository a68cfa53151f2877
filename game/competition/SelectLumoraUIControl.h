#pragma once
// SelectLumoraUIControl: the look of one rider/horse tab of the dress-up step: selected (white, full
// size, its selected image) or not (grey, a little smaller, its icon). The change is animated
// except on the first call. Owned by the engine; it lives with its tab.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Color.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace game {

// What a SelectLumoraUIControl holds once it runs; a clone of its template starts without it.
struct SelectLumoraUIControlRun {
    engine::Color selectColor = engine::Color::white();
    engine::Color unSelectColor{215.0f / 255.0f, 215.0f / 255.0f, 215.0f / 255.0f, 1.0f};
    float unselectScale = 0.9f;
    float animationTime = 0.2f;
    bool selected = false;
    bool haveInit = false;
};

class SelectLumoraUIControl : public engine::MonoBehaviour,
                              public base::FreshOnCopyFields<SelectLumoraUIControlRun> {
    HF_COMPONENT(SelectLumoraUIControl, "game::SelectLumoraUIControl")
public:
    static constexpr float kUnselectColorSeconds = 0.4f;

    SelectLumoraUIControl() = default;
    SelectLumoraUIControl(const SelectLumoraUIControl&) = default;

    engine::Ref<engine::Image> mainImage;
    engine::Ref<engine::GameObject> selectedImage;
    engine::Ref<engine::GameObject> iconImage;

    void SeletctUI(bool select);
};

} // namespace game
