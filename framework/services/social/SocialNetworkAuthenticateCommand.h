#pragma once
// Runs on SocialNetworkLoginCompletedSignal: ends the game's wait for a social-network login and,
// when logged in, hands the account read from the social-network service to the social sync as a
// connect the player started. Created and run by the main context's command binder.
#include "framework/net/SocialSync.h"
#include "framework/services/KernelServices.h"
#include "framework/services/social/SocialStateModel.h"
#include "runtime/inject/Command.h"
#include "runtime/inject/Injectable.h"

#include <memory>

namespace fw {

class SocialNetworkAuthenticateCommand : public inject::Command {
    HF_INJECTABLE(SocialNetworkAuthenticateCommand);

public:
    HF_INJECT(std::shared_ptr<ISocialNetworkService>, socialNetworkService);
    HF_INJECT(std::shared_ptr<SocialSync>, socialSync);
    HF_INJECT(bool, isLoggedIn);
    HF_INJECT(std::shared_ptr<SocialStateModel>, socialStateModel);
    void Execute() override;
};

} // namespace fw
