/*
 * Checks when the session-start command opens its placement and what it does when the placement
 * closes. The fixture builds an injection context with the settings model, a fake location manager
 * and replaceable parameters, and counts banner requests. One test runs a table of permission
 * cases, the other follows a single placement from opening to close. Preferences, parameters and
 * the no-ads state must be set before Run, because the command reads them while it executes.
 */
#include "framework/services/ads/ShowSessionStartCommand.h"
#include "framework/data/GeneralParameterConfigModel.h"
#include "framework/data/SettingsStateModel.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "framework/services/ads/tests/FakeLocations.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/inject/Context.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fw {
namespace {

class TestParameters : public GeneralParameterConfigModel {
public:
    // Replaces the whole list, so an empty one puts every parameter back to the default the
    // command passes.
    void Set(std::vector<GeneralParameterConfigData> rows) { _configs = std::move(rows); }
};

// The value is text whatever the type, as in "float" with "4.5".
GeneralParameterConfigData Row(const std::string& id, const std::string& type, const std::string& value) {
    GeneralParameterConfigData row;
    row.id = id;
    row.type = type;
    row.value = value;
    return row;
}

class ShowSessionStartCommandTest : public testdata::GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        root_ = engine::GameObject::Create("ContextRoot");
        context_ = std::make_unique<inject::Context>(root_);
        auto& b = context_->injectionBinder();
        // The database belongs to the base fixture, so the context gets a pointer that does not
        // own it.
        b.Bind<IGameDB>().ToValue(inject::NonOwning<IGameDB>(db.get()));
        b.Bind<SyncStatesSignal>().ToSingleton();
        b.Bind<SettingsStateModel>().ToSingleton();
        b.Bind<fw::RequestBannersSignal>().ToSingleton();
        // The fixture keeps its own pointer to the fake that is bound under the interface, so
        // tests can read the handles the command was given.
        locations_ = std::make_shared<adstest::FakeLocationManager>();
        b.Bind<fw::ILocationManager>().ToValue(
            std::static_pointer_cast<fw::ILocationManager>(locations_));
        parameters_ = std::make_shared<TestParameters>();
        b.Bind<GeneralParameterConfigModel>().ToValue(
            std::static_pointer_cast<GeneralParameterConfigModel>(parameters_));
        b.GetInstance<fw::RequestBannersSignal>()->AddListener([this] { ++bannerRequests_; });
    }
    void TearDown() override {
        // The context goes before the root object it was built on and before the base fixture ends
        // the database it points to.
        context_.reset();
        engine::Object::DestroyImmediate(root_);
        GameDbTest::TearDown();
    }
    // The pointer from Create is dropped once Execute returns, so a command waiting for its
    // placement lives on only through what it set up in Execute.
    void Run() { context_->injectionBinder().Create<ShowSessionStartCommand>()->Execute(); }

    engine::GameObject* root_ = nullptr;
    std::unique_ptr<inject::Context> context_;
    std::shared_ptr<adstest::FakeLocationManager> locations_;
    std::shared_ptr<TestParameters> parameters_;
    int bannerRequests_ = 0;
};

// One row of the table. `log` is a fragment of the expected output; it shows which check decided,
// which the number of handles alone cannot tell.
struct Case {
    const char* name;
    bool noAds;
    std::vector<GeneralParameterConfigData> parameters;
    std::optional<int> timesLaunched; // none: never stored
    bool shown;
    const char* log;
};

TEST_F(ShowSessionStartCommandTest, ShowsThePlacementOnlyWhenAllowed) {
    const std::vector<Case> cases = {
        {"no ads bought", true, {}, 3, false, "No ads bought - skip showing session start"},
        {"no ads bought, not disabled on it",
         true,
         {Row("DisableSessionStartOnNoAds", "bool", "false")},
         3,
         true,
         "App Launch count : 3"},
        {"first session, allowed by default", false, {}, 1, true, "ShowSessionStartOnFirstSession :True"},
        {"first session, not allowed",
         false,
         {Row("ShowSessionStartOnFirstSession", "bool", "false")},
         1,
         false,
         "skipping show in first game session"},
        {"no launch counted yet counts as the first",
         false,
         {Row("ShowSessionStartOnFirstSession", "bool", "false")},
         std::nullopt,
         false,
         "App Launch count : 1"},
        {"second session",
         false,
         {Row("ShowSessionStartOnFirstSession", "bool", "false")},
         2,
         true,
         "App Launch count : 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so a handle or log line left from the previous case could
        // otherwise satisfy this one.
        locations_->handles.clear();
        ClearLog();
        context_->injectionBinder().GetInstance<SettingsStateModel>()->SetNoAds(c.noAds);
        parameters_->Set(c.parameters);
        if (c.timesLaunched) {
            engine::PlayerPrefs::SetInt("TimesLaunched", *c.timesLaunched);
        } else {
            // The key is removed rather than set to a number, because this case is about the
            // command's fallback of 1.
            engine::PlayerPrefs::DeleteKey("TimesLaunched");
        }
        Run();
        ExpectLogContains(c.log);
        // An assertion that stops the test, so that handles[0] below is not read from an empty
        // list.
        ASSERT_EQ(locations_->handles.size(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(locations_->handles[0]->location, fw::ApplicationLocation::AppLoaded());
            EXPECT_TRUE(locations_->handles[0]->openedWithTimeout.has_value());
            // Ends the placement, so the command lets go of its handle and listener before the
            // next case.
            locations_->handles[0]->Finish(false);
        }
    }
}

TEST_F(ShowSessionStartCommandTest, WaitsTheConfiguredTimeThenRequestsBannersWhenThePlacementCloses) {
    parameters_->Set({Row("SessionStartTimeOut", "float", "4.5")});
    engine::PlayerPrefs::SetInt("TimesLaunched", 2);
    Run();
    ASSERT_EQ(locations_->handles.size(), 1u);
    auto handle = locations_->handles[0];
    // 4.5 has an exact float value, so comparing for equality is reliable here.
    EXPECT_EQ(handle->openedWithTimeout, 4.5f);
    EXPECT_EQ(bannerRequests_, 0);
    // From here the local `handle` keeps the object alive through Finish, even though the command
    // gives up its own pointer during the close.
    locations_->handles.clear();
    handle->Finish(true);
    ExpectLogContains("ShowSessionStartCommand - result: True");
    ExpectLogContains("ShowSessionStartCommand - SessionStart Location closed");
    EXPECT_EQ(bannerRequests_, 1);
    EXPECT_EQ(handle->closed->listenerCount(), 0u) << "the command stops listening and lets go";
    // A second close must reach nobody: the count stays at 1 because the command removed its
    // listener the first time.
    handle->Finish(true);
    EXPECT_EQ(bannerRequests_, 1);
}

} // namespace
} // namespace fw
