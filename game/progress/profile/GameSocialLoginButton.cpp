/*
 * Keeps the "connected" mark in step with the social network's sign-in state and starts a sign-in
 * on a click when one is needed. Start subscribes to the login-completed signal and refreshes the
 * mark once; later signals run the same refresh, and OnDestroy ends the subscription. The network
 * service is looked up anew for each refresh and click, and without one the player counts as
 * signed out.
 */
#include "game/progress/profile/GameSocialLoginButton.h"

#include "framework/services/KernelServices.h"
#include "framework/services/social/SocialSignals.h"
#include "framework/services/social/SocialStateModel.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

namespace {
std::shared_ptr<fw::ISocialNetworkService> Network() {
    return studio::MirraRoot::TryGetInstance<fw::ISocialNetworkService>();
}
} // namespace

void GameSocialLoginButton::Start() {
    studio::MirraUINormalButton::Start();
    loginSignal_ = studio::MirraRoot::TryGetInstance<fw::SocialNetworkLoginCompletedSignal>();
    if (loginSignal_) {
        loginListener_ = loginSignal_->AddListener(this, &GameSocialLoginButton::OnFacebookLoginResult);
    }
    // Called by hand so that the mark is right from the start, since a player already signed in
    // may cause no signal.
    OnFacebookLoginResult(false, "");
}

void GameSocialLoginButton::OnDestroy() {
    if (loginSignal_) {
        loginSignal_->RemoveListener(loginListener_);
        loginSignal_.reset();
    }
    studio::MirraUINormalButton::OnDestroy();
}

void GameSocialLoginButton::OnFacebookLoginResult(bool success, std::string message) {
    (void)success;
    // The mark follows the service's present state instead of the reported result, so a failed
    // attempt does not hide it while the player is still signed in.
    auto network = Network();
    const bool loggedIn = network && network->IsLoggedIn();
    if (engine::GameObject* mark = connectedUi.get()) {
        mark->SetActive(loggedIn);
    }
    engine::Debug::LogError(std::string("XXXXXX OnFacebookLoginResult ") + (loggedIn ? "True" : "False") + " " +
                            message);
}

bool GameSocialLoginButton::IsLoggedInAndVerified() {
    auto network = Network();
    auto social = studio::MirraRoot::TryGetInstance<fw::SocialStateModel>();
    const bool loggedIn = network && network->IsLoggedIn();
    const std::string userId = network ? network->UserId() : std::string();
    const std::string storedId = social ? social->GetFacebookId() : std::string();
    engine::Debug::LogError(std::string("GameSocialLoginButton: logged in ") + (loggedIn ? "True" : "False") +
                            ", user " + engine::SystemInfo::MaskSecret(userId) + ", stored " +
                            engine::SystemInfo::MaskSecret(storedId));
    // An empty user id is refused separately: without a social record the stored id is empty too,
    // and the two would compare as equal.
    return loggedIn && !userId.empty() && storedId == userId;
}

void GameSocialLoginButton::OnClick() {
    studio::MirraUINormalButton::OnClick();
    if (IsLoggedInAndVerified()) {
        return;
    }
    if (auto network = Network()) {
        network->Login();
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameSocialLoginButton)
