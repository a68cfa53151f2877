// The fashion-contest module: the contest record in the game save across starts and cloud restores,
// the contest gate, the player's own contest record in the preferences, and decision points queued
// behind the game-wide request lock.
#include "analytics/tests/CampaignSupport.h"
#include "game/dress/ContestEnergyView.h"
#include "game/dress/FashionContestRewardRules.h"
#include "game/dress/tests/FCContestSupport.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/GameMPSupportAdapter.h"
#include "online/contest/game/IFashionContestModule.h"
#include "online/liveops/BEDDNARequestLock.h"
#include "online/save/module/BaaSSaveManager.h"
#include "runtime/engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <vector>

namespace fctest {

using FCModuleTest = FCContestWorldTest;

// Follows the record through its first life: created with defaults, changed, saved and read back
// by a new module. hasRecommendActive is deliberately left false between two flags that are set,
// so a mix-up of the stored fields would show.
TEST_F(FCModuleTest, AFirstStartMakesTheRecordAndTheNextStartReadsWhatWasSaved) {
    online::FashionContestSaveData* first = module().saveData();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->hasRecommend);
    EXPECT_FALSE(first->hasRecommendActive);
    EXPECT_FALSE(first->hasRecommendNew);
    EXPECT_FALSE(first->ABTestEnable);
    ASSERT_TRUE(first->votingData);
    EXPECT_EQ(first->votingData->EnergyCount, kFCBlueEnergyDefault);
    EXPECT_EQ(game::FashionContestModule::Instance(), &module());

    first->hasRecommend = true;
    first->hasRecommendNew = true;
    module().Save();
    // The wallet saves itself when it pays.
    ASSERT_TRUE(online::BaaSMPBridge::Instance()->ConsumeEnergy());
    EXPECT_NE(StoredSave().find(R"("hasRecommend":true)"), std::string::npos);

    StartAgain();
    const online::FashionContestSaveData* next = module().saveData();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->hasRecommend);
    EXPECT_FALSE(next->hasRecommendActive);
    EXPECT_TRUE(next->hasRecommendNew);
    ASSERT_TRUE(next->votingData);
    EXPECT_EQ(next->votingData->EnergyCount, kFCBlueEnergyDefault - 1);
    EXPECT_EQ(online::BaaSMPBridge::Instance()->CurrEnergyCount(), kFCBlueEnergyDefault - 1);
}

// A setting of the contest table past its int (or "Infinity") keeps its default, logged: the contest
// still starts and its record is made.
TEST_F(FCModuleTest, ASettingPastItsRangeKeepsItsDefaultAndTheContestStarts) {
    // 2147483648 is one more than the largest 32-bit int, 2147483647. "Infinity" is the other kind
    // of bad value: a number to some parsers, but not one an int can hold.
    for (const char* value : {"Infinity", "2147483648"}) {
        SCOPED_TRACE(value);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the restart reads it.
        std::ofstream(tempRoot() / "Resources" / "GLD" / "FashionContest.csv", std::ios::trunc)
            << "blue_energy_default," << value << ",max_finished_count,20\n";
        // Loaded resources are cached. Without this the restart would get the table read earlier
        // and not the file just written.
        engine::Resources::UnloadCachedAssetsForTests();
        // Emptied in each pass, so the second value has to produce its own log line.
        ClearLog();
        EXPECT_NO_THROW(StartAgain());
        ExpectLogContains("a contest setting does not read");
        ASSERT_TRUE(module().gldData().has_value());
        // 0 is the field's own default, which is not the amount the normal test table gives. The
        // rest of the settings object still exists.
        EXPECT_EQ(module().gldData()->blue_energy_default, 0);
        EXPECT_NE(module().saveData(), nullptr);
    }
}

// The adapter asks for the running module on each call and keeps no pointer of its own. The same
// adapter object therefore works while a module runs and turns to empty answers after it stops.
TEST_F(FCModuleTest, TheMultiplayerLayerReachesTheRunningModuleUntilItGoes) {
    ASSERT_EQ(online::IFashionContestModule::Running(), &module());
    online::GameMPSupportAdapter adapter;
    ASSERT_EQ(adapter.SaveData(), module().saveData());
    EXPECT_EQ(adapter.GetGLDDefaultBlueEnergy(), kFCBlueEnergyDefault);
    adapter.SaveData()->hasRecommendNew = true;
    adapter.Save();
    // The change was made and saved through the adapter alone, so its presence in the stored save
    // shows that both calls reached the module.
    EXPECT_NE(StoredSave().find(R"("hasRecommendNew":true)"), std::string::npos);

    StopModule();
    EXPECT_EQ(online::IFashionContestModule::Running(), nullptr);
    EXPECT_EQ(game::FashionContestModule::Instance(), nullptr);
    EXPECT_EQ(adapter.SaveData(), nullptr) << "without a module the adapter answers nothing";
    EXPECT_EQ(adapter.GetGLDDefaultBlueEnergy(), 0);
    // Must be harmless with no module running; it is called just to show that it does not crash.
    adapter.Save();

    // Something that is not an engine object cannot be the running module.
    class Loose : public online::IFashionContestModule {
    public:
        online::FashionContestSaveData* saveData() override { return nullptr; }
        online::FashioncontestNakamaData& nakamaData() override { return record; }
        void SaveNakamaData() override {}
        base::DateTime Now() const override { return base::DateTime::Now(); }
        void InitDataCache() override {}
        void Save() override {}
        engine::Routine RequestDecisionPoint(std::string, std::optional<json::Tree>, DecisionCallback) override {
            return engine::Routine();
        }
        const std::optional<game::FashionContestGLDData>& gldData() const override { return gld; }
        std::shared_ptr<game::GameDressStateModel> DressStateModel() const override { return nullptr; }
        std::shared_ptr<game::GameRecordStateModel> recordStateModel() const override { return nullptr; }
        // The interface returns these two by reference, so the class needs real objects for the
        // references to point to.
        online::FashioncontestNakamaData record;
        std::optional<game::FashionContestGLDData> gld;
    } loose;
    // The object is refused, so Running stays null and no pointer to this local variable outlives
    // the test.
    online::IFashionContestModule::set_Running(&loose);
    EXPECT_EQ(online::IFashionContestModule::Running(), nullptr);
    EXPECT_TRUE(LogContains("the module is not an engine object"));

    StartModule();
    EXPECT_EQ(online::IFashionContestModule::Running(), &module());
    EXPECT_EQ(module().saveData()->hasRecommendNew, true) << "the next module reads what was saved";
}

// A restore replaces the contest record as a whole or leaves it alone, depending on whether the
// restored save has the FashionContestSaveData key. The two restores below show one case each.
TEST_F(FCModuleTest, ACloudRestoreWithoutContestDataKeepsTheLocalFlagsAndEnergy) {
    module().saveData()->hasRecommendActive = true;
    module().saveData()->votingData->EnergyCount = 9;
    module().Save();

    ASSERT_TRUE(save().ResumeDataByJson(R"({"inited":true,"PackLevel":2})"));
    // Stores the state after the first restore, with 9 energy. It is the last save in this test,
    // so it is what the restart at the end reads.
    save().SaveState();
    EXPECT_TRUE(module().saveData()->hasRecommendActive);
    EXPECT_EQ(module().saveData()->votingData->EnergyCount, 9);

    // A restore that brings contest data replaces the record the screens see.
    ASSERT_TRUE(save().ResumeDataByJson(
        R"({"inited":true,"FashionContestSaveData":{"hasRecommend":true,"votingData":{"EnergyCount":2}}})"));
    // The restored text does not mention this flag, and it falls back to false although it was
    // true before. Fields are not merged with the old record.
    EXPECT_FALSE(module().saveData()->hasRecommendActive);
    EXPECT_TRUE(module().saveData()->hasRecommend);
    EXPECT_EQ(module().saveData()->votingData->EnergyCount, 2);

    StartAgain();
    EXPECT_EQ(module().saveData()->votingData->EnergyCount, 9) << "the restore was not saved";
}

// hasRecommend holds a text where a flag belongs. The module then works with a default record in
// memory but leaves the stored one untouched, so the player's old data is not overwritten merely
// by starting the game.
TEST_F(FCModuleTest, AnUnreadableRecordIsLoggedAndReplacedOnlyWhenSaved) {
    save().set_FashionContestSaveData(json::Tree{{"hasRecommend", "yes"}});
    save().SaveState();
    StartAgain();
    const online::FashionContestSaveData* read = module().saveData();
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(LogContains("the contest record is unreadable"));
    EXPECT_FALSE(read->hasRecommend);
    EXPECT_EQ(read->votingData->EnergyCount, kFCBlueEnergyDefault);
    // Still the old text after the restart, since nothing has called Save.
    EXPECT_NE(StoredSave().find(R"("hasRecommend":"yes")"), std::string::npos);
}

// Walks through the four combinations of the two flags. The contest is open in one of them:
// enabled, and the player not forgotten.
TEST_F(FCModuleTest, TheContestIsOpenOnlyWhenEnabledAndTheCloudSaveDidNotForgetThePlayer) {
    struct Case {
        bool abRecord;
        bool forgetMe;
        bool open;
    };
    for (const Case& c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false},
                          Case{false, true, false}}) {
        game::FashionContestModule::set_ABTestEnable(c.abRecord);
        online::BaaSSaveManager::set_IsForgetMe(c.forgetMe);
        EXPECT_EQ(game::FashionContestModule::ABTestEnable(), c.open) << c.abRecord << c.forgetMe;
    }
    // Both flags are static and would carry over into the next test.
    game::FashionContestModule::set_ABTestEnable(false);
    online::BaaSSaveManager::set_IsForgetMe(false);
}

TEST_F(FCModuleTest, TheOwnContestRecordComesFromThePreferences) {
    struct Case {
        const char* stored; // null: no preference
        std::int64_t points;
        bool logged;
    };
    // 9007199254740993 is 2 to the power of 53, plus 1, the first whole number a double cannot
    // hold. Points that passed through a double would come back as 9007199254740992, so this value
    // proves they are read as a 64-bit integer.
    const Case cases[] = {
        {nullptr, 0, false},
        {R"({"result_point":9007199254740993,"awesomeData":{"likes":4}})", 9007199254740993LL, false},
        {"{broken", 0, true},
    };
    for (const Case& c : cases) {
        // Removes what the previous case stored; the case with a null text relies on the key being
        // absent.
        engine::PlayerPrefs::DeleteKey(online::FashioncontestNakamaData::kPrefKey);
        if (c.stored != nullptr) {
            engine::PlayerPrefs::SetString(online::FashioncontestNakamaData::kPrefKey, c.stored);
        }
        StartAgain();
        // Cleared after the restart, so an error line found below comes from the nakamaData call.
        // The preference is read on first use and not when the module starts.
        ClearLog();
        EXPECT_EQ(module().nakamaData().result_point, c.points) << (c.stored ? c.stored : "none");
        EXPECT_EQ(LogContains("the stored contest record"), c.logged);
        // Both calls must return the same object. The edit below depends on that: it changes the
        // record through one call and SaveNakamaData then stores it.
        EXPECT_EQ(&module().nakamaData(), &module().nakamaData());
    }
    module().nakamaData().result_point = 120;
    module().SaveNakamaData();
    StartAgain();
    EXPECT_EQ(module().nakamaData().result_point, 120);
}

// The two clocks are read one after the other, so they are compared without seconds.
TEST_F(FCModuleTest, TheContestClockIsTheGameClock) {
    auto record = module().recordStateModel();
    ASSERT_TRUE(record);
    EXPECT_EQ(module().Now().ToString("yyyy-MM-dd HH:mm"), record->nowTime().ToString("yyyy-MM-dd HH:mm"));
}

// --- Decision points ---

class FCDecisionPointTest : public FCContestWorldTest {
protected:
    // Decision points go through the campaign manager, so the fetch is completed and the manager
    // initialized before any request. The host is an engine object that runs the request as a
    // coroutine.
    void SetUp() override {
        FCContestWorldTest::SetUp();
        analyticstest::Sdk().CompleteFetch(true);
        auto& manager = analyticstest::StartCampaign(true, nullptr);
        manager.Initialize(nullptr);
        ASSERT_TRUE(manager.IsInitialized());
        host_ = engine::GameObject::Create("FCDecisionHost")->AddComponent<game::ContestEnergyView>();
    }
    // Starts a request and records its answer as text: "dpB={"b":1}" with parameters,
    // "needGLD=none" when the callback gets nothing. No entry means that the callback did not run.
    // The vector is held by reference and must outlive the request.
    void Request(const std::string& point, std::vector<std::string>& heard) {
        host_->StartCoroutine(module().RequestDecisionPoint(
            point, json::Tree{{"testName", "multiplayer"}}, [&heard, point](std::optional<json::Tree> parameters) {
                heard.push_back(point + "=" + (parameters ? json::Dump(*parameters) : std::string("none")));
            }));
    }
    // Counts requests that reached the campaign manager. One that still waits for the lock is not
    // among them, which is how the tests see the queue.
    std::size_t Sent() const { return analytics::CampaignManager::Instance()->Requests().size(); }

    // The request lives as long as this object, so destroying its game object is how a test
    // cancels one.
    engine::Ref<game::ContestEnergyView> host_;
};

// The first request takes the lock and is sent, then waits for its held answer, so Sent stays at
// 1. Releasing the answer frees the lock, the second request goes out, and both callbacks have run
// by the end.
TEST_F(FCDecisionPointTest, TwoRequestsInOneFrameReachTheEngineOneAfterTheOther) {
    analyticstest::Sdk().HoldRemoteValue("needGLD");
    analyticstest::Sdk().SetRemoteValue("needGLD", R"({"parameters":{"multiplayer":true}})");
    std::vector<std::string> heard;
    Request("needGLD", heard);
    Request("needGLD", heard);
    StepFrames(3);
    ASSERT_EQ(Sent(), 1u) << "the second waits for the first answer";
    EXPECT_TRUE(analytics::CampaignManager::Instance()->Requests()[0].legacy);
    EXPECT_EQ(analytics::CampaignManager::Instance()->Requests()[0].parameters["testName"], "multiplayer");
    analyticstest::Sdk().ReleaseRemoteValue("needGLD");
    StepFrames(5);
    EXPECT_EQ(Sent(), 2u);
    EXPECT_EQ(heard, (std::vector<std::string>{R"(needGLD={"multiplayer":true})", R"(needGLD={"multiplayer":true})"}));
    // The last request has to give the lock back too, or later decision points anywhere in the
    // game would wait behind it.
    EXPECT_FALSE(online::BEDDNARequestLock::HolderId().has_value());
    // The answer is logged by its name and size only.
    EXPECT_TRUE(LogContains("FashionContestModule::RequestDecisionPoint::Response2 needGLD :: 1 members"));
}

// dpA takes the lock and gets no usable answer, by an error or by silence. In both cases dpB must
// still be sent and answered, and dpA's callback must not run.
TEST_F(FCDecisionPointTest, AFailedOrTimedOutRequestFreesTheLockForTheNextAndCallsNothing) {
    struct Case {
        const char* name;
        std::function<void()> script;
        float seconds;
    };
    const Case cases[] = {
        {"failure", [] { analyticstest::Sdk().FailRemoteValue("dpA", "boom"); }, 0.2f},
        {"time-out", [] { analyticstest::Sdk().HoldRemoteValue("dpA"); }, 4.2f},
    };
    for (const Case& c : cases) {
        c.script();
        analyticstest::Sdk().SetRemoteValue("dpB", R"({"parameters":{"b":1}})");
        // The request list grows over both cases, so the check below compares against the count at
        // this point.
        const std::size_t before = Sent();
        std::vector<std::string> heard;
        Request("dpA", heard);
        Request("dpB", heard);
        StepSeconds(c.seconds);
        StepFrames(3);
        EXPECT_EQ(Sent(), before + 2) << c.name;
        EXPECT_EQ(heard, (std::vector<std::string>{R"(dpB={"b":1})"})) << c.name;
        EXPECT_FALSE(online::BEDDNARequestLock::HolderId().has_value()) << c.name;
        // Lets the held dpA answer arrive now, while the vector its callback refers to still
        // exists, and leaves nothing held back.
        analyticstest::Sdk().ReleaseRemoteValue("dpA");
        StepFrames(2);
    }
}

// Destroying the host ends the coroutine in the middle of its wait. The lock has to be returned on
// that path as well, since no further step of the request will run to do it.
TEST_F(FCDecisionPointTest, ARequestDestroyedWithItsHostGivesTheLockBackAndIgnoresTheLateAnswer) {
    analyticstest::Sdk().HoldRemoteValue("needGLD");
    std::vector<std::string> heard;
    Request("needGLD", heard);
    StepFrames(2);
    // Makes sure the request holds the lock before the host goes; without this, the empty lock
    // afterwards would prove nothing.
    ASSERT_EQ(online::BEDDNARequestLock::HolderId(), std::optional<std::string>("FashionContestModule"));
    engine::Object::Destroy(host_->gameObject());
    StepFrames(2);
    EXPECT_FALSE(online::BEDDNARequestLock::HolderId().has_value());
    // The answer arrives after the request is gone. It must be dropped and logged, not passed to a
    // callback whose owner no longer exists.
    analyticstest::Sdk().ReleaseRemoteValue("needGLD");
    StepFrames(2);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(LogContains("a late answer for needGLD is ignored"));
}

// An answer that arrives without a parameters member is still an answer: the callback runs with an
// empty optional. After a failure or a time-out it is not called at all.
TEST_F(FCDecisionPointTest, AnAnswerWithoutParametersCallsBackWithNothing) {
    analyticstest::Sdk().SetRemoteValue("needGLD", R"({"engagementName":"E"})");
    std::vector<std::string> heard;
    Request("needGLD", heard);
    StepFrames(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"needGLD=none"}));
}

} // namespace fctest

namespace fctest {

using FCRewardRulesTest = hftest::EngineFixture;

// Parse turns the rule text into tiers of ranks with their rewards. Here ranks 1 to 3 get 10 gems
// and 50 points, and the tier with -1 for both ends covers the remaining ranks with 5 points.
TEST_F(FCRewardRulesTest, RuleTextsReadAsTiersAndBadTextsAreLoggedAndShowNothing) {
    const auto rules = game::FashionContestRewardRules::Parse(
        R"({"rules":[{"from":1,"to":3,"rewards":[{"amount":10,"type":"Gem"},{"amount":50,"type":"fashionContestPoint"}]},)"
        R"({"from":-1,"to":-1,"rewards":[{"amount":5,"type":"fashionContestPoint"}]}]})");
    ASSERT_TRUE(rules);
    ASSERT_EQ(rules->rules.size(), 2u);
    EXPECT_FALSE(rules->rules[0].IsRemainingRanks());
    EXPECT_EQ(rules->rules[0].rewards[1].amount, 50);
    EXPECT_EQ(rules->rules[0].rewards[1].type, game::FashionContestRewardRules::kAchievementPointType);
    EXPECT_TRUE(rules->rules[1].IsRemainingRanks());

    // Three ways to be wrong, from the outside in: text that is not JSON, rules that are not a
    // list, and a rank that is not a number. In each, the whole text is refused; no half-read
    // tiers are returned.
    for (const char* bad : {"{broken", R"({"rules":"none"})", R"({"rules":[{"from":"one"}]})"}) {
        // Cleared each time, so that every bad text must cause its own log line.
        ClearLog();
        EXPECT_FALSE(game::FashionContestRewardRules::Parse(bad)) << bad;
        EXPECT_TRUE(LogContains("are not a rule list")) << bad;
    }
}

} // namespace fctest
