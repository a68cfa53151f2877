#pragma once
// ForceUpdateEvent: the update prompt's analytics: its popup names and the UI interactions. Static.

#include <string>

namespace platform {

class ForceUpdateEvent {
public:
    static const char* EventPopupName(bool mandatory) {
        return mandatory ? "UpdatePromptPopup_Mandatory" : "UpdatePromptPopup";
    }
    // A button as a click of kind "button", a popup as an impression of kind "popUp".
    static void RecordUiInteractionEvent(const std::string& uiName, bool isButton);
};

} // namespace platform
