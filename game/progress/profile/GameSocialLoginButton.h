#pragma once
// GameSocialLoginButton: the settings button that signs the player in to the social network and
// shows its "connected" mark while signed in. A sign-in the button asks for ends through the social
// network's login-completed signal. Social ids reach the log only masked. Owned by the engine with
// its screen.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/inject/Signal.h"
#include "studio/ui/MirraUINormalButton.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
}
namespace fw {
class SocialNetworkLoginCompletedSignal;
}

namespace game {

// What a GameSocialLoginButton holds once it runs; a clone of its template starts without it.
struct GameSocialLoginButtonHeld {
    std::shared_ptr<fw::SocialNetworkLoginCompletedSignal> loginSignal_;
    inject::ListenerId loginListener_{};
};

class GameSocialLoginButton : public studio::MirraUINormalButton,
                              private base::FreshOnCopyFields<GameSocialLoginButtonHeld> {
    HF_COMPONENT(GameSocialLoginButton, "game::GameSocialLoginButton")
public:
    GameSocialLoginButton() = default;
    GameSocialLoginButton(const GameSocialLoginButton&) = default;

    engine::Ref<engine::GameObject> connectedUi;

    // Signed in to the network under the account the player's social record holds.
    bool IsLoggedInAndVerified();
    // Sound and press effect, then a sign-in unless IsLoggedInAndVerified.
    void OnClick() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnFacebookLoginResult(bool success, std::string message);
};

} // namespace game
