#pragma once
// GameRecordStateModel: the state model of the game record (GameRecordData, state
// "GameRecordState"). One model per process, bound as a context singleton and shared by
// reference: it loads the record, runs the version check at start, exports and imports the record
// for the cloud save, keeps the four key-value stores and the wallet, energy and clock numbers.
//
// Most setters change the record in memory only; the caller saves with SaveState when its change
// is complete. Setters marked "saves" write at once.

#include "framework/data/StateModel.h"
#include "game/core/CsvParser2.h"
#include "framework/services/sound/SoundLayer.h"
#include "game/core/GameRecordData.h"
#include "runtime/base/SaturatedTime.h"
#include "runtime/inject/Signal.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The record's model code (its JSON reading and writing above all) is compiled once, in
// GameRecordStateModel.cpp, not in every file that uses the record.
extern template class fw::StateModel<game::GameRecordData>;

namespace game {

class GameRecordStateModel : public fw::StateModel<GameRecordData> {
public:
    GameRecordStateModel();

    const std::string curVersion = "1.2.8";
    float diamondToCoin = 0.0f;
    float diamondToEnergy = 0.0f;
    float coinToEnergy = 0.0f;
    float waitHour = 4.0f;
    int packAmount = 5;
    int packEnergy = 70;
    int energyMax = 300;
    int packRvReward = 0;
    const std::string timeOffsetKey = "timeOffsetKey";

    // Raised when items become new; the building shop listens.
    inject::Signal<> addNewAvailableItemSignal;
    // The invite-friends control listens; nothing raises it.
    inject::Signal<> updateInviteStatus;

    // --- Persistence and version ---
    bool ValidateInit() override;
    void LoadVersion();
    bool SaveState();
    bool AppIsNewInstalled() const { return m_RecordedVersion == "0.0.0"; }
    bool IsSpecialVersion() const;
    void CorrectVersion() { Data().appVersion = curVersion; }
    base::DateTime installTime() { return Data().installTime; }
    // A new player's starting energy, coins, gems and training points from the general table (the
    // record's defaults where the table has none), applied and saved at once.
    void ApplyStartingValues();

    bool ShowWhatsNew() { return GetBool("ShowWhatsNew"); }
    void set_ShowWhatsNew(bool value) { SetData("ShowWhatsNew", value); }
    int needResetProgress() const;
    void set_needResetProgress(int value);
    bool needCompensationRole() const;
    void set_needCompensationRole(bool value);
    bool needCorrectCDP() const;

    // The record's JSON, for the cloud save.
    std::string cdpJson();
    // Replaces the record with the one in the text (missing members take their defaults). Refuses,
    // logs and keeps the record when the text is not a game record; clamps the wallet afterwards.
    // Does not save; the next SaveState writes the imported record, also over a stored row that
    // could not be read.
    bool ResumeDataByJson(const std::string& text);

    bool rateusEnabled() { return Data().rateusEnabled; }
    void set_rateusEnabled(bool value);
    bool shouldShowRateUs() { return Data().shouldShowRateUs; }
    void set_shouldShowRateUs(bool value);
    bool IsGod() { return Data().isGod; }
    void set_IsGod(bool value);
    base::DateTime LastActiveTime() { return Data().LastActiveTime; }
    void set_LastActiveTime(base::DateTime value);
    base::DateTime LastSupportUsTime() { return Data().LastSupportUsTime; }
    void set_LastSupportUsTime(base::DateTime value);
    int PermissionRequestFlag() { return Data().permissionRequestFlag; }
    void set_PermissionRequestFlag(int value);
    int timeDuration() { return Data().timeDuration; }
    void set_timeDuration(int value) { Data().timeDuration = value; }
    // The mute keys are the layers' member names.
    void SetLayerMuted(fw::SoundLayer layer, bool muted);
    bool IsLayerMute(fw::SoundLayer layer);

    // --- Key-value stores (setters save) ---
    void SetData(const std::string& key, int value);
    void SetData(const std::string& key, bool value);
    void SetData(const std::string& key, float value);
    void SetData(const std::string& key, const std::string& value);
    void SetData(const std::string& key, const char* value) { SetData(key, std::string(value)); }
    int GetInt(const std::string& key);
    bool GetBool(const std::string& key);
    float GetFloat(const std::string& key);
    std::string GetString(const std::string& key);
    bool HasKey(const std::string& key);
    void RemoveData(const std::string& key);

    // --- Wallet and progress (clamped to 0 ..= 2147483647; no save; coins, gems and the powers
    // raise the studio's currency signal) ---
    int coinNum() { return Data().coinNum; }
    void set_coinNum(int value);
    int diamond() { return Data().diamond; }
    void set_diamond(int value);
    int horsePower() { return Data().horsePower; }
    void set_horsePower(int value);
    int riderPower() { return Data().riderPower; }
    void set_riderPower(int value);
    int xp() { return Data().xp; }
    void set_xp(int value) { Data().xp = Clamp(value); }
    int level() { return Data().level; }
    void set_level(int value) { Data().level = Clamp(value); }
    int energy() { return Data().energy; }
    void set_energy(int value) { Data().energy = Clamp(value); }
    int SatisfactionValue() { return Data().SatisfactionValue; }
    void set_SatisfactionValue(int value) { Data().SatisfactionValue = value; }
    const std::vector<int>& lvUpEffect() { return Data().lvUpEffect; }
    void set_lvUpEffect(std::vector<int> value) { Data().lvUpEffect = std::move(value); }
    void ResetDiamond() { Data().diamond = 20; }
    void SetDefaultDiamond(int value) { Data().diamond = value; }

    // --- Energy bookkeeping ---
    base::DateTime energyRefillTime() { return Data().energyRefillTime; }
    void set_energyRefillTime(base::DateTime value) { Data().energyRefillTime = value; }
    float curEnergyProgress() { return Data().curEnergyPrgress; }
    void set_curEnergyProgress(float value) { Data().curEnergyPrgress = value; }
    base::DateTime energyPackTime() { return Data().energyPackTime; }
    void set_energyPackTime(base::DateTime value) { Data().energyPackTime = value; }
    int curPackIndex() { return GetInt("curPackIndex"); }
    void set_curPackIndex(int value) { SetData("curPackIndex", value); }
    bool haveSendEnergy() { return GetBool("haveSendEnergy"); }
    void set_haveSendEnergy(bool value) { SetData("haveSendEnergy", value); }
    bool haveTurnOnEnergyNotify() { return GetBool("haveTurnOnEnergyNotify"); }
    void set_haveTurnOnEnergyNotify(bool value) { SetData("haveTurnOnEnergyNotify", value); }
    void UpdatePackEnergy() {}

    // --- Clock ---
    // The game's clock: the device's time moved by the debug offset, whose seconds are real time.
    base::DateTime nowTime();
    base::DateTime utcNowTime();
    // The game's clock a span of real time from now, in local time: counted on the instant, so a
    // daylight-saving change before the moment does not move it by an hour. The span is often read
    // from a table or a server: a moment past the calendar's ends is held at them.
    base::DateTime nowTimeAfter(base::TimeSpan span) {
        return base::AddSaturated(utcNowTime(), span).ToLocalTime();
    }
    int timeOffset() { return GetInt(timeOffsetKey); }
    void set_timeOffset(int seconds) { SetData(timeOffsetKey, seconds); }

    // --- Gem prices ---
    // The gems a rush of this many seconds costs. The seconds come from a time span (an extreme
    // table cell can make it longer than an int holds): held to the int's range, not a number as 0.
    int GetDiamonByTime(double seconds);
    // Rounded up, at least 1 for a positive amount; 0 for none.
    int GetDiamonByCoin(int coins) const { return Convert(coins, diamondToCoin); }
    int GetDiamonByEnergy(int energyAmount) const { return Convert(energyAmount, diamondToEnergy); }
    int GetCoinByEnergy(int energyAmount) const { return Convert(energyAmount, coinToEnergy); }

    // --- Missions, story and progress ---
    std::vector<MissionData>& missionDatas() { return Data().missionDatas; }
    void set_missionDatas(std::vector<MissionData> value) { Data().missionDatas = std::move(value); }
    std::optional<MissionData>& lastFinishedMission() { return Data().lastFinishedMission; }
    void set_lastFinishedMission(std::optional<MissionData> value) {
        Data().lastFinishedMission = std::move(value);
    }
    std::vector<std::string>& lasetGenericMissions() { return Data().lasetGenericMissions; }
    std::vector<std::string>& finishedStoryList() { return Data().finishedStoryList; }
    std::vector<std::string>& specialNcMission() { return Data().claimMission; }
    std::vector<std::string>& laundryClothes() { return Data().laundryClothes; }
    base::DateTime dailyMissionTime() { return Data().dailyMissionTime; }
    void set_dailyMissionTime(base::DateTime value) { Data().dailyMissionTime = value; }
    // Creates (and saves) an empty map when the record has none.
    RecordMap<StoryStepData>& curStory();
    std::vector<std::string>& newAvailableItems() { return Data().newAvailableItems; }
    bool isNewAvailableItem(const std::string& itemId);
    void RemoveNewAvailableItem(const std::string& itemId);
    json::Tree& missionEventRecord() { return Data().missionEventRecord; }
    void set_missionEventRecord(json::Tree value);
    int SellTipIndex() { return GetInt("SellTipIndex"); }
    void set_SellTipIndex(int value) { SetData("SellTipIndex", value); }
    int LastCompetitionPlace() { return GetInt("LastCompetitionPlace"); }
    void set_LastCompetitionPlace(int value) { SetData("LastCompetitionPlace", value); }
    int FlowStep() { return Data().flowStep; }
    void set_FlowStep(int value);
    bool FlowCompleted() { return Data().flowStep > 6; }
    bool DDNATutorialFinishList(const std::string& name);
    void AddDDNATutorial(const std::string& name);
    int GetDDNATutorialStepID(const std::string& eventName);
    void AddDDNATutorialStepID(const std::string& eventName);
    bool GetDDNAActivityDoing(const std::string& missionId);
    void AddDDNAActivityDoing(const std::string& missionId);
    void RemoveDDNAActivotyDoing(const std::string& missionId);
    void RemoveDDNAActivotyDoingAll();

    // Removes generic missions whose competition task points beyond the last competition level.
    void CheckErrorMissions(int competitionMaxLevel = 28);
    // Brings the open missions in line with the mission tables (no save; callers save).
    void CorrectMissions();
    // Builds a mission (and its tasks) from the rows of a mission table that carry its id; the
    // missions part of the game registers it. Without it CorrectMissions changes nothing.
    // The rows are those of one mission id, in table order (never empty).
    using MissionBuilder = std::function<MissionData(const GLDRows& rows)>;
    static void SetMissionBuilder(MissionBuilder builder);
    // The mission of that id in a shipped mission table, or none.
    static std::optional<MissionData> FindMissionInTable(const std::string& tableName, const std::string& id);

    // The mission and task whose go button was pressed last (not stored).
    std::optional<MissionData>& curMission() { return m_CurMission; }
    void set_curMission(std::optional<MissionData> value) { m_CurMission = std::move(value); }
    std::optional<TaskData>& curTask() { return m_CurTask; }
    void set_curTask(std::optional<TaskData> value) { m_CurTask = std::move(value); }

    // --- Mini-game levels (no save) ---
    int PooLevel() { return Data().pooLevel; }
    void set_PooLevel(int value) { Data().pooLevel = value; }
    int PooRecordMaxLevel() { return Data().pooRecordMaxLevel; }
    void set_PooRecordMaxLevel(int value) { Data().pooRecordMaxLevel = value; }
    int FoodLevel() { return Data().foodLevel; }
    void set_FoodLevel(int value) { Data().foodLevel = value; }
    int FoodRecordMaxLevel() { return Data().foodRecordMaxLevel; }
    void set_FoodRecordMaxLevel(int value) { Data().foodRecordMaxLevel = value; }
    int FruitLevel() { return Data().fruitLevel; }
    void set_FruitLevel(int value) { Data().fruitLevel = value; }
    int FruitRecordMaxLevel() { return Data().fruitRecordMaxLevel; }
    void set_FruitRecordMaxLevel(int value) { Data().fruitRecordMaxLevel = value; }
    int TrainingLevel() { return Data().trainingLevel; }
    void set_TrainingLevel(int value) { Data().trainingLevel = value; }
    int TrainingRecordMaxLevel() { return Data().trainingRecordMaxLevel; }
    void set_TrainingRecordMaxLevel(int value) { Data().trainingRecordMaxLevel = value; }

    // --- Roles, inventory, offers, wheels and feature flags ---
    std::optional<RoleData>& girl0() { return Data().girl0; }
    void set_girl0(RoleData value) { Data().girl0 = std::move(value), SaveState(); }
    std::optional<RoleData>& horse0() { return Data().horse0; }
    void set_horse0(RoleData value) { Data().horse0 = std::move(value), SaveState(); }
    json::Tree& jumpSkill() { return Data().jumpSkill; }
    json::Tree& speedSkill() { return Data().speedSkill; }
    json::Tree& staminaSkill() { return Data().staminaSkill; }
    RecordMap<std::string>& selectHorseName() { return Data().selectHorseName; }
    RecordMap<GameGoodsEntry>& gameGoods() { return Data()._GameGoods; }
    RecordMap<GameGoodsData>& GameGoodsRecordDic() { return Data().GameGoodsRecordDic; }
    void set_GameGoodsRecordDic(RecordMap<GameGoodsData> value) {
        Data().GameGoodsRecordDic = std::move(value), SaveState();
    }
    // Both plans are created empty (not saved) when the record has none.
    std::vector<json::Tree>& FeedPlanList();
    std::vector<json::Tree>& GirlPicnicList();
    base::DateTime specialOfferTime() { return Data().specialOfferTime; }
    void set_specialOfferTime(base::DateTime value) { Data().specialOfferTime = value; }
    base::DateTime dailyDealTime() { return Data().dailyDealTime; }
    void set_dailyDealTime(base::DateTime value) { Data().dailyDealTime = value; }
    RecordMap<base::DateTime>& rvOfferTime() { return Data().rvOfferTime; }
    RecordMap<base::DateTime>& suitPackTimes() { return Data().suitPackTimes; }
    RecordMap<base::DateTime>& suitPackTimesNotifications() { return Data().suitPackTimesNotifications; }
    bool IsSpecialOfferPackPurches(const std::string& tag);
    void AddPurchesedSpecialOfferPack(const std::string& tag);
    bool OpenHorseHairCategory() { return Data().isOpenHorseHairCategory; }
    void set_OpenHorseHairCategory(bool value) { Data().isOpenHorseHairCategory = value, SaveState(); }
    base::DateTime NextDailySpinTime() { return Data().nextDailySpinTime; }
    void set_NextDailySpinTime(base::DateTime value) { Data().nextDailySpinTime = value; }
    RecordMap<json::Tree>& DailySpinDataDic() { return Data().dailySpinDataDic; }
    void set_DailySpinDataDic(RecordMap<json::Tree> value) {
        Data().dailySpinDataDic = std::move(value), SaveState();
    }
    RecordMap<json::Tree>& GraySpinDataDic() { return Data().graydailySpinDataDic; }
    void set_GraySpinDataDic(RecordMap<json::Tree> value) {
        Data().graydailySpinDataDic = std::move(value), SaveState();
    }
    RecordMap<json::Tree>& PremiumSpinDataDic() { return Data().premiumSpinDataDic; }
    void set_PremiumSpinDataDic(RecordMap<json::Tree> value) {
        Data().premiumSpinDataDic = std::move(value), SaveState();
    }
    RecordMap<json::Tree>& PremiumDoubleSpinData() { return Data().premiumDoubleSpinData; }
    void set_PremiumDoubleSpinData(RecordMap<json::Tree> value) {
        Data().premiumDoubleSpinData = std::move(value), SaveState();
    }
    RecordMap<json::Tree>& PremiumGoldWedgeSpinData() { return Data().premiumGoldWedgeSpinData; }
    void set_PremiumGoldWedgeSpinData(RecordMap<json::Tree> value) {
        Data().premiumGoldWedgeSpinData = std::move(value), SaveState();
    }
    bool IsCanpremiumSPin() { return Data().isCanPremiumSPin; }
    void set_IsCanpremiumSPin(bool value) { Data().isCanPremiumSPin = value, SaveState(); }
    bool IsAutoOpenPremiumSPin() { return Data().isAutoOpenPremiumSPin; }
    void set_IsAutoOpenPremiumSPin(bool value) { Data().isAutoOpenPremiumSPin = value, SaveState(); }
    bool IsPurchesPremiumSPinWheel() { return Data().isPurchesPremiumSPinWheel; }
    void set_IsPurchesPremiumSPinWheel(bool value) { Data().isPurchesPremiumSPinWheel = value, SaveState(); }
    bool IsCanShowSpinWheel() { return Data().isCanShowSpinWheel; }
    void set_IsCanShowSpinWheel(bool value) { Data().isCanShowSpinWheel = value, SaveState(); }
    bool IsFirstOPenSpinWheel() { return Data().isFirstOPenSpinWheel; }
    void set_IsFirstOPenSpinWheel(bool value) { Data().isFirstOPenSpinWheel = value, SaveState(); }
    bool IsFirstSpin() { return Data().isFirstSpin; }
    void set_IsFirstSpin(bool value) { Data().isFirstSpin = value, SaveState(); }
    int SpinPremiumCount() { return Data().spinPremiumCount; }
    void set_SpinPremiumCount(int value) { Data().spinPremiumCount = value, SaveState(); }
    int SpinWheelState() { return GetInt("SpinWheelState"); }
    void set_SpinWheelState(int value) { SetData("SpinWheelState", value); }
    RecordMap<fw::Pair<int, int>>& AwardDataDic() { return Data().awardDataDic; }
    void set_AwardDataDic(RecordMap<fw::Pair<int, int>> value) {
        Data().awardDataDic = std::move(value), SaveState();
    }
    RecordMap<std::string>& inviteReceiveUsers() { return Data().inviteReceiveUsers; }
    RecordMap<std::string>& inviteSentUsers() { return Data().inviteSentUsers; }
    std::vector<int>& tipBuildings() { return Data().tipBuildings; }
    int truckTimes() { return Data().truckTimes; }
    void set_truckTimes(int value) { Data().truckTimes = value, SaveState(); }
    int truckCostTimes() { return Data().truckCostTimes; }
    void set_truckCostTimes(int value) { Data().truckCostTimes = value, SaveState(); }
    bool EndCleanHorseFirst() { return Data().EndCleanHorseFirst; }
    void set_EndCleanHorseFirst(bool value) { Data().EndCleanHorseFirst = value; }
    bool FreeRideNeedBoyUnit() { return Data().FreeRideNeedBoyUnit; }
    void set_FreeRideNeedBoyUnit(bool value) { Data().FreeRideNeedBoyUnit = value, SaveState(); }
    bool DressageMiniGameFtue() { return Data().DressageMiniGameFTUE; }
    void set_DressageMiniGameFtue(bool value) { Data().DressageMiniGameFTUE = value, SaveState(); }

    // The held record (for the other record operations and tests); replaced by an import.
    GameRecordData& Record() { return Data(); }

private:
    static int Clamp(int value) { return value < 0 ? 0 : value; }
    // Raises the studio's currency signal (MirraSignals::updateCurrencySignal), which the currency
    // bars refresh on: after every write of coins, gems, horse power or rider power, also without a
    // change.
    void CurrencyChanged();
    static int Convert(int amount, float ratio);
    // Brings an imported record into the ranges the setters keep.
    void ClampRecord(GameRecordData& record);

    std::string m_RecordedVersion = "0.0.0";
    std::optional<MissionData> m_CurMission;
    std::optional<TaskData> m_CurTask;
    const std::vector<std::string> m_SpecialVersions = {"1.2.6", "1.2.7", "1.2.8"};
};

} // namespace game
