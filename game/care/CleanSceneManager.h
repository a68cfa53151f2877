#pragma once
// CleanSceneManager: the washing scene ("Cleaning"), entered from the cleaning centre. The horse
// stands dirty; the brush scrubbing over it fades the dirt (2.5 s of scrubbing per full dirt alpha;
// resting or leaving the horse does not count); at alpha 0.1 or less the wash is complete: the
// player earns experience, energy and horse satisfaction, pays the water, the cleaning centre's
// rest timer starts, mission "A6" completes and the scene returns to the map. Leaving early costs
// nothing and reports the mission abandoned. A first-time hand shows the drag and the scrub until
// the first wash is done. Owned by the engine; it lives and dies with the scene, placed (with its
// pieces) by CleaningSceneContent.

#include "game/core/GameGenericSceneBase.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Material;
class SkinnedMeshRenderer;
} // namespace engine

namespace game {

class ComUiBarBase;
class GameRoleControl;
class ShowerItemControl;
class ShowerPlayerControl;
class ActivityMission;
struct TaskData;

// What the CleanSceneManager finds and does once it runs; a clone of its template starts without it.
struct CleanSceneManagerRun {
    // Seconds of scrubbing that take the dirt's alpha from 1 to 0.
    static constexpr float kCleanTime = 2.5f;

    engine::Ref<GameRoleControl> roleControl;
    bool isBlackHorse = false;
    engine::Ref<engine::SkinnedMeshRenderer> bodyRender;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> hairRender;
    engine::Ref<engine::SkinnedMeshRenderer> tailRender;
    bool sceneComplete = false;
    float cleanTime = kCleanTime;
    bool alreadyClean = false;
    bool isCleaning = false;
    std::shared_ptr<GameRecordStateModel> recordStateMdel;
    bool Ftue2AlreadyPlay = false;
    bool shouldShowTip = true;
};

struct CleanSceneManagerHeld {
    base::Subscription m_CleanConnection;
    std::unique_ptr<ActivityMission> m_Mission;
};

class CleanSceneManager : public GameGenericSceneBase,
                          public base::FreshOnCopyFields<CleanSceneManagerRun>,
                          private base::FreshOnCopyFields<CleanSceneManagerHeld> {
    HF_COMPONENT(CleanSceneManager, "game::CleanSceneManager")
    HF_INJECTABLE(CleanSceneManager, GameGenericSceneBase);

public:
    static constexpr const char* kMissionId = "A6";
    static constexpr const char* kMissionName = "CleanComb";
    static constexpr const char* kWaterName = "Water";
    static constexpr const char* kBlackBody = "horse_body_004";
    static constexpr const char* kBodyName = "horse_body_001";
    static constexpr float kCleanTime = CleanSceneManagerRun::kCleanTime;
    // At or below this dirt alpha the horse counts as clean.
    static constexpr float kCleanAlpha = 0.1f;
    static constexpr float kMissionBarHiddenY = -200.0f;
    static constexpr float kBrushPanelShownY = 110.0f;
    static constexpr float kBrushPanelHiddenY = -200.0f;
    // The first-time hints' routines, stopped by name.
    static constexpr const char* kFtue1Routine = "StartFtue1Later";
    static constexpr const char* kFtue2Routine = "StartFtue2Later";

    CleanSceneManager();
    CleanSceneManager(const CleanSceneManager& other);
    ~CleanSceneManager() override;

    engine::Ref<ShowerPlayerControl> playerControl;
    std::vector<engine::Ref<ComUiBarBase>> ComUiBars;
    engine::Ref<engine::GameObject> brushUIParent;
    engine::Ref<ShowerItemControl> brushControl;
    // Water paid on completion: the design value replaces it when the game starts.
    int WaterNeed = 3;
    engine::Ref<engine::GameObject> xpPos;
    engine::Ref<engine::GameObject> energyPos;
    engine::Ref<engine::GameObject> BrushPos;
    engine::Ref<engine::GameObject> HorsePos;
    // The first-time hand, shown and hidden as a whole; its animator plays "drag" and "shake".
    engine::Ref<engine::GameObject> ani;

    void InitGame();
    void GetHorseColor();
    void AddDirt();
    // The dirt goes at once and the wash completes.
    void SetCleanHorseEnd();
    void GameStartSetButton();
    void OnCleanEventCallBack(bool v);
    void CheckCleaning();
    void CleanEnd();
    void StartFtue1();
    void StopFtue1();
    void StartFtue2();
    void StopFtue2();
    void BrushPartucleManager() {}

    engine::Routine CheckFtue();
    engine::Routine CoinToFly();
    engine::Routine StartFtue1Later();
    engine::Routine StartFtue2Later();

    // The dirt's alpha (the body's second material); 0 without a body.
    float DirtAlpha() const;
    // The body's dirt material, or none.
    engine::Material* DirtMaterial() const;

    // The mission and task the scene reports ("A6", complete the washing scene).
    static ActivityMission WashMission();

    void Update() override;

protected:
    void PlayStart() override;
    void PlayEnd() override;
    void OnLoadingFinished() override;
    void OnUnRegister() override;

private:
    void SetDirtAlpha(float alpha);
    // A point of the scene where the UI draws it (the first-time hand's position).
    engine::Vector3 SceneToUi(engine::Vector3 world) const;
    void HideHand();
    void PlayHand(const char* state);
    void SendTransaction(int energy, int satisfaction);
};

} // namespace game
