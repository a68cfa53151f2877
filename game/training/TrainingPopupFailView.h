#pragma once
// TrainingPopupFailView: the "try again" popup of a lost training game (taming, trick drawing and
// the care activities open it by its template). Its buttons have no handlers of their own: the
// training scene reads their names from the UI click signal. It keeps the device back key to itself
// so the player answers with a button. Opened and owned by the popup manager.

#include "game/ui/ComPopupBase.h"

namespace game {

class TrainingPopupFailView : public ComPopupBase {
    HF_COMPONENT(TrainingPopupFailView, "game::TrainingPopupFailView")
public:
    static constexpr const char* kTemplatePath = "TrainingPopupFail";
    static constexpr const char* kShowSound = "try_again_popups";

    TrainingPopupFailView() = default;
    TrainingPopupFailView(const TrainingPopupFailView& other) = default;

    void ShowPopup() override;
    // Consumed without closing.
    bool OnBackButtonPress() override;
};

} // namespace game
