#pragma once
// GameBuildingEffectCarView: the truck building's effect view. Sending the truck plays its drive
// away (sound, animation, smoke) and hides the goods box; once the drive-away animation ended the
// stop sign shows. The finished delivery brings the truck back with the box and hides the sign.
// When the map loads, the truck, box and sign are put straight into the state the building is in.
// Owned by the engine with the truck building.

#include "game/map/GameBuildingEffectBaseView.h"
#include "runtime/base/FreshOnCopy.h"

namespace engine {
class Animator;
}

namespace game {

class GameCarGoodsRunEffectControl;
class GameCarStopSignView;

// What a GameBuildingEffectCarView holds once it runs; a clone of its template starts without it.
struct GameBuildingEffectCarViewHeld {
    engine::Ref<GameCarStopSignView> stopSign_;
    engine::Ref<GameCarGoodsRunEffectControl> runEffect_;
    bool waitGoOutEnd_ = false;
};

class GameBuildingEffectCarView : public GameBuildingEffectBaseView,
                                  private base::FreshOnCopyFields<GameBuildingEffectCarViewHeld> {
    HF_COMPONENT(GameBuildingEffectCarView, "game::GameBuildingEffectCarView")

public:
    GameBuildingEffectCarView() = default;
    GameBuildingEffectCarView(const GameBuildingEffectCarView&) = default;

    // The truck's animator ("goout", "comein"); the first animator under the view when not set.
    engine::Ref<engine::Animator> carAnimator;

    void InitEffect(BuildingType type) override;
    // The stop sign, made from its template on first use.
    GameCarStopSignView* StopSign();
    void Update() override;

protected:
    void OnWorkStateChange(BuildingState::Status from, BuildingState::Status to) override;

private:
    engine::Animator* CarAnimator();
    GameCarGoodsRunEffectControl* RunEffect();
};

} // namespace game
