#pragma once
// CDPModule: the cloud save's sub-module of the game's start module. It binds the cross-device
// store's pieces: the updated signal, the local record's state model and the control (found among
// the module object's children, or added to the object), and unbinds them in reverse. The engine
// owns the component; it lives until the start module removes it.

#include "studio/core/modules/MirraModuleBase.h"

namespace online {

class CDPModule : public studio::MirraModuleBase {
    HF_COMPONENT(CDPModule, "online::CDPModule")
    HF_INJECTABLE(CDPModule, studio::MirraModuleBase);

public:
    CDPModule() = default;
    CDPModule(const CDPModule&) = default;

protected:
    void InitSignals() override;
    void CleanSignals() override;
    void InitDatas() override;
    void CleanDatas() override;
    void InitObjects() override;
    void CleanObjects() override;
};

} // namespace online
