#pragma once
// BillingReadyCommand: restores earlier purchases once billing is ready, on Android only (where the
// store does not report owned products by itself). The framework binds it to no signal; a game may.
// Owned by its command run.

#include "framework/services/KernelServices.h"
#include "runtime/inject/Command.h"
#include "runtime/inject/Injectable.h"

#include <memory>

namespace fw {

class BillingReadyCommand : public inject::Command {
    HF_INJECTABLE(BillingReadyCommand);

public:
    HF_INJECT(std::shared_ptr<IBillingService>, billingService);

    void Execute() override;
};

} // namespace fw
