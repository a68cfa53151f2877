#pragma once
// Runs on SocialNetworkUserEmailReadySignal: stores the e-mail the social network gave in the
// social state (which saves it). Created and run by the main context's command binder.
#include "framework/services/social/SocialStateModel.h"
#include "runtime/inject/Command.h"
#include "runtime/inject/Injectable.h"

#include <memory>
#include <string>

namespace fw {

class SocialNetworkUserEmailReadyCommand : public inject::Command {
    HF_INJECTABLE(SocialNetworkUserEmailReadyCommand);

public:
    HF_INJECT(std::shared_ptr<SocialStateModel>, socialStateModel);
    HF_INJECT(std::string, email);
    void Execute() override { socialStateModel->SetEmail(email); }
};

} // namespace fw
