#pragma once
// The signals of the games-service sign-in, the social-network login and the social buttons. The
// main context binds one shared instance of each; the sign-in and login signals run the social
// commands (SocialServiceAuthenticateCommand, SocialNetworkAuthenticateCommand, ...).
#include "framework/services/social/SocialNetwork.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/inject/Signal.h"

#include <string>

namespace engine {
class Texture2D;
}

namespace fw {

// The first games-service sign-in after start: (signed in, social id).
class SocialServiceAuthenticateSignal : public inject::Signal<bool, std::string> {};
class RequestShowAchievementsSignal : public inject::Signal<> {};
class RequestShowLeaderboardSignal : public inject::Signal<> {};
// For the game to report its progress to the games service; the framework sends none.
class ReportSocialProgressSignal : public inject::Signal<> {};

class SocialNetworkInitSignal : public inject::Signal<> {};
// (logged in, the provider's text).
class SocialNetworkLoginCompletedSignal : public inject::Signal<bool, std::string> {};
class SocialNetworkPhotoSignal : public inject::Signal<std::string, engine::Ref<engine::Texture2D>> {};
// (the request went through, the provider's text).
class SocialNetworkAppRequestSignal : public inject::Signal<bool, std::string> {};
class SocialNetworkUserNameReadySignal : public inject::Signal<std::string> {};
class SocialNetworkUserEmailReadySignal : public inject::Signal<std::string> {};
class SocialNetworkServerVerificationCompleteSignal : public inject::Signal<SocialNetwork> {};
// The stored profile picture's reference, after a sync brought one.
class SocialImageReadySignal : public inject::Signal<std::string> {};

} // namespace fw
