/*
 * Turns a click on the multiplayer button into a match request or the no-connection dialog, and
 * registers the two multiplayer views as components.
 */
#include "framework/net/AndroidMultiplayerView.h"
#include "framework/net/MultiplayerButtonView.h"

namespace fw {

void MultiplayerButtonView::OnClick() {
    if (networkCheck && networkCheck->HasInternetConnection()) {
        requestMultiplayerMatchSignal->Dispatch();
    } else if (networkCheck) {
        networkCheck->ShowNoConnectionPopup();
    }
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::AndroidMultiplayerView)
HF_REGISTER_COMPONENT(fw::MultiplayerButtonView)
