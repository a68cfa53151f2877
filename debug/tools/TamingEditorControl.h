#pragma once
// TamingEditorControl: the developers' editor of the taming game's settings (the popup
// "TamingEditorPopup"): arrows per round, directions per round, seconds between arrows and the
// progress per correct press. No level and no test mode: "SaveData" writes the four fields in their
// order and closes; a field that does not read aborts the save (logged), the fields before it
// written. Acts only while the global debug switch is on; opened only in development builds. The
// popup manager owns instances.

#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"

#include <string>

namespace engine {
class InputField;
}

namespace debugtools {

// What a TamingEditorControl holds once it runs; a clone of its template starts without it.
class TamingEditorControl : public game::ComPopupBase {
    HF_COMPONENT(TamingEditorControl, "debugtools::TamingEditorControl")

public:
    static constexpr const char* kPopupName = "TamingEditorPopup";

    TamingEditorControl() = default;
    TamingEditorControl(const TamingEditorControl& other);

    // The shown editor; none outside development builds or without a popup manager.
    static game::ComPopupBase* CreatePopupPopup();

    // Template parts.
    engine::Ref<engine::InputField> tapsRequiredTxt, numberOfDirectionsTxt, spaceBetweenActionTapsTxt,
        tamingXPTxt;

    void Start() override;
    void InitData();
    // "SaveData" saves; other names go to the base.
    void OnButtonClickWithButtonName(const std::string& name);
    void ClickChildBtn(const std::string& buttonName) override { OnButtonClickWithButtonName(buttonName); }

private:
    bool SaveTyped();
};

} // namespace debugtools
