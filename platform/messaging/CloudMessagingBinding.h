#pragma once
// CloudMessagingBinding: the game's bridge to the cloud-messaging service. The module manager starts
// it early and tells it once its configuration is in place; the native side is the SDK stand-in,
// which journals both calls. One instance per engine world; main thread only.

#include "studio/core/singleton/GeneralSingleton.h"

namespace platform {

class CloudMessagingBinding : public studio::GeneralDefaultSingleton<CloudMessagingBinding> {
public:
    void Initialize();
    void OnConfigured();
};

} // namespace platform
