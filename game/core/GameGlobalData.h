#pragma once
// GameGlobalData: the game's one object of shared run-time state and small game-wide rules: the
// role, activity, building, mission and task the session is on, the rider's and horse's basic
// clothes, the skill points of the worn clothes, the horse-hair renames, the building-to-scene map,
// the pending-popup queue the map drains, the interstitial and rate-us rules, the rewarded-video
// unlocks of this run, placeholder replacement in dialog and mission texts, and a few signals.
//
// The start module creates exactly one in its data step (MirraGlobalData::Create) and binds it as
// MirraGlobalData, as IMirraSceneGlobalData and as GameGlobalData; the game context owns it for the
// whole process. Creating it completes the game record: a new player gets the rider, the horse and
// the three horse skills. Nothing here is stored except through the record. Main thread only.

#include "game/core/LevelInfo.h"
#include "game/core/ActivityType.h"
#include "game/core/ClothesData.h"
#include "game/core/GameStatus.h"
#include "game/core/BuildingType.h"
#include "game/core/MissionData.h"
#include "game/core/RoleSkillType.h"
#include "game/ui/ComPopupData.h"
#include "game/ui/RoleData.h"
#include "runtime/base/Event.h"
#include "runtime/base/Format.h"
#include "runtime/base/OrderedMap.h"
#include "runtime/base/TimeSpan.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/inject/Signal.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/audio/MirraAudioID.h"
#include "studio/core/data/MirraGlobalData.h"
#include "studio/core/store/MirraStoreID.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class RawImage;
class Texture2D;
} // namespace engine

namespace game {

class ComGainPopup;
class GameRecordStateModel;
class UpdateRvStatusSignal;

class GameGlobalData : public studio::MirraGlobalData {
    HF_INJECTABLE(GameGlobalData, studio::MirraGlobalData);

public:
    // Takes the record model from the game context (none without a game database).
    GameGlobalData();
    // With the given record model (tools and tests).
    explicit GameGlobalData(std::shared_ptr<GameRecordStateModel> record);
    ~GameGlobalData() override;

    // --- Session state and signals ---
    RoleType curRoleType = RoleType::Girl_0;
    // Raised with the new name when the rider or the horse is renamed.
    base::Event<std::string> nameChangedEvent;
    // Clothes bought in the store fly to the dress scene.
    inject::Signal<studio::MirraSceneID, std::map<ClothesType, engine::Ref<engine::GameObject>>>
        flyStoreClothesSignal;
    std::map<RoleType, std::vector<std::string>> roleBasicCloths;
    std::map<RoleType, std::string> roleBasicTemplate;
    std::string curHorseName = "SelectHorse";
    std::string curBuildingName = "Feed";
    inject::Signal<bool> recreateHorseSignal;
    // The rewarded-video buttons' refresh, from the game context (looked up again while unbound).
    std::shared_ptr<UpdateRvStatusSignal> refreshRvSignal;
    int ShowRVCount = 0;
    std::map<studio::MirraStoreID, int> coinIdDic;
    bool enableABTest = false;
    bool isPause = false;
    bool enableAutoWork = false;
    // The engine time scale every game scene applies when it starts.
    float timeScale = 1.0f;
    inject::Signal<> initRunSettingSignal;
    inject::Signal<GameStatus> setGameStatusSignal;
    inject::Signal<bool> pauseGameSignal;
    std::map<ActivityType, std::string> validActivityDic;
    ActivityType curActivityType = ActivityType::None;
    std::optional<TaskData> curTask;
    std::optional<MissionData> curMission;
    BuildingType curBuildingType = BuildingType::None;
    std::map<BuildingType, studio::MirraSceneID> buildingSceneDic;
    inject::Signal<bool> updateMusicSignal;
    // The pending-popup queue by popup id, in the order queued; the map drains it.
    base::OrderedMap<std::string, ComPopupData> prepareShowPopups;
    std::shared_ptr<GameRecordStateModel> recordStateModel;
    inject::Signal<> DressClothStateSignal;
    std::string curVideoJson;
    engine::Ref<engine::Texture2D> curVideoScreenShot;
    // Interstitials allowed; the first game scene that starts play sets it.
    bool showInterstitial = false;
    bool shouldShowBannerAds = true;
    inject::Signal<bool> showBannerAdsSignal;
    std::optional<LevelInfo> SelectLevelInfo;
    bool isFillAddEffect = false;
    // The building the map must offer to build, and the tip to show with it.
    BuildingType NeedForceBuild = BuildingType::None;
    int TipIndex = 0;
    bool isFirstShowSpinWheel = true;

    // --- Start-up ---
    void InitData();
    // Gives a record without them the rider, the horse and the three horse skills, and saves.
    void InitClothData();
    // Marks the items of every special-offer outfit not triggered yet as new (each start).
    void InitSpecialOfferDress();
    // Owns the Christmas outfit's items when the outfit was bought (each start).
    void InitChristmasOutfitDress();
    void InitStoreData() {}
    void InitConfigData() {}

    // --- Clothes and roles ---
    // Gives the rider and the horse their basic clothes as default clothes when they have none.
    void InitDefaultRoleClothData();
    // The default clothes of the rider or the horse; none for another role or without the role.
    std::optional<std::vector<std::string>> GetDefaultRoleClothData(RoleType type);
    bool IsOldHorseHairOrTail(const std::string& itemId) const;
    // The current id of an old hair or tail id; any other id comes back as it is.
    std::string GetNewHorseHairOrTailName(const std::string& itemId) const;
    // The stored name of the rider or the horse; the role type's name otherwise.
    std::string getRoleNameByType(RoleType type);
    // Shows the items in the gain popup (over the popups below); none for no items. The scene id
    // is not used.
    ComGainPopup* FlyClothes(studio::MirraSceneID sceneId, const std::vector<ClothesDataPtr>& clothes);

    // --- Skills ---
    // Recomputes the role's points from its worn clothes (Style); nothing for another role.
    void UpdateRoleSkillPoints(RoleType type);
    // Jump, Speed, Stamina: the record's skill level; others: the rider's plus the horse's points
    // (0 when either has none).
    int getSkillPoint(RoleSkillType type);
    // Jump, Speed, Stamina: the skill bar's bonus at the record's level (0 without the bar);
    // others: the role's bonus percent (0 before its points were computed).
    int getSkillPointForReward(RoleType role, RoleSkillType type);

    // --- Texts ---
    // Replaces the place, building, rider, horse and horse-gender placeholders, every occurrence.
    std::string getTextWithReplaceWords(const std::string& text);
    // Replaces the competition-name and plant placeholders with the task's values.
    std::string getTextWithReplaceWords(const TaskData& task, const std::string& text);
    // "47:05:09" below 48 hours, else "3d 5h" (an hours part of 0 shows as 1). A negative span
    // reads as none.
    static std::string GetTimeStr(base::TimeSpan span);
    template <class T> std::string GetSaveKey(const T& value) const {
        return base::Format("SaveKey_{0}", value);
    }
    studio::MirraAudioID GetSceneBG(studio::MirraSceneID sceneId) const;

    // --- Pending-popup queue ---
    // Queues the entry under its id; a queued id is replaced only with isOverride. Nothing for none.
    void AddPopupToDic(const ComPopupData* data, bool isOverride);
    void RemovePopupFromDic(const std::string& id);

    // --- Advertisement and rate-us rules ---
    bool CanShowInterstitialBetweenScene(studio::MirraSceneID previous, studio::MirraSceneID next) override;
    // Opens the rate-us popup once per process, unless the player asked never to be asked (or no
    // rate-us service runs) or the record turned it off; true when it opened.
    bool ShowRateusPopup();
    void AddRvTempUnlocked(const std::string& id);
    void RemoveRvTempUnlocked(const std::string& id);
    bool IsRvTempUnlocked(const std::string& id) const;
    // Forgets every rewarded-video unlock and tells the buttons.
    void ClearRvRelease() override;

    // --- Counters and flags ---
    void SetEnterSceneCounts(studio::MirraSceneID sceneId);
    int GetEnterSceneCounts(studio::MirraSceneID sceneId);
    // Also sets the dialog player's automatic advance.
    void SetAutoWorkEnable(bool enable);
    bool FirstTimeFlowFinished();
    // Crops the image's texture to fill its rectangle, centred.
    void SetRawImageAdjustUV(engine::RawImage* image);

    // --- Store A/B test by decision point ---
    void RequestEngagementStoreABTest();
    void OnRequestEngagementEvent(const std::string& eventName, const json::Tree& message);
    int GetABTestStoreType();

    // --- Purchases ---
    // For a gem pack's store product id: writes the coin balance back (refreshing the currency
    // bars), saves and refreshes the store prices; nothing for another id.
    void PurchaseCoins(const std::string& productId);

    static constexpr const char* kDecisionPointStoreABTest = "Store A/B Testing Decision Point";

private:
    std::map<RoleType, std::map<RoleSkillType, int>> roleSkillDic;
    std::map<RoleType, std::map<RoleSkillType, int>> roleSkillPercentDic;
    std::map<std::string, std::string> replaceHorseHairAndTail;
    std::optional<std::vector<std::string>> tempRvReleaseList;
    bool haveEngagementResult = false;
    const std::string ABTestStoreTypeKey = "ABTestStoreTypeKey";
    bool rateusShowed = false;

    void InitFields();
    std::optional<RoleData>* Role(RoleType type);
};

} // namespace game
