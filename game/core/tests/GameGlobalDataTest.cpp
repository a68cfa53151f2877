// The global game data: what a new install gets in its record, default clothes, skill points, the
// interstitial and rate-us rules, the pending-popup queue, text placeholders and the purchase hooks.
#include "framework/kernel/boot/BuildSettings.h"
#include "game/core/GameGlobalData.h"
#include "framework/data/IAPConfigModel.h"
#include "framework/data/SyncConfigsSignal.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "framework/services/NullServices.h"
#include "game/competition/LevelInfoManager.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameDressStateModel.h"
#include "game/store/core/MirraStoreControl.h"
#include "game/core/UpdateRvStatusSignal.h"
#include "game/ui/DialogTextControl.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/inject/Context.h"
#include "studio/core/data/MirraSignals.h"
#include "studio/core/localization/MirraLocalization.h"
#include "studio/core/modules/MirraRoot.h"

#include <gtest/gtest.h>

namespace globaldatatest {

using game::GameGlobalData;
using game::GameRecordStateModel;
using game::RoleSkillType;
using game::RoleType;
using studio::MirraSceneID;
using Strings = std::vector<std::string>;

// Compared as a whole list, so the order counts as much as the names.
const Strings kRiderBasic = {"girl_skin_001",    "girl_body_001",      "girl_head_001",
                             "girl_eyeball_001", "girl_eyebrow_001",   "girl_eyelash_001",
                             "girl_tongue_001",  "girl_tooth_001",     "girl_hair_001_001",
                             "girl_default_top", "girl_default_pants", "girl_default_shoes"};
// Hair and tail stand fourth and sixth here. The default clothes test expects them to move to the
// end, so this order is part of what it checks.
const Strings kHorseBasic = {"horse_body_005",       "horse_eyeball_001",   "horse_gender_female",
                             "horse_hair_001_005",   "horse_tooth_001",     "horse_tail_001_005",
                             "horse_bridle_001_001", "horse_saddle_001_001"};

// Changes a single answer and inherits the rest from the inactive service, so a test can switch
// the service's refusal on and off.
class FakeRateUs : public fw::NullRateUsService {
public:
    bool NeverShow() override { return neverShow; }
    bool neverShow = false;
};

class GameGlobalDataTest : public fw::testdata::GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        game::GameAssetsControl::ResetForTests();
        // Every write of the record's row is counted in the file itself.
        fw::testdata::CountRowWrites(dbFile, "GameRecordState");
        // Neither the record model nor the global data is bound here: Start binds the model anew
        // each time, and the fixture itself holds the global data.
        contextRoot = engine::GameObject::Create("ContextRoot");
        context = std::make_unique<inject::Context>(contextRoot);
        auto& binder = context->injectionBinder();
        binder.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        binder.Bind<fw::SyncStatesSignal>().ToSingleton();
        binder.Bind<fw::SyncConfigsSignal>().ToSingleton();
        binder.Bind<game::UpdateRvStatusSignal>().ToSingleton();
        studio::MirraRoot::set_Context(context.get());
    }
    void TearDown() override {
        // The global data and the record go first, while the context they were created in still
        // exists. The root then forgets the context before it is destroyed.
        global.reset();
        record.reset();
        studio::MirraRoot::set_Context(nullptr);
        context.reset();
        game::GameAssetsControl::ResetForTests();
        GameDbTest::TearDown();
    }
    // A start: a fresh record model read from the file, then the global data.
    GameGlobalData& Start() {
        // The old global data is dropped before its record is replaced, so nothing of the earlier
        // start is carried over in memory.
        global.reset();
        auto& binder = context->injectionBinder();
        // Removes the cached singleton of the earlier start. Without this, GetInstance would
        // return the same model and a test could not tell stored values from remembered ones.
        binder.Unbind<GameRecordStateModel>();
        binder.Bind<GameRecordStateModel>().ToSingleton();
        record = binder.GetInstance<GameRecordStateModel>();
        // Taken after the model is loaded and before the global data is created, so the difference
        // to Saves() is what creating the global data has written.
        savesBefore = Saves();
        global = studio::MirraGlobalData::Create<GameGlobalData>();
        return *global;
    }
    // A running total for the file, so tests compare it with an earlier value and not with a fixed
    // number.
    int Saves() { return fw::testdata::RowWrites(dbFile); }
    std::string Stored() {
        return fw::testdata::QueryText(dbFile,
                                       "SELECT state_data FROM state WHERE state_id = 'GameRecordState'");
    }

    engine::GameObject* contextRoot = nullptr;
    std::unique_ptr<inject::Context> context;
    std::shared_ptr<GameRecordStateModel> record;
    std::shared_ptr<GameGlobalData> global;
    int savesBefore = 0;
};

TEST_F(GameGlobalDataTest, ANewInstallGetsItsRiderHorseAndSkillsWhichTheNextStartReadsBack) {
    Start();
    ASSERT_TRUE(record->girl0().has_value());
    const game::RoleData& rider = *record->girl0();
    EXPECT_EQ(rider.name, "Riley");
    EXPECT_EQ(rider.roleType, RoleType::Girl_0);
    // Rider and horse carry the same uniId, which is also the horse's first name.
    EXPECT_EQ(rider.uniId, "Buttercup");
    EXPECT_EQ(rider.basicTemplate, "girl_player");
    EXPECT_EQ(rider.curCloths, kRiderBasic);
    ASSERT_TRUE(record->horse0().has_value());
    const game::RoleData& horse = *record->horse0();
    EXPECT_EQ(horse.name, "Buttercup");
    EXPECT_EQ(horse.uniId, "Buttercup");
    EXPECT_TRUE(horse.male);
    EXPECT_EQ(horse.roleType, RoleType::Horse_0);
    EXPECT_EQ(horse.basicTemplate, "horse_player");
    EXPECT_EQ(horse.curCloths, kHorseBasic);
    // Three separate saves would raise the difference to 3, so this also fails if each part is
    // saved by itself.
    EXPECT_EQ(Saves() - savesBefore, 1) << "the rider, the horse and the skills are written in one save";
    const std::string stored = Stored();
    // The search text is put together per skill, such as "jumpSkill" followed by level 0, curXp 0
    // and maxLv 15. It has to match the stored JSON to the character, including the order of the
    // keys.
    for (const char* skill : {"jumpSkill", "speedSkill", "staminaSkill"}) {
        EXPECT_NE(stored.find(std::string("\"") + skill + R"(":{"level":0,"curXp":0,"maxLv":15})"),
                  std::string::npos)
            << skill;
    }
    EXPECT_NE(stored.find(R"("name":"Riley")"), std::string::npos);

    // The player renames the horse; the next start reads the stored roles and creates nothing.
    record->horse0()->name = "Comet";
    // Changing the name touches only the model in memory; without this save the next start would
    // read Buttercup again.
    record->SaveState();
    Start();
    // Start has just set savesBefore again, after the save above, so equal numbers mean that the
    // second start wrote nothing.
    EXPECT_EQ(Saves(), savesBefore);
    EXPECT_EQ(record->horse0()->name, "Comet");
    EXPECT_EQ(record->girl0()->name, "Riley");
    EXPECT_EQ(global->getRoleNameByType(RoleType::Horse_0), "Comet");
    // Michael is not one of the two stored roles, so his name does not come from the record.
    EXPECT_EQ(global->getRoleNameByType(RoleType::Michael), "Michael");
}

TEST_F(GameGlobalDataTest, WithoutAGameDatabaseThereIsNoRecordToComplete) {
    context->injectionBinder().Unbind<fw::IGameDB>();
    // Created directly and not with Start, which would bind a record model and ask for it.
    auto data = studio::MirraGlobalData::Create<GameGlobalData>();
    EXPECT_EQ(data->recordStateModel, nullptr);
    EXPECT_EQ(data->getSkillPoint(RoleSkillType::Jump), 0);
    // A placeholder without a value becomes empty text: "[Girl name]!" turns into "!" and the
    // brackets do not stay in the text.
    EXPECT_EQ(data->getTextWithReplaceWords("[Girl name]!"), "!");
    ExpectLogContains("GameGlobalData->InitData: no game record");
}

TEST_F(GameGlobalDataTest, DefaultClothesMoveTheHorsesHairAndTailToTheEnd) {
    Start();
    // Both lists are emptied so that the call below has something to fill for each role.
    record->girl0()->defaultCloths.clear();
    record->horse0()->defaultCloths.clear();
    const int saves = Saves();
    global->InitDefaultRoleClothData();
    // Two roles are filled but one write is counted, so the save comes after both.
    EXPECT_EQ(Saves(), saves + 1);
    EXPECT_EQ(record->girl0()->defaultCloths, kRiderBasic);
    // The order of the basic list with hair and tail taken out and added again at the end, hair
    // before tail. The rider's list above keeps its order.
    const Strings horse = {"horse_body_005",     "horse_eyeball_001",    "horse_gender_female",
                           "horse_tooth_001",    "horse_bridle_001_001", "horse_saddle_001_001",
                           "horse_hair_001_005", "horse_tail_001_005"};
    EXPECT_EQ(record->horse0()->defaultCloths, horse);
    EXPECT_NE(Stored().find(R"("defaultCloths":["horse_body_005")"), std::string::npos);

    global->InitDefaultRoleClothData();
    EXPECT_EQ(Saves(), saves + 1) << "nothing left to give: no save";
    EXPECT_EQ(global->GetDefaultRoleClothData(RoleType::Horse_0), horse);
    // A type without a stored role gives no value, which differs from an empty list.
    EXPECT_FALSE(global->GetDefaultRoleClothData(RoleType::Michael).has_value());

    EXPECT_TRUE(global->IsOldHorseHairOrTail("horse_tail_006"));
    // The old form has one number; the new one gets 001 in front of it, so horse_tail_006 becomes
    // horse_tail_001_006. A name already in the new form comes back unchanged, so converting twice
    // does no harm.
    EXPECT_EQ(global->GetNewHorseHairOrTailName("horse_tail_006"), "horse_tail_001_006");
    EXPECT_EQ(global->GetNewHorseHairOrTailName("horse_hair_007"), "horse_hair_001_007");
    EXPECT_FALSE(global->IsOldHorseHairOrTail("horse_hair_001_007"));
    EXPECT_EQ(global->GetNewHorseHairOrTailName("horse_hair_001_007"), "horse_hair_001_007");
}

TEST_F(GameGlobalDataTest, StylePointsComeFromTheWornClothesOfTheCatalogue) {
    // The twelfth column is the style value: 3 for the saddle, 4 for the bridle and 2 for the top.
    game::GameAssetsControl::InitClothDatas(
        "", "type,roles,id,model,materials,order,lock,show,coin,diamond,level,style\n"
            "Saddle,horse,saddle_3,m,a,1,Non,1,0,0,1,3,,0,0,\n"
            "Bridle,horse,bridle_4,m,a,1,Non,1,0,0,1,4,,0,0,\n"
            "Tops,girl,top_2,m,a,1,Non,1,0,0,1,2,,0,0,\n");
    Start();
    EXPECT_EQ(global->getSkillPoint(RoleSkillType::Style), 0) << "before the points are computed";
    // An id that the catalogue does not know adds nothing to the sum and does not stop it.
    record->horse0()->curCloths = {"saddle_3", "bridle_4", "no_such_item"};
    record->girl0()->curCloths = {"top_2"};
    global->UpdateRoleSkillPoints(RoleType::Horse_0);
    // Style needs the points of both roles, so it stays 0 although the horse's 3 + 4 are already
    // known.
    EXPECT_EQ(global->getSkillPoint(RoleSkillType::Style), 0) << "the rider has no points yet";
    global->UpdateRoleSkillPoints(RoleType::Girl_0);
    global->UpdateRoleSkillPoints(RoleType::Michael);
    // 3 + 4 from the horse and 2 from the rider make 9; the call for Michael in between changes
    // nothing.
    EXPECT_EQ(global->getSkillPoint(RoleSkillType::Style), 9);
    EXPECT_EQ(global->getSkillPoint(RoleSkillType::Coin), 0);
    EXPECT_EQ(global->getSkillPointForReward(RoleType::Girl_0, RoleSkillType::Xp), 0);

    // The jump skill is read from the level in the record at each call and needs no
    // UpdateRoleSkillPoints, unlike style.
    record->jumpSkill() = json::Tree{{"level", 4}, {"curXp", 10}, {"maxLv", 15}};
    EXPECT_EQ(global->getSkillPoint(RoleSkillType::Jump), 4);
    EXPECT_EQ(global->getSkillPointForReward(RoleType::Horse_0, RoleSkillType::Jump), 0)
        << "no jump bar on screen";
}

TEST_F(GameGlobalDataTest, TheInterstitialRuleAsTheSceneSwitchAsksIt) {
    Start();
    // Asked through the studio interface instead of the game class, so the virtual calls are
    // tested as well.
    studio::IMirraSceneGlobalData& asked = *global;
    struct Case {
        MirraSceneID previous;
        MirraSceneID next;
        bool beforePlay;
        bool afterPlay;
    };
    // Only the way from the map to the dress scene depends on whether a scene was played. The
    // competition and the cover page are refused in both directions, and so is coming from GOD.
    const std::vector<Case> cases = {
        {MirraSceneID::Map, MirraSceneID::Dress, false, true},
        {MirraSceneID::Map, MirraSceneID::Dressage_Competition, false, false},
        {MirraSceneID::Map, MirraSceneID::CoverPage, false, false},
        {MirraSceneID::CoverPage, MirraSceneID::Map, false, false},
        {MirraSceneID::Dressage_Competition, MirraSceneID::Map, false, false},
        {MirraSceneID::GOD, MirraSceneID::Map, false, false},
    };
    for (bool played : {false, true}) {
        global->showInterstitial = played;
        for (const Case& c : cases) {
            EXPECT_EQ(asked.CanShowInterstitialBetweenScene(c.previous, c.next),
                      played ? c.afterPlay : c.beforePlay)
                << studio::SceneName(c.previous) << " -> " << studio::SceneName(c.next) << " played "
                << played;
        }
    }
    // Two changes are needed: the second one moves the map from the current scene to the one
    // before it.
    asked.set_CurSceneID(MirraSceneID::Map);
    asked.set_CurSceneID(MirraSceneID::Dress);
    EXPECT_EQ(global->FrontSceneID(), MirraSceneID::Map);
    EXPECT_FALSE(global->IAPButtonShowMainStore(static_cast<int>(studio::MirraStoreID::GemsPack1)));
}

TEST_F(GameGlobalDataTest, AQueuedPopupIsReplacedOnlyWhenAskedTo) {
    Start();
    game::ComPopupData first;
    first.id = "levelUp";
    first.popupName = "LevelUpPopup";
    // The copy keeps the id and changes only the popup's name. The queue is keyed by id, so both
    // compete for one place.
    game::ComPopupData second = first;
    second.popupName = "LevelUpPopupNew";
    global->AddPopupToDic(&first, false);
    // Without the replace flag the first entry stays; a null popup is ignored even with the flag
    // set.
    global->AddPopupToDic(&second, false);
    global->AddPopupToDic(nullptr, true);
    ASSERT_EQ(global->prepareShowPopups.size(), 1u);
    EXPECT_EQ(global->prepareShowPopups.get("levelUp")->popupName, "LevelUpPopup");
    global->AddPopupToDic(&second, true);
    EXPECT_EQ(global->prepareShowPopups.get("levelUp")->popupName, "LevelUpPopupNew");
    global->RemovePopupFromDic("levelUp");
    // Removing an id that is no longer queued is allowed and does nothing.
    global->RemovePopupFromDic("levelUp");
    EXPECT_TRUE(global->prepareShowPopups.empty());
}

TEST_F(GameGlobalDataTest, PlaceholdersAreReplacedEverywhereWithTheRankClamped) {
    // Rank texts exist for 1 and 4 only, so any other place has to be led to one of these two
    // keys.
    studio::MirraLocalization::Set("English", {{"txt_rank_1", "{0}st"},
                                               {"txt_rank_4", "place {0}"},
                                               {"txt_gender_his", "his"},
                                               {"txt_gender_He", "He"},
                                               {"txt_competion_name_05", "Spring Cup"},
                                               {"txt_goods_snowpeas", "snow peas"}});
    Start();
    record->horse0()->name = "Comet";
    global->curBuildingName = "Stable";
    struct Case {
        int place;
        const char* expected;
    };
    // Places 0 and -3 are raised to 1 and give "1st!". Place 7 uses the text of rank 4 but keeps
    // its own number, which gives "place 7!".
    for (const Case& c : {Case{0, "1st!"}, Case{-3, "1st!"}, Case{7, "place 7!"}}) {
        record->set_LastCompetitionPlace(c.place);
        EXPECT_EQ(global->getTextWithReplaceWords("[Competition place]!"), c.expected) << c.place;
    }
    // The horse's name appears twice, so replacing only the first match would fail. A new
    // install's horse is male, which leads to the texts He and his.
    EXPECT_EQ(global->getTextWithReplaceWords(
                  "[Girl name] brushes [Horse name] in the [name of building]; [Horse gender It] shakes "
                  "[Horse gender its] mane. [Horse name]!"),
              "Riley brushes Comet in the Stable; He shakes his mane. Comet!");

    auto* levels = engine::GameObject::Create("Levels")->AddComponent<game::LevelInfoManager>();
    // Three header lines stand before the data row. The row begins with 5, the level that the task
    // below asks for.
    levels->LoadLevelDatas(game::CsvParser2::Parse("h\nh\nh\n5,Cup,Spring,,,,,3,1\n"));
    context->injectionBinder().Bind<game::LevelInfoManager>().ToValue(levels);
    game::TaskData task;
    task.competitionLevel = 5;
    // The prop type is turned into the key txt_goods_snowpeas, in lower case and without the
    // space, and both plant placeholders show its text.
    task.propType = "Snow Peas";
    EXPECT_EQ(global->getTextWithReplaceWords(
                  task, "Win the [Competition name], plant [Plant name] ([Plant type])"),
              "Win the Spring Cup, plant snow peas (snow peas)");
}

TEST_F(GameGlobalDataTest, TimeTextsBelowAndFromTwoDays) {
    using base::TimeSpan;
    struct Case {
        TimeSpan span;
        const char* expected;
    };
    // Below 48 hours the hours run on past 24 and are not padded, as in 47:05:09. From 48 hours
    // on, days and remaining hours are shown: 77 hours are 3 days and 5 hours, and a remainder of
    // 0 is shown as 1h. A negative span counts as zero.
    const std::vector<Case> cases = {
        {TimeSpan(0, 0, 0), "0:00:00"},  {TimeSpan(47, 5, 9), "47:05:09"}, {TimeSpan(47, 59, 59), "47:59:59"},
        {TimeSpan(48, 0, 0), "2d 1h"},   {TimeSpan(72, 0, 0), "3d 1h"},    {TimeSpan(77, 0, 0), "3d 5h"},
        {TimeSpan(0, 0, -5), "0:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameGlobalData::GetTimeStr(c.span), c.expected) << c.span.TotalSeconds();
    }
}

TEST_F(GameGlobalDataTest, RateUsOpensOncePerProcessWhenTheServiceAndTheRecordAllowIt) {
    Start();
    EXPECT_FALSE(global->ShowRateusPopup()) << "no rate-us service";
    auto rateUs = std::make_shared<FakeRateUs>();
    context->injectionBinder().Bind<fw::IRateUsService>().ToValue(rateUs);
    // Service and record refuse in turn, each while the other would allow it, so each condition is
    // tested alone.
    rateUs->neverShow = true;
    EXPECT_FALSE(global->ShowRateusPopup());
    rateUs->neverShow = false;
    record->set_rateusEnabled(false);
    EXPECT_FALSE(global->ShowRateusPopup());
    record->set_rateusEnabled(true);
    // The refused calls before this did not use up the one showing; only a true answer does.
    EXPECT_TRUE(global->ShowRateusPopup());
    EXPECT_FALSE(global->ShowRateusPopup()) << "shown already";

    // The earlier binding is removed before another service takes its place, and Start then
    // creates new global data.
    context->injectionBinder().Unbind<fw::IRateUsService>();
    context->injectionBinder().Bind<fw::IRateUsService>().ToValue(std::make_shared<fw::NullRateUsService>());
    Start();
    EXPECT_FALSE(global->ShowRateusPopup()) << "the inactive service never shows";
}

TEST_F(GameGlobalDataTest, RewardedVideoUnlocksCountersAndFlags) {
    Start();
    int refreshed = 0;
    context->injectionBinder().GetInstance<game::UpdateRvStatusSignal>()->AddListener(
        [&refreshed] { ++refreshed; });
    EXPECT_FALSE(global->IsRvTempUnlocked("top_1"));
    global->AddRvTempUnlocked("top_1");
    // Added twice on purpose: the item is unlocked all the same, and one ClearRvRelease is enough
    // to lock it again.
    global->AddRvTempUnlocked("top_1");
    global->AddRvTempUnlocked("hat_2");
    global->RemoveRvTempUnlocked("hat_2");
    EXPECT_TRUE(global->IsRvTempUnlocked("top_1"));
    EXPECT_FALSE(global->IsRvTempUnlocked("hat_2"));
    global->ClearRvRelease();
    EXPECT_FALSE(global->IsRvTempUnlocked("top_1"));
    // The total covers the adds, the removal and the clearing together, so rewarded-video buttons
    // are told to refresh once for the whole sequence.
    EXPECT_EQ(refreshed, 1);

    global->SetEnterSceneCounts(MirraSceneID::Map);
    global->SetEnterSceneCounts(MirraSceneID::Map);
    EXPECT_EQ(global->GetEnterSceneCounts(MirraSceneID::Map), 2);
    // The counter is already in the database without a separate save by the test.
    EXPECT_NE(Stored().find(R"("enterMap":2)"), std::string::npos);

    // Automated play is a development build's (see the store's shortage tests for a release build).
    fw::BuildSettings::set_DevelopmentBuild(true);
    global->SetAutoWorkEnable(true);
    EXPECT_TRUE(game::DialogTextControl::enableAutoWork());
    global->SetAutoWorkEnable(false);
    EXPECT_FALSE(game::DialogTextControl::enableAutoWork());
    // The build setting belongs to the process and not to this fixture, so it has to be put back
    // or later tests would run as a development build.
    fw::BuildSettings::Reset();

    EXPECT_EQ(global->GetSceneBG(MirraSceneID::CoverPage), studio::MirraAudioID::Bgm_Map);
    EXPECT_EQ(global->GetSceneBG(MirraSceneID::FreeRide), studio::MirraAudioID::Bgm_FreeRide);
    EXPECT_EQ(global->GetSceneBG(MirraSceneID::Stables), studio::MirraAudioID::Bgm_Dress);
    EXPECT_EQ(global->GetSaveKey(12), "SaveKey_12");
    EXPECT_EQ(global->buildingSceneDic.size(), 14u);
    // The competition building is left out of the map on purpose of this check, so a lookup for it
    // must expect to find nothing.
    EXPECT_EQ(global->buildingSceneDic.count(game::BuildingType::Competition), 0u);
}

TEST_F(GameGlobalDataTest, TheStoreTypeDecisionIsStoredWhenItArrives) {
    Start();
    EXPECT_EQ(global->GetABTestStoreType(), 0);
    // The value MIDDLE_WEEKLY is stored as type 1, which also differs from the 0 of a new record.
    global->OnRequestEngagementEvent(GameGlobalData::kDecisionPointStoreABTest,
                                     json::Tree{{"parameters", {{"storeABTesting", "MIDDLE_WEEKLY"}}}});
    EXPECT_EQ(global->GetABTestStoreType(), 1);
    global->OnRequestEngagementEvent("", json::Tree{{"parameters", {{"storeABTesting", "WEEKEND"}}}});
    // An answer that is not a map must be passed over without an error, and the stored type stays
    // as it was.
    global->OnRequestEngagementEvent("", json::Tree("not a map"));
    EXPECT_EQ(global->GetABTestStoreType(), 1);
    EXPECT_NE(Stored().find(R"("ABTestStoreTypeKey":1)"), std::string::npos);

    // The request only logs here, and the earlier decision remains in force when no answer
    // arrives.
    global->RequestEngagementStoreABTest();
    ExpectLogContains("MirraDDNA send Store A/B test False");
    EXPECT_EQ(global->GetABTestStoreType(), 1) << "no campaign engine: no answer";
}

TEST_F(GameGlobalDataTest, AGemPackPurchaseRefreshesTheCoinsAndPricesWithoutChangingThem) {
    // Each entry has a configuration id and a separate iapId for the store. The purchase hook is
    // called with the iapId.
    fw::testdata::Exec(dbFile, R"(INSERT INTO iap_config VALUES
        ('GemsPack2', '{"id":"GemsPack2","iapData":[{"store":0,"iapId":"farm.gems.two"}]}'),
        ('StarterPack', '{"id":"StarterPack","iapData":[{"store":0,"iapId":"farm.starter"}]}'))");
    context->injectionBinder().Bind<fw::IAPConfigModel>().ToSingleton();
    Start();
    record->set_coinNum(640);
    // Saved before the writes are counted, so the purchase finds the record unchanged.
    record->SaveState();
    int currency = 0;
    int prices = 0;
    auto c = studio::MirraSignals::updateCurrencySignal().AddListener([&currency] { ++currency; });
    auto p = studio::MirraSignals::updatePriceSignal().AddListener([&prices] { ++prices; });
    const int saves = Saves();
    // None of these may count as a gem pack: the product of another pack, the configuration id in
    // place of the iapId, and an empty text.
    for (const char* other : {"farm.starter", "GemsPack2", ""}) {
        global->PurchaseCoins(other);
    }
    EXPECT_EQ(prices, 0);
    EXPECT_EQ(Saves(), saves);
    global->PurchaseCoins("farm.gems.two");
    // The count also covers the three calls above, so they sent no currency update either.
    EXPECT_EQ(currency, 1);
    EXPECT_EQ(prices, 1);
    EXPECT_EQ(Saves(), saves) << "the record's save finds it stored as it is and writes nothing";
    EXPECT_EQ(record->coinNum(), 640);
    EXPECT_NE(Stored().find(R"("coinNum":640)"), std::string::npos) << Stored();
    // These signals are static and outlive the test, while the listeners refer to its local
    // counters. Left in place, a later dispatch would write to variables that no longer exist.
    studio::MirraSignals::updateCurrencySignal().RemoveListener(c);
    studio::MirraSignals::updatePriceSignal().RemoveListener(p);
}

TEST_F(GameGlobalDataTest, OfferOutfitsAreNewUntilTriggeredAndTheBoughtChristmasOutfitIsOwned) {
    // The tag column ties clothes to an outfit: two items carry Xmas Look and one carries Winter
    // Look.
    game::GameAssetsControl::InitClothDatas(
        "", "type,roles,id,model,materials,order,lock,show,coin,diamond,level,style,tag\n"
            "Tops,girl,xmas_top,m,a,1,IAP,1,0,0,1,0,Xmas Look,0,0,\n"
            "Pants,girl,xmas_pants,m,a,1,IAP,1,0,0,1,0,Xmas Look,0,0,\n"
            "Tops,girl,winter_top,m,a,1,IAP,1,0,0,1,0,Winter Look,0,0,\n");
    // The ChristmasOutfit row names the tag Xmas Look, which links the store item to the two
    // catalogue entries with that tag.
    game::GameAssetsControl::InitGLD("IAPLinked", "Currency-Ratio,,2,100\nChristmasOutfit,,Xmas Look\n", "");
    context->injectionBinder().Bind<game::GameDressStateModel>().ToSingleton();
    Start();
    record->SetData("Winter Look", 1); // its offer was triggered once
    global->InitSpecialOfferDress();
    // The second call must add nothing, so the list of new items below still holds each item once.
    global->InitSpecialOfferDress();
    // The flag's key is the tag with "new" appended directly, hence "Xmas Looknew" without a
    // space.
    EXPECT_TRUE(record->GetBool("Xmas Looknew"));
    EXPECT_FALSE(record->GetBool("Winter Looknew"));
    EXPECT_EQ(record->newAvailableItems(), (Strings{"xmas_top", "xmas_pants"}));
    EXPECT_NE(Stored().find(R"("newAvailableItems":["xmas_top","xmas_pants"])"), std::string::npos);

    auto dress = context->injectionBinder().GetInstance<game::GameDressStateModel>();
    // Called before the purchase to show that the clothes are given for the purchase and not
    // merely for being in the catalogue.
    global->InitChristmasOutfitDress();
    EXPECT_FALSE(dress->IsItemPurchased("xmas_top")) << "not bought";
    game::MirraStoreControl::Instance()->UpdateItemPurchaseState(studio::MirraStoreID::ChristmasOutfit, true);
    global->InitChristmasOutfitDress();
    EXPECT_TRUE(dress->IsItemPurchased("xmas_top"));
    EXPECT_TRUE(dress->IsItemPurchased("xmas_pants"));
    // The winter top is in the same catalogue and also locked by IAP, so only its tag keeps it
    // from being given away.
    EXPECT_FALSE(dress->IsItemPurchased("winter_top"));
    // Reads the row in the file, because IsItemPurchased alone would also be true for a change
    // that was never saved.
    EXPECT_NE(
        fw::testdata::QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = 'GameDressState'")
            .find("xmas_pants"),
        std::string::npos);
}

} // namespace globaldatatest
