#pragma once
// TrainingGirlMiniGame: drives the rider's and the horse's training animation together: the
// training loop with one of three variations, changed every 3 to 5 loops of the horse's animator,
// and the stop. The girl-training scene and the riding centre on the map both use it; each owns
// the component on its own object (owned by the engine). Main thread.

#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Animator;
}

namespace game {

class GameRoleControl;

// What a TrainingGirlMiniGame holds once it runs; a clone of its template starts without it.
struct TrainingGirlMiniGameHeld {
    engine::Ref<engine::Animator> _faceHorse;
    engine::Ref<GameRoleControl> _mainRole;
    bool _playTraining = false;
    std::int32_t _interval = 0;
    base::Subscription m_ExitSubscription;
};

class TrainingGirlMiniGame : public engine::MonoBehaviour,
                             private base::FreshOnCopyFields<TrainingGirlMiniGameHeld> {
    HF_COMPONENT(TrainingGirlMiniGame, "game::TrainingGirlMiniGame")
public:
    static constexpr const char* UpHash = "mh_up";
    static constexpr const char* StandBy = "mh_standby";
    static constexpr const char* Blend = "Blend";
    static constexpr const char* Training = "Training";
    static constexpr const char* DownHash = "TrainOver";

    TrainingGirlMiniGame() = default;
    TrainingGirlMiniGame(const TrainingGirlMiniGame&) = default;

    // The rider and the horse's animator the animation drives; either may be missing.
    void Init(GameRoleControl* rider, engine::Animator* horse);
    void StartTraining();
    void StopTraining();
    void Up();
    void Down();
    // The rider and the horse play the state.
    void Play(const std::string& state);

    bool playTraining() const { return _playTraining; }
    int interval() const { return _interval; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RandomBlend();
    void OnAnimStateExit(engine::Animator& animator, const std::string& state);
};

} // namespace game
