#pragma once
// TrainingEditorControl: opens the developers' editor of the training settings (the popup
// "TrainingEditorPopup": the training data's settings, its test mode and the record's training
// level). Development builds only. A static class.

namespace game {
class ComPopupBase;
}

namespace debugtools {

class TrainingEditorControl {
public:
    static constexpr const char* kPopupName = "TrainingEditorPopup";

    // The shown editor; none outside development builds or without a popup manager.
    static game::ComPopupBase* CreatePopupPopup();
};

} // namespace debugtools
