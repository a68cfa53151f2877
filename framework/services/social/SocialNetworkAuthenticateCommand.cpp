/*
 * Turns a completed Facebook login into a SocialConnectData for the social sync, or stops early
 * when the player is not logged in.
 */
#include "framework/services/social/SocialNetworkAuthenticateCommand.h"

#include "framework/core/logging/CoreLogger.h"
#include "framework/services/social/SocialConnectData.h"

namespace fw {

void SocialNetworkAuthenticateCommand::Execute() {
    LoggerModules::Register();
    CoreLogger::LogDebug(LoggerModules::SocialServices,
                         std::string("Execute IsLoggedIn ") + (isLoggedIn ? "True" : "False"));
    // Cleared before the login check so that an unsuccessful login ends the wait too; the flag is
    // a stored preference and would otherwise stay set.
    SocialStateModel::set_WaitingForSocialLogin(false);
    if (!isLoggedIn) {
        return;
    }
    SocialConnectData data;
    data.network = SocialNetwork::Facebook;
    data.email = socialNetworkService->Email();
    data.photoUrl = socialNetworkService->PhotoUrl();
    data.userName = socialNetworkService->UserName();
    data.userId = socialNetworkService->UserId();
    data.userToken = socialNetworkService->UserToken();
    data.initiatedByUser = true;
    socialSync->ConnectToNetwork(data);
}

} // namespace fw
