#pragma once
// FacebookLoginButtonView: the social-network login button. It shows the before- or after-login
// state (after login it hides its object, or with DisableAfterLogin only makes the button
// non-interactive) and asks the social-network service to log in unless the player is already
// logged in with the account the social state holds. A view of the main context; owned by the
// engine.
#include "framework/kernel/injection/GameView.h"
#include "framework/services/KernelServices.h"
#include "framework/services/social/SocialNetwork.h"
#include "framework/services/social/SocialSignals.h"
#include "framework/services/social/SocialStateModel.h"
#include "runtime/engine/core/Ref.h"

#include <memory>

namespace engine {
class Button;
}

namespace fw {

class FacebookLoginButtonView : public MainView {
    HF_COMPONENT(FacebookLoginButtonView, "fw::FacebookLoginButtonView")
    HF_INJECTABLE(FacebookLoginButtonView, MainView);

public:
    FacebookLoginButtonView() = default;
    FacebookLoginButtonView(const FacebookLoginButtonView& other)
        : MainView(other), HideAfterLogin(other.HideAfterLogin), DisableAfterLogin(other.DisableAfterLogin) {}

    HF_INJECT(std::shared_ptr<ISocialNetworkService>, socialNetwork);
    HF_INJECT(std::shared_ptr<SocialStateModel>, socialStateModel);
    // Held for subclasses; the button itself does not listen to it.
    HF_INJECT(std::shared_ptr<SocialNetworkLoginCompletedSignal>, loginCompletedSignal);

    bool HideAfterLogin = true;
    bool DisableAfterLogin = false;

    void RefreshUI();
    void OnLogin(SocialNetwork network);
    // Logged in to the social network with the account id the social state holds.
    bool IsLoggedInAndVerified();
    void Login();

protected:
    void OnRegister() override;
    virtual void UpdateUIAfterLogin();
    virtual void UpdateUIBeforeLogin() {}

private:
    engine::Ref<engine::Button> _button;
    bool _isLoggedIn = false;
};

} // namespace fw
