#pragma once
// CDPModule: the cloud save's sub-module of the game's start module. The engine owns the component; it lives
// until the start module removes it.

#include "studio/core/modules/MirraModuleBase.h"

namespace online {

class CDPModule : public studio::MirraModuleBase {
    HF_COMPONENT(CDPModule, "online::CDPModule")
    HF_INJECTABLE(CDPModule, studio::MirraModuleBase);

public:
    CDPModule() = default;
    CDPModule(const CDPModule& other) : studio::MirraModuleBase(other) {}
};

} // namespace online
