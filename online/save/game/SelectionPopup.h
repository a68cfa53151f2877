#pragma once
// SelectionPopup: the popup of every cloud-save template. It reports exactly one index per show:
// the pressed button's (its buttons are named "Button0", "Button1", ... and report that number),
// or -1 when the popup is closed otherwise (close button, back key). A button press reports first
// and closes the popup afterwards. With auto-close disabled the close button and the back key do
// nothing, so only a button can leave the popup. Owned by the engine with its object.

#include "game/core/analytics/GameDDNAPopUpData.h"
#include "game/ui/ComPopupBase.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"

#include <string>
#include <vector>

namespace online {

class PopupShowOptions;

// What a SelectionPopup holds once it runs; a clone of its template starts without it.
struct SelectionPopupRun {
    // The pressed index, or -1 when closed without a choice.
    base::Event<int> OnButtonSelected;
};

struct SelectionPopupHeld {
    bool _isSelectionEventInvoked = false;
    bool _isAutoCloseDisabled = false;
};

class SelectionPopup : public game::ComPopupBase,
                       public base::FreshOnCopyFields<SelectionPopupRun>,
                       private base::FreshOnCopyFields<SelectionPopupHeld> {
    HF_COMPONENT(SelectionPopup, "online::SelectionPopup")
public:
    static constexpr const char* BUTTON_PREFIX = "Button";

    SelectionPopup() = default;
    SelectionPopup(const SelectionPopup&) = default;

    // Per button index, the analytics result a press records (None records nothing).
    std::vector<analytics::DDNAPopupResult> buttonResults;

    void SelectButton(int selectionIndex);
    void OnButtonSelect(int selectionIndex);
    void UpdatePopupResult(int buttonIndex);
    void DisableAutoClose() { _isAutoCloseDisabled = true; }
    // How the request asked the popup to behave: kept across scenes, no back button, opening by
    // itself, on top of the others.
    void ApplyShowOptions(const PopupShowOptions& options);
    bool IsAutoCloseDisabled() const { return _isAutoCloseDisabled; }
    void CloseBtnClick() override;
    // The base's close, without any report.
    void ClosePopupDirect() { game::ComPopupBase::CloseBtnClick(); }
    // "Button<i>" presses report i.
    void ClickChildBtn(const std::string& buttonName) override;
};

// A serialisable record of the templates: whether a button closes its popup and what it records.
// Nothing reads it; buttonResults is what counts.
struct SelectionButtonSetting {
    bool closePopup = true;
    analytics::DDNAPopupResult popupResult = analytics::DDNAPopupResult::None;
};

} // namespace online
