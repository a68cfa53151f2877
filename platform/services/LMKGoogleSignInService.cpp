/*
 * Adapts the publisher SDK's social calls to the sign-in interface. A manual sign-in goes to
 * LMKSocial and answers when its callback runs, while an automatic one only reports the state
 * LMKSocial already holds. Token and player requests answer at once with null, so a caller is not
 * left waiting.
 */
#include "platform/services/LMKGoogleSignInService.h"

#include "platform/LMKCore.h"
#include "platform/LMKSocial.h"
#include "platform/services/GoogleSignInUtil.h"

namespace platform {

namespace {

using Level = GoogleSignInUtil::Level;

void Log(Level level, const char* method, const std::string& message) {
    GoogleSignInUtil::Log(level, std::string("LMKGoogleSignInService->") + method, message);
}

std::string Bool(bool value) {
    return value ? "True" : "False";
}

} // namespace

bool LMKGoogleSignInService::IsSignedIn() const {
    const bool signedIn = LMKSocial::IsSignedIn();
    Log(Level::Verbose, "IsSignedIn", "signed in: " + Bool(signedIn));
    return signedIn;
}

void LMKGoogleSignInService::SignIn(bool manually, SignInAction endAction) {
    // Checked before both branches, so an automatic request made offline ends as Failed even when
    // LMKSocial holds a signed-in player.
    if (!LMKCore::IsConnectedToTheInternet()) {
        Log(Level::Warning, "SignIn", "no internet");
        if (endAction) {
            endAction(SignInStatus::Failed);
        }
        return;
    }
    if (manually) {
        Log(Level::Verbose, "SignIn", "sign in manually, start");
        // The action moves into the callback, so the return below also keeps the moved-from action
        // from being used again.
        LMKSocial::SignIn(true, [endAction = std::move(endAction)](bool success) {
            Log(Level::Verbose, "SignIn", "sign in manually, end: success: " + Bool(success));
            if (endAction) {
                endAction(success ? SignInStatus::Success : SignInStatus::Failed);
            }
        });
        return;
    }
    // An automatic request starts no sign-in, and its answer arrives before this method returns.
    const bool signedIn = LMKSocial::IsSignedIn();
    Log(Level::Verbose, "SignIn", "sign in automatically, signed in: " + Bool(signedIn));
    if (endAction) {
        endAction(signedIn ? SignInStatus::Success : SignInStatus::Failed);
    }
}

void LMKGoogleSignInService::RequestAccessToken(TokenAction endAction) {
    Log(Level::Warning, "RequestAccessToken", "not implemented");
    if (endAction) {
        endAction(nullptr);
    }
}

void LMKGoogleSignInService::RequestPlayerInfo(PlayerInfoAction endAction) {
    Log(Level::Warning, "RequestPlayerInfo", "not implemented");
    if (endAction) {
        endAction(nullptr);
    }
}

void LMKGoogleSignInService::SignOut() {
    LMKSocial::SignOut(nullptr);
}

} // namespace platform
