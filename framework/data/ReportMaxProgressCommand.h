#pragma once
// ReportMaxProgressCommand: tells the server connection the highest level the player has reached
// (the level is its injected argument). No context binds it to a signal; callers run it through a
// command binding of their own. Made by the command binder for each run.
#include "framework/kernel/injection/GameView.h"
#include "framework/net/ModelSyncService.h"

#include <memory>

namespace fw {

class ReportMaxProgressCommand : public GameCommand {
    HF_INJECTABLE(ReportMaxProgressCommand, GameCommand);

public:
    HF_INJECT(int, levelReached);
    HF_INJECT(std::shared_ptr<ISyncService>, syncService);
    void Execute() override;
};

} // namespace fw
