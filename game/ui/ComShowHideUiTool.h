#pragma once
// ComShowHideUiTool: a heads-up part that slides in and out on request (the HUD gives way while a
// story dialog or a mini game plays). MoveUi asks every part on screen, or the named ones, minus
// the excepted ones, to slide to its shown or hidden place. Owned by the engine; the parts on
// screen are listed by Ref per engine world.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/math/Vector3.h"

#include <string>
#include <vector>

namespace game {

class ComShowHideUiTool : public engine::MonoBehaviour {
    HF_COMPONENT(ComShowHideUiTool, "game::ComShowHideUiTool")
public:
    ComShowHideUiTool() = default;
    ComShowHideUiTool(const ComShowHideUiTool&) = default;

    // The part's name for MoveUi; its object's name when empty.
    std::string uiName;
    // Local positions of the part shown and hidden.
    engine::Vector3 showPos = engine::Vector3::zero();
    engine::Vector3 hidePos = engine::Vector3::zero();
    bool isShow = true;

    std::string UiName() const;

    // Slides the parts in (show) or out over the seconds (unscaled; 0: at once). An empty include
    // list means every part on screen; parts named in except stay as they are.
    static void MoveUi(bool show, const std::vector<std::string>& include = {},
                       const std::vector<std::string>& except = {}, float seconds = 0.25f);
    // This part alone.
    void Move(bool show, float seconds);

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace game
