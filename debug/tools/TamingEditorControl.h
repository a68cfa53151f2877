#pragma once
// TamingEditorControl: opens the developers' editor of the taming settings (the popup
// "TamingEditorPopup": the training data's settings, its test mode and the record's training
// level). Development builds only. A static class.

namespace game {
class ComPopupBase;
}

namespace debugtools {

class TamingEditorControl {
public:
    static constexpr const char* kPopupName = "TamingEditorPopup";

    // The shown editor; none outside development builds or without a popup manager.
    static game::ComPopupBase* CreatePopupPopup();
};

} // namespace debugtools
