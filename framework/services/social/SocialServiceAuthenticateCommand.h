#pragma once
// Runs on SocialServiceAuthenticateSignal: once signed in to the games service, hands the account
// (the platform's network, the social id) to the social sync. Created and run by the main
// context's command binder for one dispatch.
#include "framework/net/SocialSync.h"
#include "framework/services/KernelServices.h"
#include "framework/services/social/SocialNetwork.h"
#include "runtime/inject/Command.h"
#include "runtime/inject/Injectable.h"

#include <memory>

namespace fw {

class SocialServiceAuthenticateCommand : public inject::Command {
    HF_INJECTABLE(SocialServiceAuthenticateCommand);

public:
    HF_INJECT(std::shared_ptr<ISocialService>, socialService);
    HF_INJECT(std::shared_ptr<SocialSync>, socialSync);
    void Execute() override;

    // PlayServices on Android, GameCenter on every other platform.
    static SocialNetwork PlatformNetwork();
};

} // namespace fw
