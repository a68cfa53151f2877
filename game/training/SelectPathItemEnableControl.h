#pragma once
// SelectPathItemEnableControl: an entry of the trail selection popup that cannot be ridden yet
// (template "FreeRidePopItemEnable"): the trail's name, the icons of its likely goods and the level
// of its row. Owned by the engine with the popup.

#include "game/training/TrailElement.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <memory>

namespace engine {
class AnimationCurve;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

class SelectPathItemEnableControl : public engine::MonoBehaviour {
    HF_COMPONENT(SelectPathItemEnableControl, "game::SelectPathItemEnableControl")

public:
    static constexpr const char* kTemplatePath = "FreeRidePopItemEnable";

    SelectPathItemEnableControl() = default;
    SelectPathItemEnableControl(const SelectPathItemEnableControl&) = default;

    void InitItem(const TrailElement& row);
    // Turns the object back and forth about the view axis for a second (40 degrees times the curve);
    // the template may bind it to the entry.
    void ShakeUi(engine::GameObject* target);

    engine::Ref<engine::Image> highChange01;
    engine::Ref<engine::Image> highChange02;
    engine::Ref<engine::Image> highChange03;
    engine::Ref<engine::Text> EnergyCostLevel;
    engine::Ref<engine::Text> titleName;
    std::shared_ptr<engine::AnimationCurve> shakeCurve;
};

} // namespace game
