#pragma once
// MirraUIBasicModule: the studio module that binds the UI button signals (click and trigger
// click) as singletons of the game context while it is added, so every button and scene shares
// them. The studio main controller adds it first among its global modules. Owned by the engine
// (a child object of the main controller).

#include "studio/core/modules/MirraModuleBase.h"

namespace studio {

class MirraUIBasicModule : public MirraModuleBase {
    HF_COMPONENT(MirraUIBasicModule, "studio::MirraUIBasicModule")
    HF_INJECTABLE(MirraUIBasicModule, MirraModuleBase);

public:
    MirraUIBasicModule() = default;
    MirraUIBasicModule(const MirraUIBasicModule&) = default;

protected:
    void InitSignals() override;
    void CleanSignals() override;
};

} // namespace studio
