// The backend's event control: its start-up road on the loopback server, which events run, what
// the store and the other readers get from the document, the cloud copy's event states, and the
// start-up decision point with the mode keys.
#include "analytics/CampaignManager.h"
#include "analytics/MirraFlurry.h"
#include "studio/core/debug/BEDebugStatus.h"
#include "game/core/GameRewardData.h"
#include "debug/BEDebugData/BEModePopup.h"
#include "online/liveops/BEDDNARequestLock.h"
#include "online/liveops/BEEventControl.h"
#include "online/liveops/BELinkSettingsData.h"
#include "online/liveops/BEModeTypeControl.h"
#include "online/liveops/BERemoteGLDSync.h"
#include "online/liveops/BERequestPreparationData.h"
#include "online/liveops/BESaveData.h"
#include "online/liveops/GameBEColorConfig.h"
#include "online/liveops/GameBEControl.h"
#include "online/liveops/VEZevUzirOzez.h"
#include "testing/engine/EngineFixture.h"
#include "testing/servers/liveops/LiveOpsServer.h"

#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/sdk/NativeSdk.h"

#include "platform/LMKConfigRequester.h"
#include "platform/RemoteConfigManager.h"
#include "runtime/sdk/PublisherAnalyticsSdk.h"

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using online::BEEventControl;
using online::RawDataSourceType;

// Feeds one small document to the event control and checks which events run and what the store,
// colour, update and sync readers make of it. Apply parses the text, sets the clock and hands the
// result to ApplyRawData; the start-up test instead lets Initialize download the same text from
// the loopback server. The tests share the singletons behind Instance, so a later step sees what
// an earlier one applied, and a changed clock or cloud copy counts once the matching update method
// is called. The last tests cover the start-up answer, which fills the mode popup, and the request
// lock.
constexpr const char* kDocument = R"({
  "app": {"forceUpdate": {"Android": {"minVersion": "2.1.0", "isMandatory": true, "popupShowInterval": 12}}},
  "parentEvents": [
    {"beParentEventID": 1, "name": "Past", "startTime": 100, "endTime": 200,
     "newpackItems": [{"beEventID": 10, "packageId": 1}]},
    {"beParentEventID": 2, "name": "Now", "startTime": 900, "endTime": 2000,
     "saleItems": [{"beEventID": 20, "storeID": 10, "packageId": 1}],
     "newpackItems": [{"beEventID": 21, "packageId": 1}]},
    {"beParentEventID": 3, "name": "CloudNow", "startTime": 900, "endTime": 2000, "cloudSync": true},
    {"beParentEventID": 4, "name": "Later", "startTime": 5000, "endTime": 6000}],
  "packages": [{"packageId": 1, "grants": [{"grantType": "Gem", "grantValue": 120}]}],
  "colors": {"sale": "FFDD3B"}
})";

class BEEventControlTest : public hftest::EngineFixture {
protected:
    // The clock is set before the data is handed over because the tests read the list of running
    // events straight after this call. A failed ASSERT in here leaves only this helper, so the
    // test goes on and fails at its own checks.
    void Apply(std::int64_t now) {
        std::string error;
        auto data = online::BERawDataLoader::Parse(kDocument, 1 << 20, error);
        ASSERT_TRUE(data.has_value()) << error;
        control()->SetNowForTests(now);
        control()->ApplyRawData({RawDataSourceType::Remote, std::move(data)});
    }
    static BEEventControl* control() { return BEEventControl::Instance(); }
    // Copies the names in the order of the active list, so comparing the result also checks that
    // order.
    static std::vector<std::string> Active() {
        std::vector<std::string> names;
        for (const auto& e : control()->m_EventData.m_ActiveDataList) {
            names.push_back(e.name);
        }
        return names;
    }
};

TEST_F(BEEventControlTest, TheStartUpLoadsTheModesDocumentAndReportsItsSource) {
    hftest::LiveOpsServer server;
    server.SetDocument("Staging", kDocument);
    auto* links = online::BELinkSettingsData::Editable();
    links->links = {{"Staging", server.Url("Staging"), ""}};
    // The test server speaks plain http, which the loader refuses unless this is set.
    links->allowLoopbackHttp = true;
    // Saved before Initialize, which loads the stored mode and picks the link by it; the document
    // is registered under Staging only.
    online::BEModeTypeControl::SaveBEModeType(online::BEModeType::Staging);
    EXPECT_FALSE(online::GameBEControl::BEReady());
    control()->Initialize();
    EXPECT_EQ(BEEventControl::ModeType(), online::BEModeType::Staging);
    // Initialize only starts the download. Nothing has arrived before frames are stepped, so the
    // state still reads as started here.
    EXPECT_EQ(studio::BEDebugStatus::Instance().EventJsonDownloadState, "download start");
    ASSERT_TRUE(StepUntil([] { return control()->IsLoaded(); }));
    EXPECT_EQ(control()->RawDataSourceType, RawDataSourceType::Remote);
    // All four events of the document are kept, also the past and the later one; the time window
    // decides only about the active list.
    EXPECT_EQ(control()->m_EventData.m_AllDataList.size(), 4u);
    EXPECT_TRUE(online::GameBEControl::BEReady());
    const auto& status = studio::BEDebugStatus::Instance();
    EXPECT_EQ(status.EventJsonDownloadState, "download success, remote");
    EXPECT_TRUE(status.RequestJsonComplete);
    EXPECT_FALSE(status.categoryLog.Lines("LoadJson").empty());
    ExpectLogContains("[BE]");
    ExpectLogContains("RawDataSourceType Remote");
    EXPECT_EQ(server.Requests("Staging"), 1u);
    // A second call must not download again. The two frames give an unwanted request time to reach
    // the server before the count is read.
    control()->Initialize();
    StepFrames(2);
    EXPECT_EQ(server.Requests("Staging"), 1u) << "started once";
}

TEST_F(BEEventControlTest, EventsRunInsideTheirWindowAndTheStoreGetsTheirItems) {
    // At 1000 the events with the window 900 to 2000 run. The one that ended at 200 is over and
    // the one that starts at 5000 has not begun.
    Apply(1000);
    EXPECT_EQ(Active(), (std::vector<std::string>{"Now", "CloudNow"}));
    online::GameBEControl* game = online::GameBEControl::Instance();
    ASSERT_NE(game->m_StoreData, nullptr);
    // 10 is the storeID of the sale item, not its beEventID, which is 20. The item also carries
    // its parent event and the package it names, so its reward is the 120 gems of package 1.
    const auto* sale = game->m_StoreData->GetSaleItemData(10);
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->parentData.name, "Now");
    EXPECT_EQ(sale->GetRewardData().GetRewardCount("Gem"), 120);
    EXPECT_EQ(game->m_StoreData->GetSaleItemData(11), nullptr);
    // The past event brings a new pack too, with beEventID 10, but its window is over, so only
    // item 21 of the running event is left.
    const auto packs = game->GetNewpackStoreData();
    ASSERT_EQ(packs.size(), 1u) << "only the running event's new pack";
    EXPECT_EQ(packs[0].itemData.beEventID, 21);

    // A purchase is remembered only while its event runs.
    game->m_StoreData->AddPurchaseData(*sale);
    EXPECT_NE(game->m_StoreData->GetPurchaseData(10), nullptr);
    // 3000 lies after the end at 2000 and before the start at 5000, so no event is left to run.
    // The test sets the clock and then asks for the update itself, which also clears the purchase.
    control()->SetNowForTests(3000);
    control()->UpdateEventActive();
    EXPECT_TRUE(Active().empty());
    EXPECT_EQ(game->m_StoreData->GetPurchaseData(10), nullptr) << "the ended event's purchase is forgotten";
}

TEST_F(BEEventControlTest, TheCloudCopySwitchesCloudSyncedEventsOnly) {
    Apply(1000);
    // The copy switches off events 2 and 3, but only event 3 has cloudSync set in the document, so
    // only CloudNow leaves the active list.
    ASSERT_TRUE(online::BESaveData::ResetFromJson(R"({"switchedOffEvents": [2, 3]})"));
    control()->UpdateCloudEventActive();
    EXPECT_EQ(Active(), std::vector<std::string>{"Now"}) << "event 2 is not cloud-synced and keeps running";
    // With the list emptied, the event comes back from the data already applied; the document is
    // not applied a second time.
    ASSERT_TRUE(online::BESaveData::ResetFromJson(R"({"switchedOffEvents": []})"));
    control()->UpdateCloudEventActive();
    EXPECT_EQ(Active(), (std::vector<std::string>{"Now", "CloudNow"}));
}

TEST_F(BEEventControlTest, ReadersOfTheDocumentGetItsValuesOrTheirDefaults) {
    EXPECT_EQ(online::VEZevUzirOzez::GetForceUpdateInfo(), nullptr) << "no document yet";
    // The red part 0.1 differs from the 1.0 that the document's colour gives, so the two reads of
    // "sale" show which source was used.
    const engine::Color fallback{0.1f, 0.2f, 0.3f, 1.0f};
    EXPECT_EQ(online::GameBEColorConfig::GetColor("sale", fallback).r, fallback.r);
    Apply(1000);
    auto info = online::VEZevUzirOzez::GetForceUpdateInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->MinimumVersion(), "2.1.0");
    EXPECT_TRUE(info->IsMandatoryUpdate());
    EXPECT_FLOAT_EQ(info->PopupShowIntervalHours(), 12.0f);
    // The document's colour begins with FF, and 255 / 255 gives 1.0, so the fallback is no longer
    // used.
    EXPECT_FLOAT_EQ(online::GameBEColorConfig::GetColor("sale", fallback).r, 1.0f);
    // This overload takes its default as hex text. The name is not in the document, so the red
    // part comes from 50 in hex: 80 / 255, about 0.31.
    EXPECT_FLOAT_EQ(online::GameBEColorConfig::GetColor("missing", "502B65").r, 0x50 / 255.0f);

    // Events 1 and 2 are linked. Asked for all, the sync returns both; asked for running ones at
    // 1000, it drops event 1, whose window ended at 200.
    online::BERemoteGLDSync::SetLinkedParentIds({1, 2});
    EXPECT_EQ(online::BERemoteGLDSync::GetParentData(false).size(), 2u);
    const auto running = online::BERemoteGLDSync::GetParentData(true);
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(running[0].name, "Now");
}

// One start-up answer and whether it should leave keys in the mode popup. The name becomes the
// suffix of the generated test.
struct CheatCase {
    const char* name;
    const char* answer; // the answer's parameters
    bool keysSet;
};

class CheatDataTest : public BEEventControlTest, public ::testing::WithParamInterface<CheatCase> {};

TEST_P(CheatDataTest, TheStartUpAnswerHandsTheKeysToTheModePopupOnly) {
    const CheatCase& c = GetParam();
    std::vector<std::string> tracked;
    // Keeps only the beTrack events, which report an answer without usable keys. The listener has
    // to be in place before the answer is handed over, or the report would be missed.
    analytics::MirraFlurry::set_EventListener([&](const std::string& name, const auto& parameters) {
        if (name == "beTrack") {
            tracked.push_back(std::any_cast<std::string>(parameters.at("beTrackInfo")));
        }
    });
    auto campaign = std::make_shared<online::BERequestPreparationData>();
    campaign->OnResponseReceived(json::Tree::parse(c.answer));
    // The listener holds a reference to the local vector, so it must be gone before this test
    // returns.
    analytics::MirraFlurry::set_EventListener(nullptr);
    EXPECT_EQ(debugtools::BEModePopup::CheatData().has_value(), c.keysSet);
    if (c.keysSet) {
        EXPECT_TRUE(tracked.empty());
        EXPECT_FALSE(LogContains("live-secret-123")) << "keys are never logged";
        // A wrong key is tried first and leaves the way open for the right one that follows.
        EXPECT_EQ(debugtools::BEModePopup::CheckKey("wrong"), debugtools::BEModePopup::KeyResult::Wrong);
        EXPECT_EQ(debugtools::BEModePopup::CheckKey("stage-secret-456"), debugtools::BEModePopup::KeyResult::Staging);
        // A matching key stores the mode's name in the prefs and nothing more. No load has run in
        // this test, so the current mode is still the QA that stands before the first load.
        EXPECT_EQ(engine::PlayerPrefs::GetString(online::BEModeTypeControl::kPrefsKey), "Staging");
        EXPECT_EQ(online::BEModeTypeControl::CurrentMode(), online::BEModeType::QA) << "the next start switches";
    } else {
        EXPECT_EQ(tracked, std::vector<std::string>{"no beCheatData"});
        // Without keys the popup answers NoKeys, not Wrong, so a caller can tell a missing set of
        // keys from a bad entry.
        EXPECT_EQ(debugtools::BEModePopup::CheckKey(""), debugtools::BEModePopup::KeyResult::NoKeys);
    }
}

// The keys may come as an object or as text that itself holds JSON, and both forms must fill the
// popup. A missing entry and an empty one are treated alike: no keys are set and one report is
// tracked.
INSTANTIATE_TEST_SUITE_P(
    Answers, CheatDataTest,
    ::testing::Values(
        CheatCase{"AsText", R"({"beCheatData": "{\"liveKey\": \"live-secret-123\", \"stagingKey\": \"stage-secret-456\"}"})",
                  true},
        CheatCase{"AsObject", R"({"beCheatData": {"liveKey": "live-secret-123", "stagingKey": "stage-secret-456"}})",
                  true},
        CheatCase{"Missing", R"({"other": 1})", false}, CheatCase{"Empty", R"({"beCheatData": ""})", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BEEventControlTest, TheStartUpDecisionPointReleasesTheLockWhenRefused) {
    auto& analyticsSdk = sdk::PublisherAnalyticsSdk::Current();
    // The refusal is scripted before the request is made, so the request for the decision point
    // meets it.
    analyticsSdk.FailRemoteValue("beStartup", "refused");
    analyticsSdk.CompleteFetch(true);
    platform::RemoteConfigManager::Instance()->set_Requester(platform::LMKConfigRequester::Instance());
    analytics::CampaignManager::Instance()->Initialize([](bool) {});
    ASSERT_TRUE(analytics::CampaignManager::Instance()->IsInitialized());
    online::BERequestPreparationData::RequestStartup();
    // The refusal is handled over the next frames; the lock is looked at only after that.
    StepFrames(3);
    const auto& requests = analytics::CampaignManager::Instance()->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].decisionPoint, "beStartup");
    EXPECT_TRUE(studio::BEDebugStatus::Instance().CampaignInitialized);
    EXPECT_EQ(online::BEDDNARequestLock::HolderId(), std::nullopt) << "the refused request gave the slot back";
    // An empty holder alone would not prove that the slot can be used again, so a second lock is
    // created and has to be able to take it.
    auto next = online::BEDDNARequestLock::CreateLock("next");
    EXPECT_TRUE(online::BEDDNARequestLock::TryRetain(next));
}

} // namespace
