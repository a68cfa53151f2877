#pragma once
// CurrencyIncreasingCommand: bound to CurrencyIncreasingSignal by the main context, so it runs before
// every single increase of the wallet, with the amount being added, and the analytics service injected.
// Its execution sends no event of its own. Made by the command binder for each dispatch.
#include "framework/data/GameElementData.h"
#include "framework/kernel/injection/GameView.h"
#include "framework/services/analytics/AnalyticsService.h"

#include <memory>

namespace fw {

class CurrencyIncreasingCommand : public GameCommand {
    HF_INJECTABLE(CurrencyIncreasingCommand, GameCommand);

public:
    HF_INJECT(GameElementData, amount);
    HF_INJECT(std::shared_ptr<fw::AnalyticsService>, analytics);
    void Execute() override {}
};

} // namespace fw
