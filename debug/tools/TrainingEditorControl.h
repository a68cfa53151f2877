#pragma once
// TrainingEditorControl: the developers' editor of the trick-drawing game's settings (the popup
// "TrainingEditorPopup"): the moves, the interval, the time per gesture, the score to pass and the
// eight gesture weights, the record's training level and the test mode. Saving with test mode off
// makes the typed level the record's training level and record-maximum level and loads that
// level's row of "MGTrainingData". Opened only in development builds. The popup manager owns
// instances.

#include "debug/tools/MiniGameEditorPopup.h"
#include "runtime/base/FreshOnCopy.h"

#include <vector>

namespace debugtools {

// What a TrainingEditorControl holds once it runs; a clone of its template starts without it.
class TrainingEditorControl : public MiniGameEditorPopup {
    HF_COMPONENT(TrainingEditorControl, "debugtools::TrainingEditorControl")

public:
    static constexpr const char* kPopupName = "TrainingEditorPopup";
    static constexpr int kGestureCount = 8;

    TrainingEditorControl() = default;
    TrainingEditorControl(const TrainingEditorControl& other);

    // The shown editor; none outside development builds or without a popup manager.
    static game::ComPopupBase* CreatePopupPopup();

    // Template parts.
    engine::Ref<engine::InputField> maxOfMovesTxt, intervalTimeTxt, timePerGestureTxt, totalScoreToPassTxt;
    // Field i shows gesture weight i.
    std::vector<engine::Ref<engine::InputField>> gesturePercentTxt;

protected:
    const GameBinding* Game() const override;
    void LoadLevel(int level) override;
    void ShowValues() override;
    bool SaveTyped() override;
};

} // namespace debugtools
