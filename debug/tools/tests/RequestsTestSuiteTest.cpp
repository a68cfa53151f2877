// The requests test suite over the framework's app-request manager: one dummy case that passes
// and one that fails, each logging its line.
#include "debug/tools/RequestsTestSuite.h"
#include "debug/tools/tests/DebugSwitchTestSupport.h"
#include "debug/tools/tests/TestSuiteTestSupport.h"
#include "framework/data/SyncSharedStateSignal.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/net/PlayerInfoService.h"
#include "framework/net/RelationshipStateModel.h"
#include "framework/net/RequestStateModel.h"
#include "framework/net/RequestsManager.h"
#include "framework/services/NullServices.h"
#include "framework/services/social/SocialSignals.h"
#include "framework/services/social/SocialStateModel.h"
#include "framework/services/tests/ServiceTestSupport.h"
#include "studio/core/settings/DebugSettings.h"

#include <gtest/gtest.h>

namespace {

using debugtools::TestCaseView;
using suitetest::Press;

// Opens the requests suite in its view, presses the button of each row and compares the lamp, the
// detail text and the logged line. The suite is created through the injection binder, so SetUp
// first binds the requests manager with the signals, models and social service around it. TearDown
// goes the other way: the view first, then the debug settings and the build type, and the base
// fixture last.
class RequestsTestSuiteTest : public fw::testdata::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(debugswitchtest::DevelopmentDebugOn());
        // The binder is a member of the fixture, so it is bound to itself without ownership; an
        // owning pointer would delete it a second time.
        binder.Bind<inject::InjectionBinder>().ToValue(inject::NonOwning(&binder));
        binder.Bind<fw::SyncSharedStateSignal>().ToSingleton();
        binder.Bind<fw::SocialImageReadySignal>().ToSingleton();
        binder.Bind<fw::RelationshipsUpdateSignal>().ToSingleton();
        binder.Bind<fw::RequestReceivedSignal>().ToSingleton();
        // The null provider fills the social interface, so no real network is involved.
        binder.Bind<fw::ISocialNetworkService>().To<fw::NullSocialNetworkProvider>().ToSingleton();
        binder.Bind<fw::SocialStateModel>().ToSingleton();
        binder.Bind<fw::PlayerInfoService>().ToSingleton();
        binder.Bind<fw::RelationshipStateModel>().ToSingleton();
        binder.Bind<fw::RequestStateModel>().ToSingleton();
        binder.Bind<fw::RequestsManager>().ToSingleton();
        // Unbinds in the reverse order of binding, from the manager back to the social model.
        unbinders.push_back([](inject::InjectionBinder& b) {
            b.Unbind<fw::RequestsManager>();
            b.Unbind<fw::RequestStateModel>();
            b.Unbind<fw::RelationshipStateModel>();
            b.Unbind<fw::PlayerInfoService>();
            b.Unbind<fw::SocialStateModel>();
        });
    }
    void TearDown() override {
        // Still null when a test stops before it opens the suite.
        if (popup_ != nullptr) {
            engine::Object::DestroyImmediate(popup_->gameObject());
        }
        studio::DebugSettings::Instance()->set_IsEnabled(false);
        fw::BuildSettings::Reset();
        ServiceTest::TearDown();
    }

    debugtools::TestSuiteView* popup_ = nullptr;
};

TEST_F(RequestsTestSuiteTest, TheDummyCasesPassAndFail) {
    // Kept in the member so that TearDown destroys the view even when an assertion ends the test
    // early.
    popup_ = suitetest::OpenSuite(binder.Create<debugtools::RequestsTestSuite>());
    auto rows = suitetest::Rows(popup_);
    // Fatal, because the loop uses the row number as an index into the two expected results.
    ASSERT_EQ(rows.size(), 2u);
    struct Expect {
        engine::Color lamp;
        const char* details;
        const char* logged;
    };
    const Expect expected[] = {{engine::Color::green(), "Success!", "Dummy test"},
                               {engine::Color::red(), "Failed", "Dummy failing test"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].details);
        EXPECT_EQ(suitetest::Label(rows[i]), "");
        // Cleared for each row, so the line found must come from this press.
        ClearLog();
        Press(rows[i]);
        EXPECT_EQ(rows[i]->resultImage->color(), expected[i].lamp);
        EXPECT_EQ(rows[i]->details->text(), expected[i].details);
        ExpectLogContains(expected[i].logged);
    }
}

} // namespace
