/*
 * Declares the record as plain data: the member initialisers describe a new player's game, and the
 * field list at the end ties the same members to JSON. Nothing here checks ranges or keeps fields
 * consistent with one another; the rules noted on the members below are kept by the methods of
 * GameRecordStateModel. A field is defined in two places, its declaration and the list, and both
 * have to change together.
 */
#pragma once
// GameRecordData: the player's main saved state (state "GameRecordState"): version, wallet, level
// and experience, energy, rider and horse, skills, missions and story progress, first-time flags,
// offer and spin-wheel state, and four free key-value stores every feature uses for its own flags
// and counters. Saved whole, as JSON with one member per field in declaration order, by
// GameRecordStateModel, which owns the one record of the process.
//
// Records of other parts of the game that the record stores whole (skills, feeding plans, wheel
// slots, the event record) are kept as their JSON objects here, so that their owners read and
// write them with their own types without this record losing a member; the missions are typed.

#include "framework/core/collections/Pair.h"
#include "framework/data/IStateData.h"
#include "game/core/GameGoodsData.h"
#include "game/core/PairJson.h"
#include "game/core/MissionData.h"
#include "game/ui/RoleData.h"
#include "game/ui/StoryStepData.h"
#include "runtime/base/DateTime.h"
#include "runtime/base/OrderedMap.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonMapper.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

// Every keyed store of the record is indexed by string. Its get() gives a pointer that is null for
// a missing key, which the tutorial-step code relies on.
template <class V> using RecordMap = base::OrderedMap<std::string, V>;

struct GameRecordData : fw::IStateData {
    std::string appVersion = "0.0.0";
    bool isGod = false;
    bool shouldShowRateUs = false;
    bool rateusEnabled = true;
    // Now() is evaluated whenever a record is constructed, and by each field separately, so the
    // times of a new record can differ slightly and none of them stands for "never".
    base::DateTime installTime = base::DateTime::Now();
    base::DateTime LastActiveTime = base::DateTime::Now();
    base::DateTime LastSupportUsTime = base::DateTime::Now();
    int timeDuration = 0;
    RecordMap<std::string> stringKeyValueDic;
    RecordMap<int> intKeyValueDic;
    RecordMap<float> floatKeyValueDic;
    RecordMap<bool> boolKeyValueDic;
    int flowStep = 0;
    // Starts as a present but empty map. The optional can still lose its value, and
    // GameRecordStateModel::curStory() then puts an empty map back and saves, so read it through
    // that method.
    std::optional<RecordMap<StoryStepData>> curStory = RecordMap<StoryStepData>{};
    std::vector<std::string> claimMission;
    RecordMap<std::string> selectHorseName;
    int coinNum = 200;
    int diamond = 50;
    int horsePower = 0;
    int riderPower = 0;
    int SatisfactionValue = 0;
    int xp = 0;
    int level = 1;
    std::vector<int> lvUpEffect;
    int energy = 30;
    base::DateTime energyRefillTime = base::DateTime::Now();
    float curEnergyPrgress = 0.0f;
    base::DateTime energyPackTime = base::DateTime::Now();
    // Unlike curStory, both roles start absent, so code that reads them has to test for a value
    // first.
    std::optional<RoleData> girl0;
    std::optional<RoleData> horse0;
    // The three skills start as default trees with no members set here, in contrast to
    // missionEventRecord, so a reader cannot count on finding a member in a new record.
    json::Tree jumpSkill;          // SkillState
    json::Tree speedSkill;         // SkillState
    json::Tree staminaSkill;       // SkillState
    std::vector<int> tipBuildings; // BuildingType values
    base::DateTime dailyMissionTime = base::DateTime::Now();
    int pooLevel = 0;
    int pooRecordMaxLevel = 0;
    int foodLevel = 0;
    int foodRecordMaxLevel = 0;
    int fruitLevel = 0;
    int fruitRecordMaxLevel = 0;
    int trainingLevel = 0;
    int trainingRecordMaxLevel = 0;
    // Positions are not stable: CorrectMissions removes a mission whose tasks changed and appends
    // its replacement at the end, so hold on to ids, not indexes.
    std::vector<MissionData> missionDatas;
    // A separate copy, which CorrectMissions and CheckErrorMissions leave alone when they change
    // missionDatas.
    std::optional<MissionData> lastFinishedMission;
    std::vector<std::string> lasetGenericMissions;
    std::vector<std::string> finishedStoryList;
    std::vector<std::string> laundryClothes;
    std::vector<std::string> newAvailableItems;
    int permissionRequestFlag = 0;
    RecordMap<GameGoodsEntry> _GameGoods;
    std::vector<std::string> ddnaTutorialName;
    // The number of steps counted per event; a missing key means none. After two calls of
    // AddDDNATutorialStepID for one new event the value is 2, and GetDDNATutorialStepID gives 3.
    RecordMap<int> ddnaTutorialStep;
    int truckTimes = 1;
    int truckCostTimes = 1;
    // Treated as a set by its methods: adding an id already present or removing a missing one is
    // logged and changes nothing.
    std::vector<std::string> ddnaActivotyDoing;
    base::DateTime specialOfferTime = base::DateTime::Now();
    base::DateTime dailyDealTime = base::DateTime::Now();
    RecordMap<base::DateTime> rvOfferTime;
    RecordMap<base::DateTime> suitPackTimes;
    RecordMap<base::DateTime> suitPackTimesNotifications;
    std::vector<std::string> purchesSpecialOfferPack;
    RecordMap<std::string> inviteReceiveUsers;
    RecordMap<std::string> inviteSentUsers;
    RecordMap<GameGoodsData> GameGoodsRecordDic;
    // Both lists start present and empty. Their accessors in GameRecordStateModel put an empty
    // list back when the optional has no value, without saving.
    std::optional<std::vector<json::Tree>> FeedPlanList = std::vector<json::Tree>{};   // FeedHorseFoodsData
    std::optional<std::vector<json::Tree>> GirlPicnicList = std::vector<json::Tree>{}; // FeedHorseFoodsData
    bool EndCleanHorseFirst = false;
    bool FreeRideNeedBoyUnit = false;
    bool isOpenHorseHairCategory = false;
    RecordMap<json::Tree> dailySpinDataDic; // SpinWheelItem
    RecordMap<json::Tree> graydailySpinDataDic;
    base::DateTime nextDailySpinTime = base::DateTime::Now();
    RecordMap<json::Tree> premiumSpinDataDic;
    RecordMap<json::Tree> premiumDoubleSpinData;
    RecordMap<json::Tree> premiumGoldWedgeSpinData;
    bool isCanPremiumSPin = false;
    bool isAutoOpenPremiumSPin = false;
    bool isPurchesPremiumSPinWheel = false;
    bool isCanShowSpinWheel = false;
    bool isFirstOPenSpinWheel = true;
    bool isFirstSpin = true;
    RecordMap<fw::Pair<int, int>> awardDataDic;
    int spinPremiumCount = 0;
    bool DressageMiniGameFTUE = true;
    // Starts with an empty "startedMissions" object, so that this member exists before any mission
    // event is recorded.
    json::Tree missionEventRecord =
        json::Tree{{"startedMissions", json::Tree::object()}}; // MissionEventRecord

    std::string GetStateName() const override { return "GameRecordState"; }
    // The id shown is the app version, so a new record logs as "GameRecordState: id=0.0.0".
    std::string ToLogString() const override { return "GameRecordState: id=" + appVersion; }
    std::string ToString() const { return ToLogString(); }
    GameRecordData Clone() const { return *this; }

    // The names must match the members exactly, odd spellings included, and follow the declaration
    // order. A member declared above but left out here is not handed to the JSON code.
    HF_JSON_FIELDS(GameRecordData, appVersion, isGod, shouldShowRateUs, rateusEnabled, installTime,
                   LastActiveTime, LastSupportUsTime, timeDuration, stringKeyValueDic, intKeyValueDic,
                   floatKeyValueDic, boolKeyValueDic, flowStep, curStory, claimMission, selectHorseName,
                   coinNum, diamond, horsePower, riderPower, SatisfactionValue, xp, level, lvUpEffect, energy,
                   energyRefillTime, curEnergyPrgress, energyPackTime, girl0, horse0, jumpSkill, speedSkill,
                   staminaSkill, tipBuildings, dailyMissionTime, pooLevel, pooRecordMaxLevel, foodLevel,
                   foodRecordMaxLevel, fruitLevel, fruitRecordMaxLevel, trainingLevel, trainingRecordMaxLevel,
                   missionDatas, lastFinishedMission, lasetGenericMissions, finishedStoryList, laundryClothes,
                   newAvailableItems, permissionRequestFlag, _GameGoods, ddnaTutorialName, ddnaTutorialStep,
                   truckTimes, truckCostTimes, ddnaActivotyDoing, specialOfferTime, dailyDealTime,
                   rvOfferTime, suitPackTimes, suitPackTimesNotifications, purchesSpecialOfferPack,
                   inviteReceiveUsers, inviteSentUsers, GameGoodsRecordDic, FeedPlanList, GirlPicnicList,
                   EndCleanHorseFirst, FreeRideNeedBoyUnit, isOpenHorseHairCategory, dailySpinDataDic,
                   graydailySpinDataDic, nextDailySpinTime, premiumSpinDataDic, premiumDoubleSpinData,
                   premiumGoldWedgeSpinData, isCanPremiumSPin, isAutoOpenPremiumSPin,
                   isPurchesPremiumSPinWheel, isCanShowSpinWheel, isFirstOPenSpinWheel, isFirstSpin,
                   awardDataDic, spinPremiumCount, DressageMiniGameFTUE, missionEventRecord)
};

} // namespace game
