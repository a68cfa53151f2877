/*
 * Turns a button press or a close of the popup into an index for OnButtonSelected. Presses come in
 * through ClickChildBtn and SelectButton. CloseBtnClick serves both the close that follows a press
 * and a close without a choice, and tells them apart by _isSelectionEventInvoked.
 */
#include "online/save/game/SelectionPopup.h"

#include "online/save/module/PopupShowOptions.h"

#include "runtime/engine/core/ComponentType.h"

#include <cctype>

HF_REGISTER_COMPONENT(online::SelectionPopup)

namespace online {

void SelectionPopup::SelectButton(int selectionIndex) {
    OnButtonSelect(selectionIndex);
    // Set around the close only: CloseBtnClick then skips its -1 report and the auto-close lock,
    // so a press can close a locked popup too.
    _isSelectionEventInvoked = true;
    CloseBtnClick();
    _isSelectionEventInvoked = false;
}

void SelectionPopup::OnButtonSelect(int selectionIndex) {
    OnButtonSelected.Invoke(selectionIndex);
    UpdatePopupResult(selectionIndex);
}

// An index outside buttonResults, or a None entry, leaves the earlier result standing.
void SelectionPopup::UpdatePopupResult(int buttonIndex) {
    if (buttonIndex < 0 || buttonIndex >= static_cast<int>(buttonResults.size())) {
        return;
    }
    const analytics::DDNAPopupResult result = buttonResults[static_cast<std::size_t>(buttonIndex)];
    if (result != analytics::DDNAPopupResult::None) {
        m_DDNAPopupResult = result;
    }
}

void SelectionPopup::CloseBtnClick() {
    if (!_isSelectionEventInvoked) {
        if (_isAutoCloseDisabled) {
            return;
        }
        if (handleBackEvent && !isClosed()) {
            // Reported once: the base stops taking input as the close starts.
            OnButtonSelected.Invoke(-1);
        }
    }
    game::ComPopupBase::CloseBtnClick();
}

void SelectionPopup::ClickChildBtn(const std::string& buttonName) {
    const std::string prefix = BUTTON_PREFIX;
    if (buttonName.size() <= prefix.size() || buttonName.compare(0, prefix.size(), prefix) != 0) {
        return;
    }
    int index = 0;
    // "Button12" gives 1, then 12. A non-digit, or another digit once the value is above 1000,
    // drops the press, which keeps index far from overflow.
    for (std::size_t i = prefix.size(); i < buttonName.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(buttonName[i])) || index > 1000) {
            return;
        }
        index = index * 10 + (buttonName[i] - '0');
    }
    SelectButton(index);
}

void SelectionPopup::ApplyShowOptions(const PopupShowOptions& options) {
    if (options.dontDestroy) {
        engine::Object::DontDestroyOnLoad(gameObject());
    }
    if (options.disableBackButton) {
        forceHandleBackEvent = false;
        DisableAutoClose();
    }
    set_IsAutoOpen(options.autoShow);
    forceOnTop = options.forceOnTop;
}

} // namespace online
