/*
 * Checks that the studio's session-start command holds the placement back until the gameplay flag
 * is set. The fixture builds a context with the bindings for the framework command and a fake
 * location manager that records what was requested. The test runs the command once with the flag
 * off and once with it on, then compares the recorded handles and the log.
 */
#include "framework/data/GeneralParameterConfigModel.h"
#include "framework/data/SettingsStateModel.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "framework/services/ads/tests/FakeLocations.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/inject/Context.h"
#include "studio/core/data/MirraGlobalData.h"
#include "studio/core/data/MirraSessionStartCommand.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class StudioSessionStartTest : public fw::testdata::GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        root_ = engine::GameObject::Create("ContextRoot");
        context_ = std::make_unique<inject::Context>(root_);
        auto& b = context_->injectionBinder();
        b.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        b.Bind<fw::SyncStatesSignal>().ToSingleton();
        b.Bind<fw::SettingsStateModel>().ToSingleton();
        b.Bind<fw::SyncConfigsSignal>().ToSingleton();
        b.Bind<fw::GeneralParameterConfigModel>().ToSingleton();
        b.Bind<fw::RequestBannersSignal>().ToSingleton();
        locations_ = std::make_shared<adstest::FakeLocationManager>();
        // Bound under its interface, while the fixture keeps the concrete pointer to look at the
        // handles.
        b.Bind<fw::ILocationManager>().ToValue(
            std::static_pointer_cast<fw::ILocationManager>(locations_));
        engine::PlayerPrefs::SetInt("TimesLaunched", 2);
    }
    void TearDown() override {
        // The flag is static and outlives the fixture, so it is put back for the next test. The
        // context then goes before the root object it was built on, and the database it borrows
        // goes last.
        studio::MirraGlobalData::set_GamePlayIsStarted(false);
        context_.reset();
        engine::Object::DestroyImmediate(root_);
        GameDbTest::TearDown();
    }
    // Each run gets a new command from the injector, as its dependencies have to be filled in.
    void Run() { context_->injectionBinder().Create<studio::MirraSessionStartCommand>()->Execute(); }

    engine::GameObject* root_ = nullptr;
    std::unique_ptr<inject::Context> context_;
    std::shared_ptr<adstest::FakeLocationManager> locations_;
};

TEST_F(StudioSessionStartTest, ThePlacementWaitsUntilGameplayHasStarted) {
    studio::MirraGlobalData::set_GamePlayIsStarted(false);
    Run();
    EXPECT_TRUE(locations_->handles.empty());
    // No handle could also mean that the framework command ran and showed nothing; the missing log
    // line rules that out.
    EXPECT_FALSE(LogContains("ShowSessionStartCommand: Attempting")) << "the framework command never ran";

    studio::MirraGlobalData::set_GamePlayIsStarted(true);
    Run();
    ExpectLogContains("ShowSessionStartCommand: Attempting to show start if available");
    ASSERT_EQ(locations_->handles.size(), 1u);
    // Completes the one request, so it is not left open at tear-down.
    locations_->handles[0]->Finish(true);
}

} // namespace
