#pragma once
// GameDDNAModule: the analytics module in the main controller's container. The engine owns the component; it lives until the start module removes it.

#include "studio/core/modules/MirraModuleBase.h"

namespace analytics {

class GameDDNAModule : public studio::MirraModuleBase {
    HF_COMPONENT(GameDDNAModule, "analytics::GameDDNAModule")
    HF_INJECTABLE(GameDDNAModule, studio::MirraModuleBase);

public:
    GameDDNAModule() = default;
    GameDDNAModule(const GameDDNAModule&) = default;
};

} // namespace analytics
