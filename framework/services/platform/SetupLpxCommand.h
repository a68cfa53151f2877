#pragma once
// SetupLpxCommand: the second command of the start chain. It sets up the publisher SDK core
// through the bound initializer and holds the chain until the initializer's promise is resolved.
#include "framework/kernel/injection/GameView.h"
#include "framework/services/platform/PlatformServices.h"

#include <memory>

namespace fw {

class SetupLpxCommand : public fw::GameCommand {
    HF_INJECTABLE(SetupLpxCommand, fw::GameCommand);

public:
    HF_INJECT(std::shared_ptr<ILpxCoreInitializer>, lpxCoreInitializer);
    void Execute() override;
};

} // namespace fw
