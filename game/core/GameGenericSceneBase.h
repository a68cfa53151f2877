#pragma once
// GameGenericSceneBase: the base of every game scene manager (map, stable, dress, training and the
// others). On top of the studio scene base it gives each scene its background music, the common
// Back and Complete buttons, the skill-point refresh when the scene begins to play, the popup
// clean-up when it ends, the music resume after advertisements and promotional locations, the
// rewarded-video refresh after the application resumes, the player's last active time on pause and
// quit, and the story step driver that walks the record's open story steps (GameGenericSceneBaseStory
// .cpp). Scenes override the empty hooks. Owned by the engine; it lives and dies with its scene, and
// the routines it starts end with it.

#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "studio/core/scenes/MirraGenericSceneBase.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
namespace fw {
class SoundManager;
class LocationClosedSignal;
class RewardedAdClosedSignal;
struct LocationResult;
} // namespace fw
namespace studio {
class MirraGlobalRecordModel;
class MirraStoreUpdateStateSignal;
} // namespace studio

namespace game {

class BuildingStateManager;
class GameBuyClothesSignal;
class GameBuySpecialOfferSignal;
class GameGlobalData;
class GameRecordStateModel;
struct ClothesData;
struct StoryStepData;

// What a game scene manager finds and does once it runs; a clone of its template starts without it.
struct GameGenericSceneBaseRun {
    // Found in the game context when the scene registers (none while not bound).
    std::shared_ptr<studio::MirraPopupClosedSignal> popupCloseSignal;
    std::shared_ptr<GameRecordStateModel> recordStateModel;
    std::shared_ptr<studio::MirraStoreUpdateStateSignal> storeUpdateStateSignal;
    std::shared_ptr<studio::MirraRemovePopupSignal> removePopupSignal;
    std::shared_ptr<fw::SoundManager> baseSoundManager;
    std::shared_ptr<BuildingStateManager> buildingManager;
    std::shared_ptr<fw::RewardedAdClosedSignal> RewardedAdClosedSignal;
    std::shared_ptr<studio::MirraGlobalRecordModel> GlobalRecordModel;
    std::shared_ptr<fw::LocationClosedSignal> locationClosedSignal;
    // A story check is waiting or running.
    bool isCheckingStory = false;
    // Set by a scene while logic runs that must finish before a story check.
    bool waitfoSpecialLogic = false;
    std::shared_ptr<GameBuySpecialOfferSignal> buySpecialOfferSignal;
    std::shared_ptr<GameBuyClothesSignal> BuyClothesSignal;
};

struct GameGenericSceneBaseStoryRun {
    // Set while a walk runs; a walk asked for meanwhile waits for it. Shared with the walk's frame
    // so that a walk ended with the scene still frees its turn.
    std::shared_ptr<bool> m_StoryWalkRunning = std::make_shared<bool>(false);
    // The subscription to the mission control's all-new-missions-finished event; it goes with the
    // scene, and a dead scene is never called.
    base::Subscription m_MissionEventConnection;
};

class GameGenericSceneBase : public studio::MirraGenericSceneBase,
                             public base::FreshOnCopyFields<GameGenericSceneBaseRun>,
                             private base::FreshOnCopyFields<GameGenericSceneBaseStoryRun> {
    HF_COMPONENT(GameGenericSceneBase, "game::GameGenericSceneBase")
    HF_INJECTABLE(GameGenericSceneBase, studio::MirraGenericSceneBase);

public:
    GameGenericSceneBase() = default;
    GameGenericSceneBase(const GameGenericSceneBase&) = default;
    ~GameGenericSceneBase() override;

    // The scene the Complete button enters.
    studio::MirraSceneID nextSceneId = studio::MirraSceneID::Map;
    // The scene's next button, or none.
    engine::Ref<engine::GameObject> nextButton;

    // The game's global data of the context (none while not bound).
    std::shared_ptr<GameGlobalData> GlobalData() const;

    void Clear() override;
    void OnLoadingFinished() override;
    void OnBackButtonClick() override;
    void OnButtonClickWithButtonId(int buttonId) override;
    void OnButtonClickWithButtonName(const std::string& buttonName) override;

    // Hooks for the scenes; empty here.
    virtual void OnSceneStart() {}
    virtual void AddSceneLock() {}
    virtual void OnPopupClose(const std::string& popupKey) { (void)popupKey; }
    virtual void Pause(bool paused);
    virtual void StartSceneDuration() {}
    virtual void EndSceneLockDuration() {}
    virtual void EndSceneDuration() {}
    virtual void SceneEntryEvent() {}
    virtual void SendSceneEntry() {}
    virtual void SendAppClosed() {}
    // Refreshes every sound layer's mute for the caller "Game" from the record.
    virtual void ResumeBGMusic();
    virtual void OnStoreUpdateEvent() {}
    virtual void UpdateRoleDress(const std::string& specialOfferId) { (void)specialOfferId; }
    virtual void OnBuyClothes(const std::vector<ClothesData>& clothes) { (void)clothes; }
    void ProcessAddLaundryMission() {}

    // Shows (with a sound and a pop-in) or hides the next button.
    void SetNextButtonStatus(bool show);

    // The story step driver.
    // Starts one story check unless one is waiting or running.
    void OnNaMissionAllFinished();
    // Waits until the experience effect, story dialogs, the scene's special logic, popups and scene
    // switches are done, then starts ProcessStory.
    engine::Routine WaitForStory();
    // Walks the open story steps once; walks run one at a time.
    engine::Routine ProcessStory();
    // Opens the story step of the day (nothing when it is open already).
    void AddNewStory(int day);
    engine::Routine WaitForDialogAndMission(StoryStepData step, studio::MirraSceneID sceneId,
                                            std::string dialog);
    engine::Routine WaitForDialogPop(StoryStepData step, std::string dialog, int newStatus);
    engine::Routine WaitForLvUp(StoryStepData step, int level, std::string dialog);

protected:
    void Start() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void initCharacter() override;
    void cleanCharacter() override;
    void PlayStart() override;
    void PlayEnd() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void OnRewardADClose(bool result);
    void OnLocationClosed(const fw::LocationResult& result);
    engine::Routine ProcessResumeMusic();
    engine::Routine UpdateRvStatus();

private:
    // Takes the properties above from the game context.
    void FindServices();
    void RecordActiveTime();
    // Adds (true) or removes (false) OnNaMissionAllFinished on the mission control's
    // all-new-missions-finished event, when the control exists.
    void ConnectMissionEvents(bool connect);

    // --- Story driver (GameGenericSceneBaseStory.cpp); its state is GameGenericSceneBaseStoryRun ---
    // The script of one open step; a walk waits for it.
    engine::Routine RunStoryStep(StoryStepData step, const std::vector<std::string>& snapshot);
    engine::Routine DailyMissionIntro(StoryStepData step);
    engine::Routine SpinWheelIntro(StoryStepData step);
};

} // namespace game
