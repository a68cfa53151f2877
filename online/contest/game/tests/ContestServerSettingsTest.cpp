// The contest's server choice at start-up (saved mode, staging tester, cloud-save debug data) with
// its image-store entry and RPC prefix, the RPC names, the image paths, the time key and the saved
// mode's refusal of unknown names.

#include "debug/DebugLayer2.h"
#include "debug/ProductionModeSwitch.h"
#include "studio/core/debug/StagingNakamaSaveData.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "online/client/BaaSManager.h"
#include "online/client/SignController.h"
#include "online/client/SpecificAnonymousSigner.h"
#include "online/contest/game/BaasMPServerUtil.h"
#include "online/contest/game/BaasMPTool.h"
#include "online/contest/game/FCNakamaKey.h"
#include "online/save/game/BaaSSaveDebugData.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "studio/core/settings/DebugSettings.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using online::BaasMPServerUtil;
using online::FCNakamaKey;

// Checks how Init turns the build flag, the debug settings, the stored mode and the staging id
// into one server name, and how the RPC prefix, the image paths and the staging signer follow from
// it. Those inputs and the result are process-wide, so each test puts its inputs in place, calls
// Init and then reads the static accessors. The table test also clears what the previous row left
// behind, because Init and the mode switch build on existing state. The time key and the mode
// switch are tested without Init.
class ContestServerSettingsTest : public hftest::EngineFixture {
protected:
    // The user id and the build flag are static and would carry over into the next test, so both
    // are put back before the base fixture is torn down.
    void TearDown() override {
        FCNakamaKey::set_UserID("");
        fw::BuildSettings::set_DevelopmentBuild(development_);
        hftest::EngineFixture::TearDown();
    }
    // Initialised when the fixture object is built, before the test body runs, so it holds the
    // flag as it was before a case changed it.
    const bool development_ = fw::BuildSettings::IsDevelopmentBuild();
};

TEST_F(ContestServerSettingsTest, InitChoosesTheServerAndItsImageStoreEntry) {
    struct Case {
        const char* name;
        bool development;
        bool debugOn;
        std::string debugServer; // the cloud-save debug data's
        std::string savedMode;   // the production-mode switch's stored text
        std::string stagingId;
        std::string server;
        // Kept apart from the server name because the two can differ: in "saved mode wins" the
        // server is pro, yet the staging id still registers its signer.
        bool stagingSigner;
    };
    // In a development build a known saved mode comes first, then a staging id, then the debug
    // data's server name if debug is on, and otherwise pro. With debug on, an empty debug name
    // gives test. A release build ends at pro in each of its rows.
    const std::vector<Case> cases = {
        {"release, nothing set", false, false, "test", "", "", "pro", false},
        {"development, debug off", true, false, "test", "", "", "pro", false},
        {"development, debug on", true, true, "test", "", "", "test", false},
        {"debug on, empty name", true, true, "", "", "", "test", false},
        // A store build obeys no debug asset, whatever its server name.
        {"release, debug on", false, true, "staging", "", "", "pro", false},
        {"staging tester", true, false, "test", "", "dev-1", "staging", true},
        {"saved mode wins", true, true, "test", "pro", "dev-1", "pro", true},
        // Without a staging access code a store build cannot have stored either.
        {"store build ignores a stored mode and staging id", false, true, "test", "staging", "dev-1", "pro", false},
        {"saved staging", true, false, "", "staging", "", "staging", false},
        {"unknown saved mode ignored", true, true, "test", "qa", "", "test", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fw::BuildSettings::set_DevelopmentBuild(c.development);
        studio::DebugSettings::Instance()->set_IsEnabled(c.debugOn);
        online::BaaSSaveDebugData::Editable()->serverName = c.debugServer;
        engine::PlayerPrefs::DeleteKey(debugtools::ProductionModeSwitch::kModeKey);
        // The mode in memory is cleared along with the stored text; otherwise a row without a
        // saved mode would run with the mode of the row before.
        debugtools::ProductionModeSwitch::set_ModeName("");
        if (!c.savedMode.empty()) {
            engine::PlayerPrefs::SetString(debugtools::ProductionModeSwitch::kModeKey, c.savedMode);
        }
        // The switch component is what brings the stored text into ModeName, so it is created
        // after the text is written and given a frame to run before Init.
        engine::GameObject::Create("ModeSwitch")->AddComponent<debugtools::ProductionModeSwitch>();
        StepFrames(1);
        studio::StagingNakamaSaveData::Save({c.stagingId});
        // The layer list is shared as well. Without the clearing, "layer2_nakama" from a staging
        // row would still be found in the next row.
        debugtools::DebugLayer2::Config::Clear();
        // Init leaves a registered signer in place, so the one from the previous row has to go.
        // Otherwise the store-build row after "saved mode wins" would find a signer where none is
        // expected.
        online::BaaSManager::Instance()->UnRegisterSigner(online::SignMode::PersistentAnonymous);

        BaasMPServerUtil::Init();

        EXPECT_EQ(BaasMPServerUtil::ServerName(), c.server);
        ASSERT_TRUE(BaasMPServerUtil::HasServerSetting());
        EXPECT_EQ(BaasMPServerUtil::serverSetting()->serverName, c.server);
        EXPECT_EQ(BaasMPServerUtil::RPCVersion(), "v1");
        EXPECT_EQ(BaasMPServerUtil::GameName(), "GAME_NAME");
        EXPECT_EQ(BaasMPServerUtil::IsStagingTest(), c.stagingSigner);
        // The cast gives null both for no signer and for a signer of another type, so the check
        // below covers either case.
        auto signer = std::dynamic_pointer_cast<online::SpecificAnonymousSigner>(
            online::BaaSManager::Instance()->SignController().GetSigner(online::SignMode::PersistentAnonymous));
        EXPECT_EQ(signer != nullptr, c.stagingSigner);
        if (signer != nullptr) {
            EXPECT_EQ(signer->DeviceId(), c.stagingId);
        }
        const auto& layers = debugtools::DebugLayer2::Config::Layers();
        // The debug layer follows the server name and not the signer: "saved mode wins" has the
        // staging signer but no layer.
        EXPECT_EQ(std::find(layers.begin(), layers.end(), "layer2_nakama") != layers.end(), c.server == "staging");
        ExpectLogContains("BaasMPServerUtil->Init: server: " + c.server + ", rpc version: v1");
    }
}

// The staging id still decides the server, but a signer that is already registered stays.
// Comparing the pointers shows it is the same object, not an equal copy.
TEST_F(ContestServerSettingsTest, TheStagingSignerDoesNotReplaceARegisteredOne) {
    auto own = std::make_shared<online::SpecificAnonymousSigner>();
    own->set_SpecificDeviceId("mine");
    online::BaaSManager::Instance()->RegisterSigner(online::SignMode::PersistentAnonymous, own, true);
    studio::StagingNakamaSaveData::Save({"dev-1"});
    BaasMPServerUtil::Init();
    EXPECT_EQ(BaasMPServerUtil::ServerName(), "staging");
    EXPECT_EQ(online::BaaSManager::Instance()->SignController().GetSigner(online::SignMode::PersistentAnonymous), own);
}

TEST_F(ContestServerSettingsTest, AServerWithoutAnImageStoreEntryKeepsTheContestOff) {
    studio::DebugSettings::Instance()->set_IsEnabled(true);
    // Unlike the stored mode, the debug data's name is not checked against the known servers, so
    // "qa" gets through as the server name. It counts in development builds, so the test relies on
    // the build flag the fixture starts with.
    online::BaaSSaveDebugData::Editable()->serverName = "qa";
    BaasMPServerUtil::Init();
    EXPECT_EQ(BaasMPServerUtil::ServerName(), "qa");
    // With no matching entry the prefix and the base URL stay empty; nothing is borrowed from
    // another server's entry.
    EXPECT_FALSE(BaasMPServerUtil::HasServerSetting());
    EXPECT_EQ(BaasMPServerUtil::RPCVersion(), "");
    EXPECT_EQ(BaasMPServerUtil::DownloadBaseUrl(), "");
    ExpectLogContains("BaasMPServerUtil->Init: no image-store entry for the server \"qa\"");
}

TEST_F(ContestServerSettingsTest, TheRpcNamesCarryTheChosenPrefix) {
    // Changed before Init so that the chosen server brings v7 with it. The assertion on "pro"
    // below confirms that entry 1 is the one in use.
    online::BaasMPBridgeSettings::Editable()->textureServers.at(1).rpcVersion = "v7";
    BaasMPServerUtil::Init();
    ASSERT_EQ(BaasMPServerUtil::ServerName(), "pro");
    struct Case {
        std::string name;
        std::string expected;
    };
    // The text after the prefix is not always the function's name: mp_get_next_contest_time gives
    // mp_get_time_to_next_contest.
    const std::vector<Case> cases = {
        {FCNakamaKey::mp_get_voting_work_pair(), "v7_mp_get_voting_work_pair"},
        {FCNakamaKey::mp_vote(), "v7_mp_vote"},
        {FCNakamaKey::mp_get_opened_contests(), "v7_mp_get_opened_contests"},
        {FCNakamaKey::mp_get_next_contest_time(), "v7_mp_get_time_to_next_contest"},
        {FCNakamaKey::mp_has_participated_contests(), "v7_mp_has_participated_contests"},
        {FCNakamaKey::mp_submit_work(), "v7_mp_submit_work"},
        {FCNakamaKey::mp_get_last_contest(), "v7_mp_get_last_contest"},
        {FCNakamaKey::mp_get_finished_contests(), "v7_mp_get_finished_contests"},
        {FCNakamaKey::mp_get_my_contests_rewards(), "v7_mp_get_my_contests_rewards"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.name, c.expected);
    }
    // The three class-level names keep the prefix of their first use; the others follow it.
    BaasMPServerUtil::set_RPCVersion("v8");
    EXPECT_EQ(FCNakamaKey::mp_vote(), "v7_mp_vote");
    EXPECT_EQ(FCNakamaKey::mp_submit_work(), "v8_mp_submit_work");
}

TEST_F(ContestServerSettingsTest, UploadAndDownloadPaths) {
    auto* settings = online::BaasMPBridgeSettings::Editable();
    settings->gameName = "G";
    // The fields are the server name, the download base, the upload base and the RPC prefix. With
    // no mode or staging id set Init picks pro, so the single entry has to carry that name.
    settings->textureServers = {{"pro", "https://cdn.example.test/img", "https://up.example.test/bucket", "v1"}};
    BaasMPServerUtil::Init();
    FCNakamaKey::set_UserID("u1");
    // The first part is the path below either base URL and contains the user id, which is why the
    // id is set beforehand. The second part is the same path behind the upload base.
    const auto [relative, upload] = BaasMPServerUtil::GetUploadPath("outfits/x.jpg");
    EXPECT_EQ(relative, "G/players/u1/outfits/x.jpg");
    EXPECT_EQ(upload, "https://up.example.test/bucket/G/players/u1/outfits/x.jpg");
    EXPECT_EQ(BaasMPServerUtil::GetDownloadPath(relative), "https://cdn.example.test/img/G/players/u1/outfits/x.jpg");

    struct Case {
        std::string address; // from another player's record
        std::string url;     // empty: refused
    };
    // A relative address is put behind the download base, and a full one must already begin with
    // that base and a slash. "imgX" shares the letters of "img" but not the folder, so it is
    // refused. Parent steps, a leading slash, a space, a query, another host and another scheme
    // are refused too, and the caller sees an empty string.
    const std::vector<Case> cases = {
        {"G/players/u2/outfits/a.jpg", "https://cdn.example.test/img/G/players/u2/outfits/a.jpg"},
        {"https://cdn.example.test/img/G/players/u2/a.jpg", "https://cdn.example.test/img/G/players/u2/a.jpg"},
        {"G/players/../../secret", ""},
        {"/etc/passwd", ""},
        {"G/players/u2/a b.jpg", ""},
        {"G/players/u2/a.jpg?x=1", ""},
        {"https://evil.example.test/img/a.jpg", ""},
        {"https://cdn.example.test/imgX/a.jpg", ""},
        {"https://cdn.example.test/img/../a.jpg", ""},
        {"file:///etc/passwd", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(BaasMPServerUtil::GetSafeDownloadPath(c.address), c.url);
    }
}

// Later times give smaller keys, so sorting by key in rising order puts the newest first. The
// values fit a count of the seconds left until MaxValue: from 2026 that is about 251.6 billion,
// which fills twelve digits.
TEST_F(ContestServerSettingsTest, TheTimeKeyFallsAsTimePasses) {
    const base::DateTime now(2026, 12, 28, 12, 0, 0);
    const std::string a = online::BaasMPTool::GetTimeKey(now);
    const std::string b = online::BaasMPTool::GetTimeKey(now.AddSeconds(1));
    EXPECT_EQ(a.size(), 12u);
    EXPECT_EQ(std::stoll(a) - std::stoll(b), 1);
    EXPECT_LT(b, a);
    // The zeros pad the key to its full width, which keeps the text order equal to the number
    // order.
    EXPECT_EQ(online::BaasMPTool::GetTimeKey(base::DateTime::MaxValue), "000000000000");
    EXPECT_GE(online::BaasMPTool::GetTimeKey().size(), 12u);
}

TEST_F(ContestServerSettingsTest, TheModeSwitchTakesOnlyKnownServerNames) {
    struct Case {
        std::string stored;
        std::string mode;
    };
    // The names are compared exactly: a capital letter or a trailing space makes a stored name
    // unknown, and the mode stays empty.
    const std::vector<Case> cases = {{"test", "test"}, {"pro", "pro"}, {"staging", "staging"}, {"qa", ""},
                                     {"Pro", ""},      {"pro ", ""},   {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Without this a refused name could leave the mode of the row before in place, and "qa"
        // would read as "staging".
        debugtools::ProductionModeSwitch::set_ModeName("");
        engine::PlayerPrefs::SetString(debugtools::ProductionModeSwitch::kModeKey, c.stored);
        engine::GameObject::Create("ModeSwitch")->AddComponent<debugtools::ProductionModeSwitch>();
        StepFrames(1);
        EXPECT_EQ(debugtools::ProductionModeSwitch::ModeName(), c.mode);
    }
    ExpectLogContains("ProductionModeSwitch->ModeName: ignored the unknown server mode \"qa\"");
}

} // namespace
