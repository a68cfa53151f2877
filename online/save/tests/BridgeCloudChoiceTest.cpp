// The player's choice between this installation's progress and another installation's cloud save,
// end to end against the local game server: the choice popup's answers, a cloud blob that cannot be
// read, one whose apply fails midway, and the parts of the game that reload what they keep once the
// cloud is taken. What counts is what the device and the cloud hold after.

#include "game/care/FeedModule.h"
#include "game/core/GameSaveModule.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/LandDataManager.h"
#include "game/map/LandStruct.h"
#include "online/contest/game/MPProfileBridge.h"
#include "online/liveops/FestivalControl.h"
#include "online/liveops/FestivalPackLinkStoreData.h"
#include "platform/messaging/DDNAPushAdapter.h"
#include "platform/messaging/DDNAPushManager.h"
#include "online/save/BaaSSaveBridge.h"
#include "online/save/GameGLDtoCDP.h"
#include "online/save/tests/BridgeTestSupport.h"
#include "runtime/json/JsonMapper.h"
#include "testing/engine/EscapedExceptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using bridgetest::ScriptedPopupAdapter;

class BridgeCloudChoiceTest : public bridgetest::CloudGameFixture {
protected:
    // Another installation saved at level 9; this one (level 3) read the summary and waits.
    void OtherSaveIsPending(const std::string& blob) {
        cloudBlob = Distinct(blob);
        OtherInstallationSaves(cloudBlob);
        ReadSummary(SignInHere());
        ASSERT_EQ(manager->DataUnit().SummaryStatus(), online::SummaryStatus::Other);
        ASSERT_TRUE(online::BaaSSaveBridge::IsCloudDataPending());
    }

    std::optional<bool> Choose(std::optional<ScriptedPopupAdapter::Answer> answer) {
        adapter->answer = answer;
        std::optional<bool> tookCloud;
        online::GameGLDtoCDP::Instance()->ReceiveData([&tookCloud](bool cloud) { tookCloud = cloud; });
        if (adapter->held) {
            StepFrames(2);
            EXPECT_FALSE(tookCloud.has_value()) << "no answer while the popup is open";
            adapter->AnswerHeld();
        }
        StepFrames(5);
        return tookCloud;
    }

    // The server's version is a hash of the content: each save of the other installation is made
    // distinct, as real saves are, so it never reads as one this installation recorded.
    std::string Distinct(const std::string& blob) {
        auto tree = json::ParseTree(blob);
        if (!tree.ok() || !tree.value().is_object() || !tree.value().contains("saveTime")) {
            return blob;
        }
        tree.value()["saveTime"] = "01/01/2020 00:00:" + std::to_string(10 + rounds++ % 50);
        return tree.value().dump();
    }

    // The game saves as it does after progress (the cloud copy of SaveData) and waits for the answer:
    // the cloud gets it only when the choice allows.
    void SaveAndSettle() {
        bool answered = false;
        online::BaaSSaveBridge::WriteMainData(json::ToJson(online::GameGLDtoCDP::Instance()->GetCurData()),
                                              [&answered](bool) { answered = true; });
        EXPECT_TRUE(StepUntil([&answered] { return answered; }));
        StepFrames(3);
    }

    int rounds = 0;

    std::string cloudBlob;
};

TEST_F(BridgeCloudChoiceTest, TheAnswersOfTheChoiceDecideWhoseProgressCounts) {
    struct Case {
        const char* name;
        std::optional<ScriptedPopupAdapter::Answer> answer;
        int localLevel;    // the device's level afterwards
        bool stillPending; // the cloud save still waits for a choice
        int cloudLevel;    // the cloud's level after the next save
    };
    const std::vector<Case> cases = {
        {"cloud (0)", ScriptedPopupAdapter::Answer{0, false}, 9, false, 9},
        {"local (1)", ScriptedPopupAdapter::Answer{1, false}, 3, false, 3},
        {"closed after it showed (-1)", ScriptedPopupAdapter::Answer{-1, true}, 3, false, 3},
        {"could not be shown (-1 at once)", std::nullopt, 3, true, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record().set_level(3);
        record().SaveState();
        OtherSaveIsPending(BlobAtLevel(9));

        const std::optional<bool> tookCloud = Choose(c.answer);
        ASSERT_TRUE(tookCloud.has_value()) << "the caller always hears back";
        EXPECT_EQ(*tookCloud, c.localLevel == 9);
        EXPECT_EQ(record().level(), c.localLevel);
        EXPECT_EQ(online::BaaSSaveBridge::IsCloudDataPending(), c.stillPending);
        EXPECT_EQ(manager->DataUnit().IsDataWriteDisabled(), c.stillPending) << "writes held while undecided";

        SaveAndSettle();
        EXPECT_EQ(LevelOfBlob(CloudMainSave()), c.cloudLevel);
        if (!c.stillPending) {
            EXPECT_EQ(CloudActiveId(), manager->DataUnit().ActiveId()) << "this installation is the active one now";
        }
    }
}

TEST_F(BridgeCloudChoiceTest, AnUnreadableCloudBlobChangesNothingAndStaysPending) {
    const std::string good = BlobAtLevel(9);
    auto withPart = [&good](const char* member, const std::string& text) {
        auto tree = json::ParseTree(good).value();
        tree[member] = text;
        return tree.dump();
    };
    const std::vector<std::pair<const char*, std::string>> blobs = {
        {"not a document", R"({"data":"garbage"})"},
        {"record not JSON", withPart("curDataJson", "{level:")},
        {"record not a game record", withPart("curDataJson", R"({"level":9})")},
        {"save not a game save", withPart("plantJson", "[]")},
        {"dress not a list", withPart("dressJson", R"({"a":1})")},
        {"backend unreadable", withPart("backendJson", "x")},
        {"buildings unreadable", withPart("buildingJson", "{states:")},
    };
    const std::string localBefore = record().cdpJson();
    for (const auto& [name, blob] : blobs) {
        SCOPED_TRACE(name);
        OtherSaveIsPending(blob);
        const std::optional<bool> tookCloud = Choose(ScriptedPopupAdapter::Answer{0, false});
        EXPECT_EQ(tookCloud, std::optional<bool>(false));
        EXPECT_EQ(record().cdpJson(), localBefore);
        EXPECT_TRUE(online::BaaSSaveBridge::IsCloudDataPending());
        SaveAndSettle();
        EXPECT_EQ(CloudMainSave(), cloudBlob) << "the other installation's save is not overwritten";
    }
}

TEST_F(BridgeCloudChoiceTest, ACloudCopyWhoseTimerRunsFarAheadIsTakenWithTheTimerEndingAtTheClock) {
    // The other device's clock ran a year ahead: its silo upgrade ends 400 days from now. The copy is
    // taken whole and the timer ends at this device's clock, so it completes at the next check.
    const std::string blob = BlobWithAFarTimerAtLevel(9);
    OtherSaveIsPending(blob);
    EXPECT_EQ(Choose(ScriptedPopupAdapter::Answer{0, false}), std::optional<bool>(true));

    EXPECT_EQ(record().level(), 9);
    EXPECT_FALSE(online::BaaSSaveBridge::IsCloudDataPending());
    const game::BuildingStateStruct* silo = buildings_->GetBuildingStateStruct(game::BuildingType::Silo);
    ASSERT_NE(silo, nullptr);
    EXPECT_EQ(silo->Level, 2);
    EXPECT_EQ(silo->UpgradeState.State, game::BuildingState::Status::Progress);
    EXPECT_LE(silo->UpgradeState.CountDownEndTime, record().nowTime()) << "the far timer ends at the clock";
}

TEST_F(BridgeCloudChoiceTest, TakingTheCloudSignsTheOtherInstallationOutBeforeAnySaveAndSurvivesAKill) {
    OtherSaveIsPending(BlobAtLevel(9));
    const std::string otherActive = CloudActiveId();
    ASSERT_EQ(Choose(ScriptedPopupAdapter::Answer{0, false}), std::optional<bool>(true));
    ASSERT_FALSE(manager->DataUnit().IsDataWriteDisabled());

    // No main save follows: the active record alone names this installation on the server, which
    // is what signs the other one out.
    const std::string here = manager->DataUnit().ActiveId();
    ASSERT_NE(here, otherActive);
    EXPECT_TRUE(StepUntil([&] { return CloudActiveId() == here; }));
    EXPECT_EQ(CloudMainSave(), cloudBlob) << "the taken save stays the cloud's";
    // The version recorded here is the one the server answered for this installation's write.
    EXPECT_TRUE(StepUntil([&] { return !manager->DataUnit().MainDataVersion().empty(); }));
    auto main = Await(online::BaaSSaveUtil::ReadMainDataAsync(AccountSession(), true));
    EXPECT_EQ(manager->DataUnit().MainDataVersion(), main.Version);

    // Killed before its next save, then started again: the data unit reads the summary afresh and
    // finds nothing to decide; the device keeps the cloud's progress.
    manager->ReplaceDataUnit(std::make_unique<online::DataUnit>());
    manager->DataUnit().Init();
    ReadSummary(SignInHere());
    EXPECT_EQ(manager->DataUnit().SummaryStatus(), online::SummaryStatus::Self);
    EXPECT_FALSE(online::BaaSSaveBridge::IsCloudDataPending());
    EXPECT_EQ(record().level(), 9);
}

TEST_F(BridgeCloudChoiceTest, ATakeWhoseCommitFailsLeavesTheDeviceWithItsOwnProgressWhole) {
    hftest::ExpectEscapedExceptions(); // a server refusal that throws, on purpose
    // The cloud: level 9 with a saddle bought there; the device: level 3 without it.
    dress().set_purchasedItemIds({"saddle_cloud"});
    const std::string blob = BlobAtLevel(9);
    dress().set_purchasedItemIds({});
    ASSERT_TRUE(dress().SaveState());
    OtherSaveIsPending(blob);
    const auto storedWardrobe = [this] {
        return fw::testdata::QueryText(dbFile,
                                       "SELECT state_data FROM state WHERE state_id = 'GameDressState'");
    };
    const std::string wardrobe = storedWardrobe();
    // The disk refuses the wardrobe's row: the take fails at its last part.
    fw::testdata::Exec(
        dbFile, "CREATE TRIGGER wardrobe_u BEFORE UPDATE ON state WHEN NEW.state_id = 'GameDressState' "
                "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"
                "CREATE TRIGGER wardrobe_i BEFORE INSERT ON state WHEN NEW.state_id = 'GameDressState' "
                "BEGIN SELECT RAISE(ABORT, 'disk full'); END;");

    EXPECT_EQ(Choose(ScriptedPopupAdapter::Answer{0, false}), std::optional<bool>(false));
    // Killed now and started again: the device reads its own level, not the cloud's without its
    // wardrobe, and the cloud save still waits for the player.
    EXPECT_EQ(Reloaded().level, 3);
    EXPECT_EQ(storedWardrobe(), wardrobe);
    fw::testdata::Exec(dbFile, "DROP TRIGGER wardrobe_u; DROP TRIGGER wardrobe_i;");
    manager->ReplaceDataUnit(std::make_unique<online::DataUnit>());
    manager->DataUnit().Init();
    ReadSummary(SignInHere());
    EXPECT_EQ(manager->DataUnit().SummaryStatus(), online::SummaryStatus::Other);
    EXPECT_TRUE(online::BaaSSaveBridge::IsCloudDataPending());
    EXPECT_EQ(CloudMainSave(), cloudBlob) << "nothing mixed went up";
}

// The parts of the game that keep what they read: the greenhouse plots, the feed plan, the festival
// sign-ins and pack links, the contest profile on the server and the push registration.
class BridgeCloudApplyTest : public BridgeCloudChoiceTest {
protected:
    struct Progress {
        const char* crop;        // the crop of the first greenhouse plot
        const char* food;        // the one food of the feed plan
        int needCount;           // its units
        const char* signDay;     // the Christmas festival's one sign-in day
        const char* packStoreId; // the store pack linked to Christmas
    };
    static constexpr Progress kLocal{"Carrot", "Wheat", 2, "local-day", "4"};
    static constexpr Progress kCloud{"Strawberry", "Grain Mix", 3, "cloud-day", "3"};

    void SetUp() override {
        BridgeCloudChoiceTest::SetUp();
        land = engine::GameObject::Create("Land")->AddComponent<game::LandDataManager>();
        binder().Bind<game::LandDataManager>().ToValue(land);
        feed = engine::GameObject::Create("Feed")->AddComponent<game::FeedModule>();
        feed->recordStateModel = binder().GetInstance<game::GameRecordStateModel>();
        festivals = engine::GameObject::Create("Festivals")->AddComponent<online::FestivalControl>();
        binder().Bind<online::FestivalControl>().ToValue(festivals);
        links = online::FestivalPackLinkStoreData::GetInstance();
        online::MPProfileBridge::set_AwesomeUpdater([this](online::MPProfileBridge::Done done) {
            profilePushedAtLevel = record().level();
            if (failProfilePushOnce) {
                failProfilePushOnce = false;
                throw std::runtime_error("the contest server refused the profile");
            }
            if (done) {
                done(true);
            }
        });
        StepFrames(1);
    }
    void TearDown() override {
        online::MPProfileBridge::set_AwesomeUpdater(nullptr);
        binder().Unbind<online::FestivalControl>();
        binder().Unbind<game::LandDataManager>();
        BridgeCloudChoiceTest::TearDown();
    }

    // Puts the progress into the record and the game save, saved, and lets each part read it again.
    void Hold(const Progress& p, int level) {
        record().set_level(level);
        record().FeedPlanList() = {json::Tree{{"name", p.food}, {"needCount", p.needCount}}};
        record().SetData(online::FestivalControl::kSignSaveKey,
                         std::string(R"({"Christmas":{"SignDay":[")") + p.signDay + R"("]}})");
        record().SetData(online::FestivalPackLinkStoreData::kRecordKey,
                         std::string(R"({")") + p.packStoreId + R"(":"Christmas"})");
        record().SaveState();
        game::LandSaveData field = game::LandSaveData::Initialised();
        game::LandStruct plot;
        plot.OccupyIndex = {0};
        plot.State = game::LandState::Growing;
        plot.PlantType = p.crop;
        plot.ReadyTime = record().nowTime().AddDays(1);
        plot.TotalGrowTime = 86400;
        field.LandStructList.push_back(plot);
        auto save = binder().GetInstance<game::GameSaveModule>();
        save->LandSaveData() = json::ParseTree(json::ToJson(field)).value();
        save->SaveState();
        land->ForceInitData();
        feed->Init();
        festivals->ForceInitData();
        links->InitStoreLinkData();
    }

    // What each part shows now, in the terms of a Progress.
    void ExpectShown(const Progress& p) {
        const game::LandStruct* plot = land->GetLand("0_Land");
        ASSERT_NE(plot, nullptr);
        EXPECT_EQ(plot->PlantType, p.crop);
        const auto& plan = feed->NeedFeedDic();
        ASSERT_EQ(plan.size(), 1u);
        EXPECT_EQ(plan.begin()->first, p.food);
        EXPECT_EQ(plan.begin()->second.needCount, p.needCount);
        ASSERT_EQ(festivals->SignSaveData.count("Christmas"), 1u);
        EXPECT_EQ(festivals->SignSaveData.at("Christmas").SignDay, std::vector<std::string>{p.signDay});
        EXPECT_EQ(links->GetLinkedFestival(std::stoi(p.packStoreId)),
                  std::optional<online::FestivalName>(online::FestivalName::Christmas));
        const Progress& other = std::string(p.crop) == kLocal.crop ? kCloud : kLocal;
        EXPECT_FALSE(links->GetLinkedFestival(std::stoi(other.packStoreId)).has_value());
        // What the game would store next holds the same.
        EXPECT_NE(binder().GetInstance<game::GameSaveModule>()->cdpJson().find(p.crop), std::string::npos);
    }

    // The cloud's progress at level 9 as a blob; the device then holds its own progress at level 3.
    std::string CloudBlob() {
        Hold(kCloud, 9);
        const std::string blob = json::ToJson(online::GameGLDtoCDP::Instance()->GetCurData());
        Hold(kLocal, 3);
        return blob;
    }

    game::LandDataManager* land = nullptr;
    game::FeedModule* feed = nullptr;
    online::FestivalControl* festivals = nullptr;
    online::FestivalPackLinkStoreData* links = nullptr;
    std::optional<int> profilePushedAtLevel;
    bool failProfilePushOnce = false;
};

TEST_F(BridgeCloudApplyTest, TakingTheCloudReloadsEveryPartThenPushesTheProfileAndRegistersForPush) {
    OtherSaveIsPending(CloudBlob());
    ExpectShown(kLocal);
    profilePushedAtLevel.reset();
    // Registration needs the game's adapter, which the initialisation sets.
    platform::DDNAPushManager::Instance()->set_Adapter(platform::DDNAPushAdapter::Instance());
    ASSERT_FALSE(platform::DDNAPushManager::Instance()->IsRegisteredForPush());

    EXPECT_EQ(Choose(ScriptedPopupAdapter::Answer{0, false}), std::optional<bool>(true));
    EXPECT_EQ(record().level(), 9);
    ExpectShown(kCloud);
    EXPECT_EQ(profilePushedAtLevel, std::optional<int>(9))
        << "the profile goes up once the cloud progress is in";
    EXPECT_FALSE(platform::DDNAPushManager::Instance()->IsRegisteredForPush()) << "not before two seconds";
    StepSeconds(2.0f);
    EXPECT_TRUE(platform::DDNAPushManager::Instance()->IsRegisteredForPush());
    EXPECT_FALSE(online::BaaSSaveBridge::IsCloudDataPending());
}

TEST_F(BridgeCloudApplyTest, AStepThatFailsAfterEveryPartWasReloadedGivesAllOfThemBack) {
    OtherSaveIsPending(CloudBlob());
    const std::string localRecord = record().cdpJson();
    failProfilePushOnce = true;

    EXPECT_EQ(Choose(ScriptedPopupAdapter::Answer{0, false}), std::optional<bool>(false));
    EXPECT_EQ(record().level(), 3);
    EXPECT_EQ(record().cdpJson(), localRecord);
    ExpectShown(kLocal);
    EXPECT_TRUE(online::BaaSSaveBridge::IsCloudDataPending());
    SaveAndSettle();
    EXPECT_EQ(CloudMainSave(), cloudBlob) << "no half-applied state went up";
}

TEST_F(BridgeCloudApplyTest, ACloudFieldThatIsNoSoundFieldIsRefusedBeforeAnyPartChanges) {
    auto tree = json::ParseTree(CloudBlob()).value();
    auto save = json::ParseTree(tree["plantJson"].get<std::string>()).value();
    save["LandSaveData"]["LandStructList"][0]["OccupyIndex"] = json::Tree::array({0, 0});
    tree["plantJson"] = save.dump();
    OtherSaveIsPending(tree.dump());

    EXPECT_EQ(Choose(ScriptedPopupAdapter::Answer{0, false}), std::optional<bool>(false));
    EXPECT_EQ(record().level(), 3);
    ExpectShown(kLocal);
    EXPECT_TRUE(online::BaaSSaveBridge::IsCloudDataPending());
}

} // namespace
