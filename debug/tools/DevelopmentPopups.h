#pragma once
// The developers' editor popups open only in development builds: elsewhere the caller's request is
// a logged warning and shows nothing.

#include <string>

namespace game {
class ComPopupBase;
}

namespace debugtools {

// The shown popup (over the open ones, which stay shown); none outside development builds or
// without a popup manager. `caller` names the asker in the warning.
game::ComPopupBase* ShowDevelopmentPopup(const std::string& caller, const char* popupName);

} // namespace debugtools
