#pragma once
// Opens the framework's rate-us modal ("GamePopups/RateUsModal") when the rate-us service says the
// prompt is due. The framework binds it to no signal; the game may. Lives for one run.
#include "framework/services/KernelServices.h"
#include "runtime/inject/Command.h"
#include "runtime/inject/Injectable.h"

#include <memory>

namespace fw {

class ShowRateUsCommand : public inject::Command {
    HF_INJECTABLE(ShowRateUsCommand);

public:
    HF_INJECT(std::shared_ptr<IModalityManager>, modalityManager);
    HF_INJECT(std::shared_ptr<IRateUsService>, rateUsService);
    void Execute() override;
};

} // namespace fw
