#pragma once
// Runs on RequestShowAchievementsSignal: opens the games service's achievements. Created and run by
// the main context's command binder.
#include "framework/services/KernelServices.h"
#include "runtime/inject/Command.h"
#include "runtime/inject/Injectable.h"

#include <memory>

namespace fw {

class ShowAchievementsCommand : public inject::Command {
    HF_INJECTABLE(ShowAchievementsCommand);

public:
    HF_INJECT(std::shared_ptr<ISocialService>, socialService);
    void Execute() override;
};

} // namespace fw
