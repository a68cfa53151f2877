#pragma once
// GameABTestModule: the studio module that runs the A/B tests again on every level-up, so tests
// whose limits were not met before get their answer. The start module adds it as a sub-module; the
// module container owns it.

#include "studio/core/modules/MirraModuleBase.h"

namespace game {

class GameABTestModule : public studio::MirraModuleBase {
    HF_COMPONENT(GameABTestModule, "game::GameABTestModule")
    HF_INJECTABLE(GameABTestModule, studio::MirraModuleBase);

public:
    GameABTestModule() = default;
    GameABTestModule(const GameABTestModule&) = default;

    void OnLevelUp(const int& level);
    // Also drops the listener, for a module destroyed without being cleaned.
    void OnDestroy() override;

protected:
    void InitSignals() override;
    void CleanSignals() override;
};

} // namespace game
