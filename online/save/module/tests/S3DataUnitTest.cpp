// The data unit against the local game server: the installation's active id across processes, the
// main save refused until the summary is settled and accepted after, the version the server gave it,
// the link-reward state as stored, the sign-id mapping, a reset to a new identity, and a process
// killed between two upload blocks of the write buffer.

#include "online/client/BaaSManager.h"
#include "online/client/BufferSettings.h"
#include "online/client/WriteBufferedStorage.h"
#include "online/client/tests/StorageServerSupport.h"
#include "online/save/module/BaaSSaveConfiguration.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/BaaSSaveUtil.h"
#include "online/save/module/DataUnit.h"
#include "online/save/module/tests/OtherInstallationSave.h"
#include "online/save/module/tests/S2AuthAdapterSupport.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/gameserver/ApiStorage.h"
#include "runtime/gameserver/Client.h"
#include "runtime/gameserver/Session.h"
#include "runtime/json/JsonMapper.h"
#include "runtime/engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>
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

// --- a kill between two upload blocks of the write buffer

class S3DataUnitKillTest : public S3DataUnitTest {
protected:
    void SetUp() override {
        S3DataUnitTest::SetUp();
        UseWriteBuffer();
    }

    // One object per upload block, so a pass sends the detail record, the active record and the
    // main save one after another.
    void UseWriteBuffer() {
        online::BufferSettings::Editable()->uploadInterval = 10.0f;
        online::BufferSettings::Editable()->retryInterval = 4.0f;
        online::BufferSettings::Editable()->uploadMaxBytes = 1;
        online::BufferSettings::set_StorageBufferMode(online::StorageBufferMode::Write);
        online::BaaSManager::Instance()->Setup("local");
    }

    online::WriteBufferedStorage& Buffered() { return *online::WriteBufferedStorage::Instance(); }

    // Frame time until the loop starts a pass, then until it ended.
    void RunUploadPass() {
        for (int frames = 0; !Buffered().IsBufferUploading() && frames < 60; ++frames) {
            StepFrames(1, 0.5f);
        }
        ASSERT_TRUE(Buffered().IsBufferUploading()) << "no pass started";
        ASSERT_TRUE(StepUntil([&] {
            retryClock->Advance(5.0);
            return !Buffered().IsBufferUploading();
        }));
    }

    // Passes until one finds nothing to send (the outgoing file goes first, then the incoming one).
    void UploadEverything() {
        for (int pass = 0; pass < 3; ++pass) {
            for (int frames = 0; !Buffered().IsBufferUploading() && frames < 60; ++frames) {
                StepFrames(1, 0.5f);
            }
            if (!Buffered().IsBufferUploading()) {
                return;
            }
            ASSERT_TRUE(StepUntil([&] {
                retryClock->Advance(5.0);
                return !Buffered().IsBufferUploading();
            }));
        }
    }

    // The process is killed: nothing more reaches the disk. The next start finds the persistent
    // folder (the buffer files and the preferences) exactly as the kill left it, and a new client
    // and unit on it.
    DataUnit* KillAndStartAgain() {
        const std::filesystem::path atKill = tempRoot() / "disk-at-kill";
        std::filesystem::remove_all(atKill);
        std::filesystem::copy(persistentDataPath(), atKill, std::filesystem::copy_options::recursive);
        units.clear();
        RestartEngine();
        std::filesystem::remove_all(persistentDataPath());
        std::filesystem::copy(atKill, persistentDataPath(), std::filesystem::copy_options::recursive);
        engine::PlayerPrefs::ReloadFromDiskForTests();
        server->Faults().Clear();
        SetUpManager();
        UseWriteBuffer();
        Configure({online::BaaSSaveFeature::Authentication, online::BaaSSaveFeature::DataSync});
        online::BaaSSaveManager::Instance()->set_Adapter(adapter);
        return NewUnit();
    }

    // Another installation on the account saves while this one is down: its active record, then its
    // main save, through a game-server client of its own.
    void OtherInstallationSaves(const std::string& deviceId, const std::string& mainJson) {
        gameserver::Client other("http", server->Host(), server->Port(), kServerKey);
        auto session = Await(other.AuthenticateDeviceAsync(deviceId));
        ASSERT_NE(session, nullptr);
        const auto save = hftest::MakeOtherInstallationSave(session->UserId(), mainJson);
        Await(other.WriteStorageObjectsAsync(session, {save.activeRecord}));
        Await(other.WriteStorageObjectsAsync(session, {save.mainSave}));
    }

    // This installation answered {"level":6} as saved, but was killed between the upload blocks
    // before it went up; meanwhile another installation saved {"level":9}. The data unit of the
    // next start, which reads the other's save as pending.
    DataUnit* HeldSaveThenAnotherInstallationSaves(const std::string& device) {
        SignIn(device);
        DataUnit* unit = NewUnit();
        unit->UpdateSummaryInfo(online::SummaryInfo{});
        unit->EnableSummaryInfoSync();
        EXPECT_TRUE(Await(unit->UploadMainDataAsync(R"({"level":5})", nullptr)));
        RunUploadPass();
        unit->MarkActiveInfoChanged(false);
        EXPECT_TRUE(Await(unit->UploadMainDataAsync(R"({"level":6})", nullptr)));
        server->Faults().FailAfter("PUT /v2/storage", 2, 503, 100);
        RunUploadPass();
        EXPECT_EQ(ServerMainSave().data, R"({"level":5})");

        unit = KillAndStartAgain();
        OtherInstallationSaves(device, R"({"level":9})");
        SignIn(device);
        AwaitEnd(unit->InitSummaryInfoAsync(nullptr));
        EXPECT_EQ(unit->SummaryStatus(), SummaryStatus::Other);
        EXPECT_TRUE(unit->IsCloudDataPending());
        return unit;
    }

    struct ServerMain {
        std::string data;
        std::string version;
    };
    ServerMain ServerMainSave() {
        auto read = Await(online::BaaSSaveUtil::ReadMainDataAsync(nullptr, true));
        EXPECT_TRUE(read.Completed);
        return {read.Data.value_or("<none>"), read.Version};
    }
};

TEST_F(S3DataUnitKillTest, AKillBetweenTwoUploadBlocksLosesNoAnsweredSaveAndLetsNoOlderOneWin) {
    struct Case {
        const char* name;
        int blocksBeforeKill;                     // blocks of the pass that reached the server
        std::optional<std::string> nextStartSave; // what the next start saves before its first pass
        std::string expected;                     // the cloud's main save in the end
    };
    const std::vector<Case> cases = {
        {"after the first block", 1, std::nullopt, R"({"level":6})"},
        {"after the second block", 2, std::nullopt, R"({"level":6})"},
        {"after the first block, then a newer save", 1, std::string(R"({"level":7})"), R"({"level":7})"},
        {"after the second block, then a newer save", 2, std::string(R"({"level":7})"), R"({"level":7})"},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string device = "s3-kill-device-" + std::to_string(round++);
        SignIn(device);
        DataUnit* unit = NewUnit();
        unit->UpdateSummaryInfo(online::SummaryInfo{});
        unit->EnableSummaryInfoSync();
        ASSERT_TRUE(Await(unit->UploadMainDataAsync(R"({"level":5})", nullptr)));
        RunUploadPass();
        ASSERT_EQ(ServerMainSave().data, R"({"level":5})");

        // The record changed, so the next save sends it again before the main save: the pass
        // then has three blocks, and the process dies between two of them.
        unit->MarkActiveInfoChanged(false);
        ASSERT_TRUE(Await(unit->UploadMainDataAsync(R"({"level":6})", nullptr))) << "answered as saved";
        server->Faults().FailAfter("PUT /v2/storage", c.blocksBeforeKill, 503, 100);
        RunUploadPass();
        const ServerMain atKill = ServerMainSave();
        ASSERT_EQ(atKill.data, R"({"level":5})") << "the kill came before the main save's block";

        unit = KillAndStartAgain();
        SignIn(device);
        AwaitEnd(unit->InitSummaryInfoAsync(nullptr));
        EXPECT_EQ(unit->SummaryStatus(), SummaryStatus::Self) << "this installation's own save is no other's";
        EXPECT_FALSE(unit->IsCloudDataPending());
        unit->EnableSummaryInfoSync();
        auto buffered = Await(online::BaaSSaveUtil::ReadMainDataAsync(nullptr, false));
        EXPECT_EQ(buffered.Data.value_or("<none>"), R"({"level":6})") << "the answered save is still held";
        if (c.nextStartSave) {
            ASSERT_TRUE(Await(unit->UploadMainDataAsync(*c.nextStartSave, nullptr)));
        }
        UploadEverything();
        const ServerMain end = ServerMainSave();
        EXPECT_EQ(end.data, c.expected);
        EXPECT_EQ(unit->MainDataVersion(), end.version) << "the version recorded is the cloud's";

        // A third start reads its own save again, with nothing left to send.
        unit = KillAndStartAgain();
        SignIn(device);
        AwaitEnd(unit->InitSummaryInfoAsync(nullptr));
        EXPECT_EQ(unit->SummaryStatus(), SummaryStatus::Self);
        unit->EnableSummaryInfoSync();
        EXPECT_EQ(Await(online::BaaSSaveUtil::ReadMainDataAsync(nullptr, false)).Data.value_or("<none>"),
                  c.expected);
    }
}

TEST_F(S3DataUnitKillTest, AfterAKillBetweenBlocksAnotherInstallationsNewerSaveIsNotOverwrittenByTheHeldOne) {
    const std::string device = "s3-kill-other-device";
    DataUnit* unit = HeldSaveThenAnotherInstallationSaves(device);
    // While the player has not chosen, nothing this installation still holds goes up.
    StepFrames(60, 0.5f);
    EXPECT_FALSE(Buffered().IsBufferUploading());
    EXPECT_EQ(ServerMainSave().data, R"({"level":9})");

    // The player takes the cloud; the game saves the progress it took.
    unit->EnableSummaryInfoSync();
    unit->MarkDataSynced(true, true);
    ASSERT_TRUE(Await(unit->UploadMainDataAsync(R"({"level":9,"taken":true})", nullptr)));
    UploadEverything();
    const ServerMain end = ServerMainSave();
    EXPECT_EQ(end.data, R"({"level":9,"taken":true})") << "the held older save does not win";
    EXPECT_EQ(unit->MainDataVersion(), end.version);
}

TEST_F(S3DataUnitKillTest, ATakenCloudSaveReplacesTheOlderSavesTheBufferHeldEvenBeforeTheGameSaves) {
    const std::string device = "s3-kill-taken-device";
    DataUnit* unit = HeldSaveThenAnotherInstallationSaves(device);
    const std::optional<std::string> taken = unit->PendingCloudDataJson();
    ASSERT_EQ(taken.value_or("<none>"), R"({"level":9})");
    unit->EnableSummaryInfoSync();
    unit->MarkDataSynced(true, true);
    unit->SupersedeHeldMainData(*taken);
    UploadEverything();
    EXPECT_EQ(ServerMainSave().data, R"({"level":9})") << "the rejected {\"level\":6} never goes up";

    // A kill now: the next start holds the taken save, not the rejected one.
    unit = KillAndStartAgain();
    SignIn(device);
    AwaitEnd(unit->InitSummaryInfoAsync(nullptr));
    EXPECT_EQ(unit->SummaryStatus(), SummaryStatus::Self);
    unit->EnableSummaryInfoSync();
    EXPECT_EQ(Await(online::BaaSSaveUtil::ReadMainDataAsync(nullptr, false)).Data.value_or("<none>"),
              R"({"level":9})");
    UploadEverything();
    EXPECT_EQ(ServerMainSave().data, R"({"level":9})");
}

} // namespace
