#pragma once
// TimeCountDownPopup: the 3-2-1 shown before play (template "TimeCountDownPopup"). ShowUiEffect
// shows its countdown images in turn, each growing from nothing in 0.5 s ("321_all" with the
// first), shown 0.5 s, hidden, then 0.5 s of pause; after the last it destroys its popup, which
// leaves the popup stack like any close. Callers wait while it exists. Owned by the engine.

#include "game/ui/ComPopupBase.h"

#include <vector>

namespace game {

class TimeCountDownPopup : public ComPopupBase {
    HF_COMPONENT(TimeCountDownPopup, "game::TimeCountDownPopup")
public:
    static constexpr const char* kTemplatePath = "TimeCountDownPopup";
    static constexpr float kGrowTime = 0.5f;
    static constexpr float kShowTime = 0.5f;
    static constexpr float kPauseTime = 0.5f;

    TimeCountDownPopup() = default;
    TimeCountDownPopup(const TimeCountDownPopup&) = default;

    // Shown in order; each starts hidden.
    std::vector<engine::Ref<engine::GameObject>> countDownImages;

    void Start() override;
    engine::Routine ShowUiEffect();
};

} // namespace game
