#pragma once
// MainSceneTrainingGirl: the riding centre's display on the map. While the centre works (its work
// timer runs) the player's girl trains there with the centre's horse; when the work ends she leaves
// again (the map shows her at her own spot once she is free). It sits on the riding centre's model,
// owned by the engine; the girl it shows is built from the record on first use and is its child.

#include "game/core/BuildingState.h"
#include "game/core/BuildingType.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <cstdint>

namespace engine {
class Animator;
}

namespace game {

class BuildingStateManager;
class GameRoleControl;
class TrainingGirlMiniGame;

// What a MainSceneTrainingGirl holds once it runs; a clone of its template starts without it.
struct MainSceneTrainingGirlRun {
    engine::Ref<GameRoleControl> rider;
    engine::Ref<TrainingGirlMiniGame> miniGame;
};

struct MainSceneTrainingGirlHeld {
    engine::Ref<BuildingStateManager> m_Buildings;
    std::uint64_t m_Listener = 0;
    bool m_Training = false;
};

class MainSceneTrainingGirl : public engine::MonoBehaviour,
                              public base::FreshOnCopyFields<MainSceneTrainingGirlRun>,
                              private base::FreshOnCopyFields<MainSceneTrainingGirlHeld> {
    HF_COMPONENT(MainSceneTrainingGirl, "game::MainSceneTrainingGirl")
public:
    MainSceneTrainingGirl() = default;
    MainSceneTrainingGirl(const MainSceneTrainingGirl&) = default;

    // The centre's horse (a scene value; may be missing).
    engine::Ref<engine::Animator> horseAnimator;

    // The girl trains now.
    bool isTraining() const { return m_Training; }
    // Starts or stops the training to match the riding centre's work state.
    void Refresh();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnStateChange(BuildingType type, BuildingState::Status from, BuildingState::Status to);
    GameRoleControl* EnsureRider();
};

} // namespace game
