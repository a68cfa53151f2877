#pragma once
// Runs on RequestShowLeaderboardSignal: opens the games service's leaderboards. Created and run by
// the main context's command binder.
#include "framework/services/KernelServices.h"
#include "runtime/inject/Command.h"
#include "runtime/inject/Injectable.h"

#include <memory>

namespace fw {

class ShowLeaderboardButtonCommand : public inject::Command {
    HF_INJECTABLE(ShowLeaderboardButtonCommand);

public:
    HF_INJECT(std::shared_ptr<ISocialService>, socialService);
    void Execute() override;
};

} // namespace fw
