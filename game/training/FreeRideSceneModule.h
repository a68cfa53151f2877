#pragma once
// FreeRideSceneModule: the scene module of the free-ride scene. It adds the ride's saddle bag
// (PackManager) to its own object and binds it in the game context for the scene's views; its
// clean-up unbinds it. The engine owns the component; it lives until the start module removes it.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/scenes/MirraSceneModuleBase.h"

namespace game {

class PackManager;

// What a FreeRideSceneModule holds once it runs; a clone of its template starts without it.
struct FreeRideSceneModuleHeld {
    engine::Ref<PackManager> _packManager;
};

class FreeRideSceneModule : public studio::MirraSceneModuleBase,
                            private base::FreshOnCopyFields<FreeRideSceneModuleHeld> {
    HF_COMPONENT(FreeRideSceneModule, "game::FreeRideSceneModule")
    HF_INJECTABLE(FreeRideSceneModule, studio::MirraSceneModuleBase);

public:
    FreeRideSceneModule() = default;
    FreeRideSceneModule(const FreeRideSceneModule&) = default;

    PackManager* packManager() const;

protected:
    void InitObjects() override;
    void CleanObjects() override;
};

} // namespace game
