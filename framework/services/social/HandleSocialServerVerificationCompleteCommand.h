#pragma once
// Bound to SocialNetworkServerVerificationCompleteSignal; running it does nothing (the loading and
// connected dialogs are not shown in this system). GetSocialNetworkName gives the network's name as
// players read it. Created by the main context's command binder for one dispatch.
#include "framework/services/KernelServices.h"
#include "framework/services/social/SocialNetwork.h"
#include "framework/services/social/SocialStateModel.h"
#include "runtime/inject/Command.h"
#include "runtime/inject/Injectable.h"

#include <memory>
#include <string>

namespace fw {

class HandleSocialServerVerificationCompleteCommand : public inject::Command {
    HF_INJECTABLE(HandleSocialServerVerificationCompleteCommand);

public:
    HF_INJECT(std::shared_ptr<IGeneralDialogService>, generalDialog);
    HF_INJECT(SocialNetwork, socialNetwork);
    HF_INJECT(std::shared_ptr<SocialStateModel>, socialStateModel);
    void Execute() override {}
    void RemoveLoadingDialog() {}
    void ShowConnectedDialog() {}
    // "facebook", "Game Center", "Google Play"; "No Network" for any other value.
    static std::string GetSocialNetworkName(SocialNetwork network);
};

} // namespace fw
