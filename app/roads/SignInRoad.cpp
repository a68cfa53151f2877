/*
 * Shows two silent sign-ins in turn: one through the platform's manager, one through the
 * game-server client's signer. Where just the default service is installed, a simulated one takes
 * its place first, and a file-wide slot keeps it so that a later sign-in can be recorded on it.
 * Both answers come through callbacks into shared state that Run waits on.
 */
#include "app/roads/SignInRoad.h"
#include "app/ScriptedPlayer.h"

#include "online/client/GoogleAuthInfo.h"
#include "online/client/GoogleSigner.h"
#include "platform/EditorGoogleSignInService.h"
#include "platform/GoogleSignInManager.h"
#include "platform/services/GoogleSignInUtil.h"
#include "runtime/engine/core/Debug.h"

#include <memory>
#include <optional>
#include <string>

namespace app {

namespace {

void Log(const std::string& text) {
    engine::Debug::Log("SignInRoad: " + text);
}

} // namespace

namespace {

// Empty until the simulated service is installed. It is returned by reference so that the caller
// can fill the slot.
std::shared_ptr<platform::EditorGoogleSignInService>& Simulated() {
    static std::shared_ptr<platform::EditorGoogleSignInService> simulated;
    return simulated;
}

} // namespace

void SignInRoad::UseSimulatedPlatform() {
    platform::GoogleSignInManager& manager = *platform::GoogleSignInManager::Instance();
    const std::shared_ptr<platform::IGoogleSignInService> installed = manager.Service();
    // A service other than the default one stays in place, and the slot is then left untouched.
    if (installed && installed->TypeName() != "DefaultGoogleSignInService") {
        return;
    }
    Log("no games platform on this machine: signing in with the simulated response");
    Simulated() = std::make_shared<platform::EditorGoogleSignInService>();
    manager.set_Service(Simulated());
}

void SignInRoad::RecordSignIn() {
    // Does nothing when no simulated service was installed or when it already counts the player as
    // signed in.
    if (Simulated() && !Simulated()->IsSignedIn()) {
        Log("the simulated platform remembers the player's sign-in, as a device does");
        Simulated()->set_IsSignedIn(true);
    }
}

engine::Routine SignInRoad::Run() {
    UseSimulatedPlatform();
    platform::GoogleSignInManager& manager = *platform::GoogleSignInManager::Instance();
    // The empty optional means no answer yet, which keeps waiting apart from a sign-in that was
    // answered with a failure.
    auto status = std::make_shared<std::optional<platform::SignInStatus>>();
    ScriptedPlayer::DirectCall(
        "the games platform's silent sign-in",
        "the platform signs in on its own as the game starts; the game shows no control");
    manager.SignIn(false, [status](platform::SignInStatus s) { *status = s; });
    engine::WaitUntil silentAnswered{[status] { return status->has_value(); }};
    co_yield std::move(silentAnswered);
    Log(std::string("silent sign-in: ") + platform::SignInStatusName(**status));
    // Not a reason to stop: the signer below is still tried, and its result is logged too.
    if (**status != platform::SignInStatus::Success) {
        Log("the player has not signed in to the games platform (the start page's connect button signs in)");
    }

    // The next start: the game-server client's signer signs in silently and takes the credentials.
    auto signer = std::make_shared<online::GoogleSigner>();
    auto auth = std::make_shared<std::shared_ptr<online::ISignAuthInfo>>();
    // A separate flag is needed because the signer may answer with null credentials; waiting for
    // auth to be filled would then not end.
    auto answered = std::make_shared<bool>(false);
    ScriptedPlayer::DirectCall("the next start's silent sign-in of the game-server client",
                               "the client signs in on its own at a start; the game shows no control");
    signer->SignIn(false, [auth, answered](std::shared_ptr<online::ISignAuthInfo> info) {
        *auth = std::move(info);
        *answered = true;
    });
    engine::WaitUntil signerAnswered{[answered] { return *answered; }};
    co_yield std::move(signerAnswered);
    // Null both when no credentials came and when they are of another type, so one test covers the
    // two cases.
    const auto google = std::dynamic_pointer_cast<online::GoogleAuthInfo>(*auth);
    if (!google) {
        Log("silent sign-in of the next start: no credentials");
    } else {
        // The log gets a masked id and the token's length, and the token itself is kept out of it.
        Log("silent sign-in of the next start hands the game-server client player " +
            platform::GoogleSignInUtil::MaskId(google->Id()) + ", identity token length " +
            std::to_string(google->Token().size()) + ", status " +
            (google->Status() == online::ResultStatus::Completed ? "Completed" : "not completed"));
    }
}

} // namespace app
