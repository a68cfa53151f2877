#pragma once
// PicnicSceneManager: runs the picnic building's scene, the rider's meal. As in the feeding scene
// the player fills the panel's bucket, here with the picnic's request list, and drops it on the
// rider; she eats for 5 s (striking an idle pose every 10 to 14 s all along), then experience and
// rider power are granted, the requested foods leave the stock, the next list is drawn, the picnic
// building starts its rest timer and the map comes back. No satisfaction, tutorial step, dialog or
// flow step here. Leaving earlier consumes and grants nothing and reports the mission abandoned.
// Placed on the picnic scene's manager object (the scene content wires its pieces); owned by the
// engine.

#include "game/core/ActivityType.h"
#include "game/core/GameGenericSceneBase.h"
#include "game/progress/missions/ActivityMission.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/inject/Signal.h"

#include <memory>
#include <string>

namespace engine {
class Animator;
class GameObject;
class Transform;
} // namespace engine

namespace game {

class PlayerAction;

class BucketView;
class FeedHorseView;
class GameRoleControl;
class PicnicModule;

// What the PicnicSceneManager holds once it runs; a clone of its template starts without it.
struct PicnicSceneManagerRun {
    bool needGuide = false;
    engine::Ref<GameRoleControl> Girl;
    engine::Ref<engine::Animator> _headSet;
    engine::Ref<engine::Animator> _bowl;
    float _interval = 0.0f;
    ActivityType gameType = ActivityType::Picnic;
    bool recordTouch = false;
    bool sceneComplete = false;
};

struct PicnicSceneManagerHeld {
    ActivityMission m_Mission{"A9", "Picnic", ActivityType::Picnic, "A9_1"};
    inject::ListenerId m_FeedListener = 0;
    base::EventToken m_FeedAniToken = 0;
    engine::Ref<BucketView> m_CallbackOwner;
    bool m_Started = false;
    bool m_Rewarding = false;
    int m_Poses = 0;
};

class PicnicSceneManager : public GameGenericSceneBase,
                           public base::FreshOnCopyFields<PicnicSceneManagerRun>,
                           private base::FreshOnCopyFields<PicnicSceneManagerHeld> {
    HF_COMPONENT(PicnicSceneManager, "game::PicnicSceneManager")
    HF_INJECTABLE(PicnicSceneManager, GameGenericSceneBase);

public:
    static constexpr const char* kRiderController = "picnic_girl";
    static constexpr const char* kRewardButton = "FeedingGirlComplete";
    // From the drop to the end of the meal.
    static constexpr float kMealSeconds = 5.0f;

    PicnicSceneManager();
    PicnicSceneManager(const PicnicSceneManager& other);

    const std::string key = "PicnicGuideKey";
    engine::Ref<engine::Transform> roleRoot;
    engine::Ref<engine::GameObject> xpPos;
    engine::Ref<engine::GameObject> energyPos;
    engine::Ref<FeedHorseView> _feedHorseView;

    PicnicModule* picnicModule() const;
    engine::Routine PrepareStartGame();
    void PlayPose();
    void PlatEat();
    void OnFeedAni();
    void FeedFinish();
    engine::Routine CoinToFly();
    // The meal's goods, timer and new list, inside the meal's action.
    void FeedHorseDoneReduceFood(PlayerAction& meal);
    // Poses struck so far.
    int posesPlayed() const { return m_Poses; }

    void Update() override;

protected:
    void Start() override;
    void PlayStart() override;
    void PlayEnd() override;
    void OnDestroy() override;

private:
    void CreateRider();
    void RemoveSceneListeners();
    static float DrawInterval();
    engine::Routine MealRoutine();
};

} // namespace game
