#pragma once
// GameBuildingEffectBaseView: a building's effect view on the map. Its building's tag prepares it
// when the map starts (InitEffect); from then on it follows the building's work and upgrade state
// changes from the building manager and turns them into what the building shows. The base tells
// the map when an upgrade state went back to idle. Owned by the engine with the building.

#include "game/core/BuildingState.h"
#include "game/core/BuildingType.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <cstdint>

namespace game {

class BuildingStateManager;

// What a GameBuildingEffectBaseView holds once it runs; a clone of its template starts without it.
struct GameBuildingEffectBaseViewRun {
    BuildingType buildingType = BuildingType::None;
};

struct GameBuildingEffectBaseViewHeld {
    engine::Ref<BuildingStateManager> manager_;
    std::uint64_t workListener_ = 0;
    std::uint64_t upgradeListener_ = 0;
};

class GameBuildingEffectBaseView : public engine::MonoBehaviour,
                                   public base::FreshOnCopyFields<GameBuildingEffectBaseViewRun>,
                                   private base::FreshOnCopyFields<GameBuildingEffectBaseViewHeld> {
    HF_COMPONENT(GameBuildingEffectBaseView, "game::GameBuildingEffectBaseView")

public:
    GameBuildingEffectBaseView() = default;
    GameBuildingEffectBaseView(const GameBuildingEffectBaseView&) = default;

    // Follows the building's states from now on (once).
    virtual void InitEffect(BuildingType type);

protected:
    virtual void OnWorkStateChange(BuildingState::Status from, BuildingState::Status to) {
        (void)from;
        (void)to;
    }
    virtual void OnUpgradeStateChange(BuildingState::Status from, BuildingState::Status to);
    void OnDestroy() override;

    BuildingStateManager* manager() const;
};

} // namespace game
