// The backend-mode switch end to end against the local live-operations server: the backend runs
// Live, a tester types the staging key, and the next start loads the Staging document.
#include "debug/BEDebugData/BEModePopup.h"
#include "debug/tools/BEDebug.h"
#include "debug/tools/BEDebugEventLayer.h"
#include "debug/tools/BETipPopup.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "online/liveops/BEEventControl.h"
#include "online/liveops/BELinkSettingsData.h"
#include "online/liveops/BEModeTypeControl.h"
#include "online/liveops/BERawDataLoader.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/debug/BEDebugData.h"
#include "studio/core/logging/LogDebugData.h"
#include "studio/core/logging/Logger.h"
#include "studio/core/settings/DebugSettings.h"
#include "testing/engine/EngineFixture.h"
#include "testing/servers/liveops/LiveOpsServer.h"

#include <filesystem>
#include <memory>

namespace {

using online::BEEventControl;
using online::BEModeType;

// Takes the backend through two engine starts against one local server and checks which event
// document each start loads. StartBackend points the link settings at the server's Live and
// Staging addresses, initializes the event control and steps the engine until its data is in;
// Events then lists the loaded names. Between the starts, a key typed into the mode popup changes
// the saved mode and removes the cached data file, while the running backend keeps its mode and
// events. The documents and the saved mode have to be set before StartBackend, and RestartEngine
// has to come before the second call.
constexpr const char* kLiveDocument =
    R"({"parentEvents": [{"beParentEventID": 1, "name": "LiveSale", "startTime": 1, "endTime": 2}]})";
// Two events against Live's one, with no name in common, so the list of names alone tells which
// document was loaded.
constexpr const char* kStagingDocument =
    R"({"parentEvents": [{"beParentEventID": 2, "name": "StagingSale", "startTime": 1, "endTime": 2},)"
    R"( {"beParentEventID": 3, "name": "StagingGift", "startTime": 1, "endTime": 2}]})";

class BackendModeSwitchTest : public hftest::EngineFixture {
protected:
    void TearDown() override {
        studio::Logger::UnRegisterHandler(debugtools::BEDebug::Handler());
        fw::BuildSettings::Reset();
        hftest::EngineFixture::TearDown();
    }
    void StartBackend() {
        fw::BuildSettings::set_DevelopmentBuild(true);
        studio::DebugSettings::Instance()->set_IsEnabled(true);
        studio::BEDebugData::EditableSettings()->enableLog = true;
        // StartBackend runs twice in the test, so the module is added only when no instance exists
        // yet.
        if (studio::LogDebugData::SettingsInstance() == nullptr) {
            studio::DebugSettings::Instance()->AddModule(std::make_unique<studio::LogDebugData>());
        }
        studio::LogDebugData::set_LogLevel(studio::LogLevel::INFO);
        auto* links = online::BELinkSettingsData::Editable();
        links->links = {{"Live", server_.Url("Live"), ""}, {"Staging", server_.Url("Staging"), ""}};
        links->allowLoopbackHttp = true;
        BEEventControl::Instance()->Initialize();
        // Initialize does not finish the load by itself; waiting here lets a caller read Events
        // right after StartBackend.
        ASSERT_TRUE(StepUntil([] { return BEEventControl::Instance()->IsLoaded(); }));
    }
    static std::vector<std::string> Events() {
        std::vector<std::string> names;
        for (const auto& e : BEEventControl::Instance()->m_EventData.m_AllDataList) {
            names.push_back(e.name);
        }
        return names;
    }
    hftest::LiveOpsServer server_;
};

TEST_F(BackendModeSwitchTest, TheStagingKeyMovesTheNextStartToTheStagingDocument) {
    server_.SetDocument("Live", kLiveDocument);
    server_.SetDocument("Staging", kStagingDocument);
    // Saved before the first start, so that the start does not depend on a mode left behind
    // earlier.
    online::BEModeTypeControl::SaveBEModeType(BEModeType::Live);
    StartBackend();
    EXPECT_EQ(Events(), std::vector<std::string>{"LiveSale"});
    ASSERT_NE(debugtools::BEDebug::Instance(), nullptr) << "the backend's debug log is on";
    EXPECT_FALSE(debugtools::BEDebug::Instance()->Items().empty());
    EXPECT_TRUE(std::filesystem::exists(online::BERawDataLoader::BEDataFilePath()));

    // The first key stands for Live and the second for Staging; typing the second one below is
    // what selects Staging.
    debugtools::BEModePopup::SetCheatData({"live-key-0001", "staging-key-0002"});
    auto* popup = debugtools::BEModePopup::Create();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_TitleTxt->text(), "Live Mode");
    popup->m_InputField->set_text("staging-key-0002");
    popup->m_OKBtn->onClick().Invoke();
    EXPECT_EQ(popup->m_TitleTxt->text(), "Staging Mode");
    EXPECT_EQ(debugtools::BETipPopup::Instance()->m_TipTxt->text(), "Welcome to Staging mode, please restart the game");
    // With the cached Live data gone, the next start cannot fall back on it and has to load a
    // document again.
    EXPECT_FALSE(std::filesystem::exists(online::BERawDataLoader::BEDataFilePath()));
    EXPECT_EQ(BEEventControl::ModeType(), BEModeType::Live) << "until the next start";
    EXPECT_EQ(Events(), std::vector<std::string>{"LiveSale"});

    RestartEngine();
    StartBackend();
    EXPECT_EQ(BEEventControl::ModeType(), BEModeType::Staging);
    EXPECT_EQ(Events(), (std::vector<std::string>{"StagingSale", "StagingGift"}));
    // Counted over both starts: the Live start never asked for the Staging document, and the
    // second start fetched it exactly once.
    EXPECT_EQ(server_.Requests("Staging"), 1u);
    const auto all = debugtools::BEDebugEventLayer::EventLists(debugtools::BEDebugEventLayer::EventSet::All);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].size(), 2u) << "the event page reads the new cached document";
}

} // namespace
