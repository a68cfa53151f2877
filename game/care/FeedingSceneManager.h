#pragma once
// FeedingSceneManager: runs the feeding house's scene. The player fills the panel's bucket with the
// foods of the horse's feed plan, drops it on the trough, watches the 3D bucket pour and the horse
// eat, and is rewarded with experience, horse power and satisfaction; then the planned foods leave
// the stock, a new plan is drawn, the feeding house starts its rest timer and the map comes back.
// Leaving earlier consumes and grants nothing and reports the mission abandoned. Placed on the
// feeding scene's manager object (the scene content wires its pieces); owned by the engine.

#include "game/core/ActivityType.h"
#include "game/core/GameGenericSceneBase.h"
#include "game/progress/missions/ActivityMission.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Coroutine.h"
#include "runtime/inject/Signal.h"

#include <array>
#include <memory>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class PlayerAction;

class FeedHorseView;
class FeedModule;
class GameRoleControl;

// What the FeedingSceneManager holds once it runs; a clone of its template starts without it.
struct FeedingSceneManagerRun {
    engine::Ref<engine::GameObject> tempBuket;
    engine::Coroutine winCroutine;
    engine::Ref<GameRoleControl> horse0Control;
    ActivityType gameType = ActivityType::FeedHorse;
    bool recordTouch = false;
    bool sceneComplete = false;
};

struct FeedingSceneManagerHeld {
    ActivityMission m_Mission{"A2", "FeedHorse", ActivityType::FeedHorse, "A2_1"};
    inject::ListenerId m_FeedListener = 0;
    base::EventToken m_FeedAniToken = 0;
    bool m_Started = false;
    // The bucket view the feed callback was added to.
    engine::Ref<engine::Component> m_CallbackOwner;
};

class FeedingSceneManager : public GameGenericSceneBase,
                            public base::FreshOnCopyFields<FeedingSceneManagerRun>,
                            private base::FreshOnCopyFields<FeedingSceneManagerHeld> {
    HF_COMPONENT(FeedingSceneManager, "game::FeedingSceneManager")
    HF_INJECTABLE(FeedingSceneManager, GameGenericSceneBase);

public:
    static constexpr const char* kHorseController = "FeedHorseAnimatorControl";
    static constexpr const char* kFirstFeedDialog = "Dialog_5";
    static constexpr const char* kRewardButton = "FeedingHorseComplete";

    FeedingSceneManager();
    FeedingSceneManager(const FeedingSceneManager& other);

    engine::Ref<engine::GameObject> buket;
    engine::Ref<engine::GameObject> disapearPropbj;
    std::array<engine::Ref<engine::GameObject>, 5> disapearPropbjArr;
    engine::Ref<engine::GameObject> gainPiece;
    engine::Ref<engine::GameObject> pourParticle;
    engine::Ref<engine::GameObject> pourSmokeParticle;
    engine::Ref<engine::Transform> roleRoot;
    engine::Ref<engine::GameObject> xpPos;
    engine::Ref<engine::GameObject> energyPos;
    engine::Ref<FeedHorseView> _feedHorseView;

    FeedModule* feedModule() const;
    engine::Routine PrepareStartGame();
    void StartActivity();
    void OnFeedAni();
    void FeedFinish();
    engine::Routine ShowWin();
    engine::Routine FeedPropReduceAni();
    engine::Routine CoinToFly();
    // The meal's goods, timer and new list, inside the meal's action.
    void FeedHorseDoneReduceFood(PlayerAction& meal);

protected:
    void Start() override;
    void PlayStart() override;
    void PlayEnd() override;
    void OnDestroy() override;

private:
    void CreateHorse();
    void RemoveSceneListeners();
};

} // namespace game
