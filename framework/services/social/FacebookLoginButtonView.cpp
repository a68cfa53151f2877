/*
 * Keeps the button's look apart from the login check. The look follows _isLoggedIn, which OnLogin
 * sets, and is first applied in OnRegister once the button is found. Login ignores that flag and
 * asks the network service and the social state each time.
 */
#include "framework/services/social/FacebookLoginButtonView.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Button.h"

namespace fw {

void FacebookLoginButtonView::OnRegister() {
    MainView::OnRegister();
    _button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    RefreshUI();
}

void FacebookLoginButtonView::RefreshUI() {
    if (_isLoggedIn) {
        UpdateUIAfterLogin();
    } else {
        UpdateUIBeforeLogin();
    }
}

void FacebookLoginButtonView::UpdateUIAfterLogin() {
    engine::Button* button = _button.get();
    if (button == nullptr) {
        return;
    }
    // Hiding wins when both flags are set, so DisableAfterLogin matters only with HideAfterLogin
    // off.
    if (HideAfterLogin) {
        button->gameObject()->SetActive(false);
    } else if (DisableAfterLogin) {
        button->set_interactable(false);
    }
}

void FacebookLoginButtonView::OnLogin(SocialNetwork) {
    // Remembered even when no button is known yet, so OnRegister can still apply it through
    // RefreshUI.
    _isLoggedIn = true;
    UpdateUIAfterLogin();
}

bool FacebookLoginButtonView::IsLoggedInAndVerified() {
    if (!socialNetwork || !socialStateModel) {
        return false;
    }
    const bool loggedIn = socialNetwork->IsLoggedIn();
    const std::string storedId = socialStateModel->GetState().facebookId;
    engine::Debug::Log(std::string("socialNetwork.IsLoggedIn? ") + (loggedIn ? "True" : "False") +
                       ", user id: " + socialNetwork->UserId());
    engine::Debug::Log("socialStateModel.GetState().facebookId? " + storedId);
    // A session under another account than the stored one counts as not logged in, and Login then
    // asks the network again.
    return loggedIn && storedId == socialNetwork->UserId();
}

void FacebookLoginButtonView::Login() {
    if (IsLoggedInAndVerified()) {
        engine::Debug::Log("already logged in");
        return;
    }
    if (socialNetwork) {
        socialNetwork->Login();
    }
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::FacebookLoginButtonView)
