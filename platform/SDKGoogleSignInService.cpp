/*
 * Turns the games SDK's callbacks into the sign-in service's own statuses and records. SignIn
 * consults SignInRecord before a silent attempt and rewrites it from each SDK outcome, while
 * SignOut clears it, so the record decides whether the next silent attempt reaches the SDK. The
 * two request methods answer with a null pointer when the SDK has nothing usable. No callback
 * captures the service itself, only the caller's action.
 */
#include "platform/SDKGoogleSignInService.h"

#include "platform/services/GameSignInUtil.h"
#include "platform/services/GoogleSignInUtil.h"
#include "platform/services/SignInRecord.h"
#include "runtime/sdk/GamesServiceSdk.h"

namespace platform {

namespace {

using Level = GoogleSignInUtil::Level;

void SDKGoogleSignInServiceLog(Level level, const char* method, const std::string& message) {
    GoogleSignInUtil::Log(level, std::string("SDKGoogleSignInService->") + method, message);
}

} // namespace

SDKGoogleSignInService::SDKGoogleSignInService() {
    SDKGoogleSignInServiceLog(Level::Verbose, "SDKGoogleSignInService", "initialize platform instance");
    sdk::GamesServiceSdk::Current().InitializePlatform(true);
}

// Asks the SDK for its present state; SignInRecord plays no part here and can differ from it.
bool SDKGoogleSignInService::IsSignedIn() const {
    return sdk::GamesServiceSdk::Current().IsSignedIn();
}

void SDKGoogleSignInService::SignIn(bool manually, SignInAction endAction) {
    // A silent attempt without a recorded success ends here with Failed, before SignIn returns and
    // without touching the record. A manual attempt skips this test, which is how a first sign-in
    // gets through.
    if (!manually && !SignInRecord::IsSignedIn()) {
        SDKGoogleSignInServiceLog(Level::Verbose, "SignIn", "never signed in, don't auto sign in");
        if (endAction) {
            endAction(SignInStatus::Failed);
        }
        return;
    }
    SDKGoogleSignInServiceLog(Level::Verbose, "SignIn",
        std::string("authenticate start, manually: ") + (manually ? "True" : "False"));
    using Outcome = sdk::GamesServiceSdk::SignInOutcome;
    sdk::GamesServiceSdk::Current().SignInForOutcome(manually, [endAction =
                                                                    std::move(endAction)](Outcome outcome) {
        // Anything other than Success or Canceled becomes Failed.
        const SignInStatus status = outcome == Outcome::Success    ? SignInStatus::Success
                                    : outcome == Outcome::Canceled ? SignInStatus::Canceled
                                                                   : SignInStatus::Failed;
        SDKGoogleSignInServiceLog(Level::Verbose, "SignIn", std::string("authenticate end, status: ") + SignInStatusName(status));
        // Canceled and Failed both clear the record: after a success and then a cancelled attempt,
        // the next SignIn(false, ...) stops at the early return until a manual one succeeds. The
        // record is written before endAction runs, so a caller that reads it or signs in again
        // from there sees the new value.
        SignInRecord::MarkSignedIn(status == SignInStatus::Success);
        if (endAction) {
            endAction(status);
        }
    });
}

void SDKGoogleSignInService::RequestAccessToken(TokenAction endAction) {
    SDKGoogleSignInServiceLog(Level::Verbose, "RequestAccessToken", "request id token");
    sdk::GamesServiceSdk::Current().RequestAccessToken(
        [endAction = std::move(endAction)](std::optional<sdk::GamesServiceSdk::TokenInfo> info) {
            // Stays null when the SDK gives no info, and the caller still gets its answer.
            std::shared_ptr<const ISignInTokenInfo> token;
            if (info) {
                token = std::make_shared<SignInTokenInfo>(info->playerId, info->accessToken);
                SDKGoogleSignInServiceLog(Level::Verbose, "RequestAccessToken",
                    "token info: id: " + GoogleSignInUtil::MaskId(info->playerId));
                GameSignInUtil::LogToken("SDKGoogleSignInService->RequestAccessToken", info->accessToken);
            } else {
                SDKGoogleSignInServiceLog(Level::Warning, "RequestAccessToken", "invalid local user");
            }
            if (endAction) {
                endAction(std::move(token));
            }
        });
}

void SDKGoogleSignInService::RequestPlayerInfo(PlayerInfoAction endAction) {
    sdk::GamesServiceSdk::Current().RequestPlayerInfo(
        [endAction = std::move(endAction)](std::optional<sdk::GamesServiceSdk::PlayerInfo> info) {
            std::shared_ptr<const ISignInPlayerInfo> player;
            // Absent info becomes an empty id, which IsValidPlayerId rejects along with "0". The
            // reads through info in the branch below depend on this, as a valid id means that info
            // holds a value.
            const std::string id = info ? info->playerId : std::string();
            if (IsValidPlayerId(id)) {
                auto record =
                    std::make_shared<SignInPlayerInfo>(info->playerId, info->displayName, info->imageUrl);
                SDKGoogleSignInServiceLog(Level::Verbose, "RequestPlayerInfo", "player info: {" + record->ToString() + "}");
                player = std::move(record);
            } else {
                SDKGoogleSignInServiceLog(Level::Warning, "RequestPlayerInfo", "invalid player id: " + id);
            }
            if (endAction) {
                endAction(std::move(player));
            }
        });
}

void SDKGoogleSignInService::SignOut() {
    SDKGoogleSignInServiceLog(Level::Verbose, "SignOut", "sign out");
    // The record is cleared without waiting for the SDK, so silent sign-in is off from this point
    // whatever the SDK does next.
    SignInRecord::MarkSignedIn(false);
    sdk::GamesServiceSdk::Current().SignOut(nullptr);
}

} // namespace platform
