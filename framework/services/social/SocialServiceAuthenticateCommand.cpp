/*
 * Asks the social service for the current state and, when signed in, sends a connect for the
 * platform's own network to the social sync. A player who is not signed in causes a log line and
 * nothing else.
 */
#include "framework/services/social/SocialServiceAuthenticateCommand.h"

#include "framework/core/logging/CoreLogger.h"
#include "framework/services/social/SocialConnectData.h"
#include "runtime/engine/app/Application.h"

namespace fw {

SocialNetwork SocialServiceAuthenticateCommand::PlatformNetwork() {
    return engine::Application::platform() == engine::RuntimePlatform::Android ? SocialNetwork::PlayServices
                                                                               : SocialNetwork::GameCenter;
}

void SocialServiceAuthenticateCommand::Execute() {
    const bool authenticated = socialService->IsAuthenticated();
    // Read before the sign-in check so that the log line shows both values in either case.
    const std::string socialId = socialService->SocialId();
    CoreLogger::LogDebug("SocialServiceAuthenticateCommand", std::string("Execute IsAuthenticated:") +
                                                                 (authenticated ? "True" : "False") +
                                                                 " SocialId:" + socialId);
    if (!authenticated) {
        return;
    }
    // initiatedByUser keeps its default false, so this connect is not marked as started by the
    // player.
    SocialConnectData data;
    data.userId = socialId;
    data.network = PlatformNetwork();
    socialSync->ConnectToNetwork(data);
}

} // namespace fw
