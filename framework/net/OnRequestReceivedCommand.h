#pragma once
// Run on every RequestReceivedSignal; only logs, the views read the model themselves. Created by the
// main context's command binder for one dispatch.

#include "framework/kernel/injection/GameView.h"
#include "framework/net/RequestStateModel.h"

#include <memory>

namespace fw {

class OnRequestReceivedCommand : public GameCommand {
    HF_INJECTABLE(OnRequestReceivedCommand, GameCommand);

public:
    HF_INJECT(std::shared_ptr<RequestStateModel>, requestStateModel);
    void Execute() override { Log("Execute"); }
};

} // namespace fw
