// The data unit against the local game server: the installation's active id across processes, the
// main save refused until the summary is settled and accepted after, the version the server gave it,
// the link-reward state as stored, the sign-id mapping and a reset to a new identity.

#include "online/client/BaaSManager.h"
#include "online/client/tests/StorageServerSupport.h"
#include "online/save/module/BaaSSaveConfiguration.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/BaaSSaveUtil.h"
#include "online/save/module/DataUnit.h"
#include "online/save/module/tests/S2AuthAdapterSupport.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

using online::DataUnit;
using online::SummaryStatus;

class S3DataUnitTest : public storagetest::StorageServerFixture {
protected:
    void SetUp() override {
        storagetest::StorageServerFixture::SetUp();
        engine::SystemInfo::set_deviceUniqueIdentifier("s3-data-installation");
        Configure({online::BaaSSaveFeature::Authentication, online::BaaSSaveFeature::DataSync});
        online::BaaSSaveManager::Instance()->set_Adapter(adapter);
    }

    void Configure(std::vector<online::BaaSSaveFeature> features) {
        online::BaaSSaveConfiguration configuration;
        configuration.features = std::move(features);
        online::BaaSSaveManager::Instance()->InitSettings("gp", configuration);
    }

    // Background uploads a unit started end before the units go, as a unit lives for the process.
    void TearDown() override {
        StepFrames(10);
        units.clear();
        storagetest::StorageServerFixture::TearDown();
    }

    // A unit of its own (as a new process makes one), subscribed to completed writes.
    DataUnit* NewUnit() {
        units.push_back(std::make_unique<DataUnit>());
        units.back()->Init();
        return units.back().get();
    }

    std::optional<std::string> CloudMainSave() {
        auto read = Await(online::BaaSSaveUtil::ReadMainDataAsync(nullptr, true));
        EXPECT_TRUE(read.Completed);
        return read.Data;
    }

    void AwaitEnd(const async::Task<void>& task) {
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        EXPECT_TRUE(task.IsCompletedSuccessfully());
    }

    std::string StoredReward() {
        return online::BaaSManager::Instance()->Prefs().GetString(DataUnit::PREFS_KEY_LINK_REWARD, "<none>");
    }

    std::shared_ptr<s2test::RecordingSaveAdapter> adapter = std::make_shared<s2test::RecordingSaveAdapter>();
    std::vector<std::unique_ptr<DataUnit>> units;
};

TEST_F(S3DataUnitTest, TheActiveIdIsMadeOnceAndKeptByLaterProcessesUntilAReset) {
    auto first = NewUnit();
    EXPECT_EQ(first->ActiveId(), "");
    const std::string id = first->LocalActiveInfo().activeId;
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"))) << id;
    first->GenerateLocalActiveInfo();
    EXPECT_EQ(first->LocalActiveInfo().activeId, id);
    EXPECT_EQ(NewUnit()->LocalActiveInfo().activeId, id);

    first->MarkEverLinked(true);
    first->Reset();
    const online::ActiveInfo& fresh = first->LocalActiveInfo();
    EXPECT_NE(fresh.activeId, id);
    EXPECT_EQ(first->ActiveId(), fresh.activeId);
    EXPECT_FALSE(fresh.rewardInfo.granted);
    EXPECT_FALSE(fresh.rewardInfo.everLinked);
    EXPECT_EQ(fresh.rewardInfo.lastPromptLevel, 0);
    EXPECT_FALSE(first->IsSummaryInitialized());
    EXPECT_EQ(StoredReward(), "<none>");
}

TEST_F(S3DataUnitTest, TheMainSaveWaitsForASettledSummaryAndItsVersionIsRecorded) {
    SignIn("s3-main-device");
    auto unit = NewUnit();
    EXPECT_FALSE(Await(unit->UploadMainDataAsync(R"({"level":3})", nullptr)));

    // Another installation's save waits for the player's choice: this one may not overwrite it.
    online::SummaryInfo other;
    other.status = SummaryStatus::Other;
    other.mainDataJson = R"({"level":9})";
    unit->UpdateSummaryInfo(other);
    EXPECT_TRUE(unit->IsCloudDataPending());
    EXPECT_TRUE(unit->IsDataWriteDisabled());
    EXPECT_FALSE(Await(unit->UploadMainDataAsync(R"({"level":3})", nullptr)));
    EXPECT_FALSE(CloudMainSave().has_value());

    unit->EnableSummaryInfoSync();
    unit->MarkDataSynced(false, false);
    EXPECT_EQ(unit->SummaryStatus(), SummaryStatus::Self);
    EXPECT_FALSE(unit->IsCloudDataPending());
    EXPECT_TRUE(Await(unit->UploadMainDataAsync(R"({"level":3})", nullptr)));
    StepFrames(3);
    EXPECT_EQ(CloudMainSave().value_or(""), R"({"level":3})");
    EXPECT_TRUE(unit->IsActiveInfoSynced());
    auto active = Await(online::BaaSSaveUtil::ReadActiveInfoAsync(nullptr));
    ASSERT_TRUE(active.Completed && active.Data.has_value());
    EXPECT_EQ(active.Data->activeId, unit->ActiveId());

    const std::string version = Await(online::BaaSSaveUtil::ReadMainDataAsync(nullptr, true)).Version;
    ASSERT_FALSE(version.empty());
    EXPECT_EQ(unit->MainDataVersion(), version);
    EXPECT_EQ(engine::PlayerPrefs::GetString(DataUnit::PREFS_KEY_MAIN_DATA_VERSION, ""), version);
}

TEST_F(S3DataUnitTest, NoMainSaveLandsWhileTheActiveRecordCouldNotBeWritten) {
    SignIn("s3-order-device");
    auto unit = NewUnit();
    unit->UpdateSummaryInfo(online::SummaryInfo{});
    unit->EnableSummaryInfoSync();
    server->Faults().FailNext("PUT /v2/storage", 400, 2);
    EXPECT_FALSE(Await(unit->UploadMainDataAsync(R"({"level":5})", nullptr)));
    StepFrames(3);
    EXPECT_FALSE(CloudMainSave().has_value());
    EXPECT_FALSE(unit->IsActiveInfoSynced());

    // The next save writes the record first, then the save.
    server->Faults().Clear();
    EXPECT_TRUE(Await(unit->UploadMainDataAsync(R"({"level":6})", nullptr)));
    StepFrames(3);
    EXPECT_EQ(CloudMainSave().value_or(""), R"({"level":6})");
}

TEST_F(S3DataUnitTest, AChangeMarkedDuringARunningWriteIsWrittenAfterIt) {
    SignIn("s3-running-device");
    auto unit = NewUnit();
    unit->UpdateSummaryInfo(online::SummaryInfo{});
    unit->EnableSummaryInfoSync();
    async::Task<bool> first = unit->UploadActiveInfoAsync(nullptr);
    unit->UpdateLinkPromptLevel(4);
    EXPECT_TRUE(Await(first));
    StepFrames(5);
    EXPECT_TRUE(unit->IsActiveInfoSynced());
    auto active = Await(online::BaaSSaveUtil::ReadActiveInfoAsync(nullptr));
    ASSERT_TRUE(active.Data.has_value());
    EXPECT_EQ(active.Data->rewardInfo.lastPromptLevel, 4);
}

TEST_F(S3DataUnitTest, WithoutDataSyncOnlyTheActiveRecordGoesUp) {
    Configure({online::BaaSSaveFeature::Authentication});
    SignIn("s3-nosync-device");
    auto unit = NewUnit();
    unit->UpdateSummaryInfo(online::SummaryInfo{});
    unit->EnableSummaryInfoSync();
    EXPECT_TRUE(Await(unit->UploadMainDataAsync(R"({"level":4})", nullptr)));
    StepFrames(3);
    EXPECT_FALSE(CloudMainSave().has_value());
    auto active = Await(online::BaaSSaveUtil::ReadActiveInfoAsync(nullptr));
    ASSERT_TRUE(active.Data.has_value());
    EXPECT_EQ(active.Data->activeId, unit->ActiveId());
    EXPECT_EQ(unit->MainDataVersion(), "");
}

TEST_F(S3DataUnitTest, TheSummaryReadFindsThisInstallationsRecordAndHoldsWrites) {
    SignIn("s3-summary-device");
    auto writer = NewUnit();
    writer->UpdateSummaryInfo(online::SummaryInfo{});
    writer->EnableSummaryInfoSync();
    ASSERT_TRUE(Await(writer->UploadActiveInfoAsync(nullptr)));

    auto reader = NewUnit();
    AwaitEnd(reader->InitSummaryInfoAsync(nullptr));
    EXPECT_EQ(reader->SummaryStatus(), SummaryStatus::Self);
    EXPECT_EQ(reader->DisableKeys(), std::set<std::string>{DataUnit::DISABLE_KEY_SUMMARY_SYNC});
    EXPECT_FALSE(online::BaaSManager::Instance()->IsAccessAllowed(online::ServerStorageAccess::Write));
    reader->EnableSummaryInfoSync();
    EXPECT_TRUE(online::BaaSManager::Instance()->IsAccessAllowed(online::ServerStorageAccess::Write));
}

TEST_F(S3DataUnitTest, TheLinkRewardStateMergesOnlyUpwardsAndIsStoredAsItsJsonText) {
    auto unit = NewUnit();
    online::SummaryInfo cloud;
    cloud.status = SummaryStatus::Self;
    cloud.activeInfo = online::ActiveInfo{};
    cloud.activeInfo->rewardInfo.granted = true;
    cloud.activeInfo->rewardInfo.lastPromptLevel = 9;
    unit->UpdateSummaryInfo(cloud);
    EXPECT_EQ(StoredReward(), R"({"granted":true,"everLinked":false,"lastPromptLevel":0})");
    EXPECT_FALSE(unit->ShouldGrantLinkReward());

    // A cloud false never clears a local true.
    cloud.activeInfo->rewardInfo.granted = false;
    unit->MergeCloudRewardInfo(cloud);
    EXPECT_TRUE(unit->LinkRewardInfo().granted);

    unit->MarkEverLinked(false);
    EXPECT_EQ(StoredReward(), R"({"granted":false,"everLinked":true,"lastPromptLevel":0})");
    unit->MarkEverLinked(true);
    EXPECT_FALSE(unit->LinkRewardInfo().granted);
    EXPECT_TRUE(DataUnit::IsEverLinked(unit->LinkRewardInfo()));
    EXPECT_FALSE(DataUnit::IsEverLinked(std::nullopt));
}

TEST_F(S3DataUnitTest, ThePromptLevelOnlyMovesOnAndAnUnreadableStateReadsAsNew) {
    auto unit = NewUnit();
    unit->UpdateLinkPromptLevel(7);
    unit->UpdateLinkPromptLevel(5);
    EXPECT_EQ(unit->LinkRewardInfo().lastPromptLevel, 7);
    bool withReward = false;
    EXPECT_FALSE(unit->IsReachedPromptLevel(withReward));
    EXPECT_TRUE(withReward);

    online::BaaSManager::Instance()->Prefs().SetString(DataUnit::PREFS_KEY_LINK_REWARD, "{granted:");
    EXPECT_EQ(unit->LinkRewardInfo().lastPromptLevel, 0);
    unit->UpdateLinkPromptLevel(7);
    EXPECT_EQ(StoredReward(), R"({"granted":false,"everLinked":false,"lastPromptLevel":7})");
}

TEST_F(S3DataUnitTest, SignLinkIdsKeepOneEntryPerModeAndAnswerOnlyItsIdentity) {
    SignIn("s3-sign-device");
    auto unit = NewUnit();
    EXPECT_EQ(unit->GetSignLinkId(online::SignMode::Google, "g-1"), "");
    unit->UpdateSummaryInfo(online::SummaryInfo{});
    unit->EnableSummaryInfoSync();
    AwaitEnd(unit->SetSignLinkIdAsync(online::SignMode::Google, "g-1", "link-1"));
    AwaitEnd(unit->SetSignLinkIdAsync(online::SignMode::Google, "g-2", "link-2"));
    EXPECT_EQ(unit->GetSignLinkId(online::SignMode::Google, "g-2"), "link-2");
    EXPECT_EQ(unit->GetSignLinkId(online::SignMode::Google, "g-1"), "");
    EXPECT_EQ(unit->GetSignLinkId(online::SignMode::Facebook, "g-2"), "");

    auto stored = Await(online::BaaSSaveUtil::ReadSummarySignInfoAsync(nullptr));
    ASSERT_TRUE(stored.has_value());
    ASSERT_EQ(stored->idMappings.size(), 1u);
    EXPECT_EQ(stored->idMappings[0].linkId, "link-2");
}

} // namespace
