/*
 * Plays a sign-in service from two sources: SimulationSignInResponse gives the status, token and
 * player, and SignInRecord holds the signed-in flag. The service has no state of its own, so a
 * change to either source shows at the next call. Callbacks run within the call, before it
 * returns.
 */
#include "platform/EditorGoogleSignInService.h"

#include "platform/SDKGoogleSignInService.h"
#include "platform/services/GameSignInUtil.h"
#include "platform/services/GoogleSignInUtil.h"
#include "platform/services/SignInRecord.h"
#include "platform/services/SimulationSignInResponse.h"

namespace platform {

namespace {

using Level = GoogleSignInUtil::Level;

void EditorLog(Level level, const char* method, const std::string& message) {
    GoogleSignInUtil::Log(level, std::string("EditorGoogleSignInService->") + method, message);
}

} // namespace

EditorGoogleSignInService::EditorGoogleSignInService() {
    EditorLog(Level::Verbose, "EditorGoogleSignInService",
        std::string("is signed in: ") + (SignInRecord::IsSignedIn() ? "True" : "False") +
            ", use simulated response: " + SimulationSignInResponse::Current().ToString());
}

bool EditorGoogleSignInService::IsSignedIn() const {
    return SignInRecord::IsSignedIn();
}

// The way to set the flag to true in this class: SignIn reads it at most, and SignOut clears it.
void EditorGoogleSignInService::set_IsSignedIn(bool signedIn) {
    SignInRecord::MarkSignedIn(signedIn);
}

// With the flag false and a simulated status of Success, a manual sign-in answers Success while an
// automatic one answers Failed. IsSignedIn stays false after both.
void EditorGoogleSignInService::SignIn(bool manually, SignInAction endAction) {
    SignInStatus status;
    if (manually) {
        status = SimulationSignInResponse::Current().status;
        EditorLog(Level::Verbose, "SignIn", std::string("sign in manually, status: ") + SignInStatusName(status));
    } else {
        status = SignInRecord::IsSignedIn() ? SignInStatus::Success : SignInStatus::Failed;
        EditorLog(Level::Verbose, "SignIn",
            std::string("sign in automatically, status: ") + SignInStatusName(status));
    }
    if (endAction) {
        endAction(status);
    }
}

void EditorGoogleSignInService::RequestAccessToken(TokenAction endAction) {
    const SimulationSignInResponse& response = SimulationSignInResponse::Current();
    // The check only leads to a warning: the token is built from the response either way, so the
    // callback gets a non-null pointer.
    if (!SDKGoogleSignInService::IsValidPlayerId(response.playerId) || response.idToken.empty()) {
        EditorLog(Level::Warning, "RequestAccessToken",
            "invalid player token: id: " + GoogleSignInUtil::MaskId(response.playerId));
    }
    auto token = std::make_shared<SignInTokenInfo>(response.playerId, response.idToken);
    EditorLog(Level::Verbose, "RequestAccessToken",
        "token info: id: " + GoogleSignInUtil::MaskId(response.playerId));
    GameSignInUtil::LogToken("EditorGoogleSignInService->RequestAccessToken", response.idToken);
    if (endAction) {
        endAction(std::move(token));
    }
}

void EditorGoogleSignInService::RequestPlayerInfo(PlayerInfoAction endAction) {
    const SimulationSignInResponse& response = SimulationSignInResponse::Current();
    // Stays null for an invalid player id, and the callback is then called with null.
    std::shared_ptr<const ISignInPlayerInfo> player;
    if (SDKGoogleSignInService::IsValidPlayerId(response.playerId)) {
        auto record =
            std::make_shared<SignInPlayerInfo>(response.playerId, response.displayName, response.imageUrl);
        // Logged before the move below, which leaves record empty.
        EditorLog(Level::Verbose, "RequestPlayerInfo", "player info: {" + record->ToString() + "}");
        player = std::move(record);
    } else {
        EditorLog(Level::Warning, "RequestPlayerInfo", "invalid player id: " + response.playerId);
    }
    if (endAction) {
        endAction(std::move(player));
    }
}

void EditorGoogleSignInService::SignOut() {
    // Makes later automatic sign-ins fail; manual ones still follow the simulated status.
    SignInRecord::MarkSignedIn(false);
}

} // namespace platform
