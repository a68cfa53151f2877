/*
 * Answers each sign-in request with a failure or a null result and logs that it is unsupported.
 * The answers come at once, within the call, and no state is kept.
 */
#include "platform/DefaultGoogleSignInService.h"

#include "platform/services/GoogleSignInUtil.h"

namespace platform {

namespace {

using Level = GoogleSignInUtil::Level;

void DefaultGoogleSignInServiceLog(Level level, const char* method, const std::string& message) {
    GoogleSignInUtil::Log(level, std::string("DefaultGoogleSignInService->") + method, message);
}

} // namespace

void DefaultGoogleSignInService::SignIn(bool manually, SignInAction endAction) {
    DefaultGoogleSignInServiceLog(Level::Verbose, "SignIn",
        std::string("manually ") + (manually ? "True" : "False") + ", un-supported");
    // The callback may be empty, and calling an empty std::function would throw.
    if (endAction) {
        endAction(SignInStatus::Failed);
    }
}

void DefaultGoogleSignInService::RequestAccessToken(TokenAction endAction) {
    DefaultGoogleSignInServiceLog(Level::Verbose, "RequestAccessToken", "un-supported");
    if (endAction) {
        // Null is the answer for "no token"; the callback is still called, so a caller waiting for
        // it can go on.
        endAction(nullptr);
    }
}

void DefaultGoogleSignInService::RequestPlayerInfo(PlayerInfoAction endAction) {
    DefaultGoogleSignInServiceLog(Level::Verbose, "RequestPlayerInfo", "un-supported");
    if (endAction) {
        endAction(nullptr);
    }
}

void DefaultGoogleSignInService::SignOut() {
    DefaultGoogleSignInServiceLog(Level::Verbose, "SignOut", "un-supported");
}

} // namespace platform
