#pragma once
// TrainingPopupFailView: the "try again" popup of a lost training game (taming, trick drawing and
// the care activities open it by its template). The training scene reads its buttons' names from the
// UI click signal: "TryAgain" pays and plays again (the scene removes the popup), "homeBtn" leads back
// to the choice screen and closes the popup. It keeps the device back key to itself so the player
// answers with a button. Opened and owned by the popup manager.

#include "game/ui/ComPopupBase.h"

namespace game {

class TrainingPopupFailView : public ComPopupBase {
    HF_COMPONENT(TrainingPopupFailView, "game::TrainingPopupFailView")
public:
    static constexpr const char* kTemplatePath = "TrainingPopupFail";
    static constexpr const char* kShowSound = "try_again_popups";
    static constexpr const char* kRetryKey = "TryAgain";
    static constexpr const char* kHomeKey = "homeBtn";

    TrainingPopupFailView() = default;
    TrainingPopupFailView(const TrainingPopupFailView& other) = default;

    void ShowPopup() override;
    // Consumed without closing.
    bool OnBackButtonPress() override;
    void ClickChildBtn(const std::string& buttonName) override;
};

} // namespace game
