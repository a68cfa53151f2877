/*
 * A click either sends the invitation or starts a login; nothing here sends the invitation once
 * that login completes.
 */
#include "framework/services/social/InviteFriendsButtonView.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/ui/Button.h"

namespace fw {

void InviteFriendsButtonView::AddListeners() {
    MainView::AddListeners();
    if (_hooked) {
        return;
    }
    if (auto* button = GetComponent<engine::Button>()) {
        // Set only when a button was found, so a later AddListeners call can try again but never
        // adds a second listener.
        _hooked = true;
        // Holds a Ref instead of a bare this, so a click after the view is gone does nothing.
        button->onClick().AddListener([self = engine::Ref<InviteFriendsButtonView>(this)] {
            if (InviteFriendsButtonView* view = self.get()) {
                view->OnClick();
            }
        });
    }
}

void InviteFriendsButtonView::OnClick() {
    if (!socialNetwork) {
        return;
    }
    if (socialNetwork->IsLoggedIn()) {
        socialNetwork->InviteFriends();
        return;
    }
    engine::Debug::Log(
        "InviteFriendsButtonView - User not authenticated to social network, attempting to log in");
    socialNetwork->Login();
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::InviteFriendsButtonView)
