#pragma once
// Bound to SocialNetworkAppRequestSignal; running it does nothing. ShowAppRequestDialog shows the
// request's result text in a general dialog titled "Notification". Created by the main context's
// command binder for one dispatch.
#include "framework/services/KernelServices.h"
#include "runtime/inject/Command.h"
#include "runtime/inject/Injectable.h"

#include <memory>
#include <string>

namespace fw {

class SocialNetworkAppRequestResultCommand : public inject::Command {
    HF_INJECTABLE(SocialNetworkAppRequestResultCommand);

public:
    HF_INJECT(std::shared_ptr<IGeneralDialogService>, generalDialog);
    HF_INJECT(std::shared_ptr<IModalityManager>, modalityManager);
    HF_INJECT(bool, actionSucceed);
    HF_INJECT(std::string, result);
    void Execute() override {}
    void ShowAppRequestDialog();
};

} // namespace fw
