#pragma once
// FreeRideSceneModule: the scene module of the free-ride scene. It adds the ride's saddle bag
// (PackManager) to its own object and binds it in the game context for the scene's views; its
// clean-up unbinds it. The engine owns the component; it lives until the start module removes it.

#include "runtime/engine/core/Ref.h"
#include "studio/core/scenes/MirraSceneModuleBase.h"

namespace game {

class PackManager;

class FreeRideSceneModule : public studio::MirraSceneModuleBase {
    HF_COMPONENT(FreeRideSceneModule, "game::FreeRideSceneModule")
    HF_INJECTABLE(FreeRideSceneModule, studio::MirraSceneModuleBase);

public:
    FreeRideSceneModule() = default;
    FreeRideSceneModule(const FreeRideSceneModule& other) : studio::MirraSceneModuleBase(other) {}

    PackManager* packManager() const;

protected:
    void InitObjects() override;
    void CleanObjects() override;

private:
    engine::Ref<PackManager> _packManager;
};

} // namespace game
