#pragma once
// GameAssetHelperSample: how a scene prepares the studio's resource manager before the game
// starts. Init (a frame-stepped routine) sets the platform folder "google", fetches the runtime
// resource configuration from the streaming resources and initialises the manager with it, once:
// IsInited tells whether that worked (a failed fetch or an unreadable configuration leaves it
// false and is logged). The group loads then load every configured location or asset bundle. One
// instance per engine world, made on first use; main thread only.

#include "runtime/engine/routines/Routine.h"
#include "studio/core/resources/LoadRequest.h"

#include <memory>
#include <string>

namespace debugtools {

class GameAssetHelperSample {
public:
    static constexpr const char* kPlatformDirectory = "google";

    static GameAssetHelperSample& Instance();

    bool IsInited = false;

    engine::Routine Init();
    // Group requests over every location id / asset bundle id of the configuration, in its order.
    static studio::LoadRequestPtr LoadAllLocationsAsync();
    static studio::LoadRequestPtr LoadAllAssetBundlesAsync();
};

} // namespace debugtools
