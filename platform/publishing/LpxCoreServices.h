#pragma once
// LpxCoreServices: the core services over the publisher SDK: the device back key goes to the SDK
// first (true when its own screen took it). A single instance made by the injection context.

#include "framework/services/platform/PlatformServices.h"
#include "runtime/inject/Injectable.h"

namespace platform {

class LpxCoreServices : public fw::ILpxCoreServices {
    HF_INJECTABLE(LpxCoreServices);

public:
    bool OnBackPressed() override;
};

} // namespace platform
