// The session-start placement through the publisher's location manager: shown when the SDK makes
// it ready within "SessionStartTimeOut" seconds, given up after them; either way the banners are
// asked for exactly once, when the placement's handle closes.
#include "framework/data/GeneralParameterConfigModel.h"
#include "framework/services/ads/ShowSessionStartCommand.h"
#include "platform/publishing/tests/AdsPublishingSupport.h"
#include "runtime/engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

namespace adspubtest {
namespace {

using sdk::PublisherSdk;

class SessionStartParameters : public fw::GeneralParameterConfigModel {
public:
    // Replaces all rows with one. The value is kept as text beside its type, so "4" stands for 4
    // seconds.
    void SetTimeOut(const std::string& seconds) {
        fw::GeneralParameterConfigData row;
        row.id = "SessionStartTimeOut";
        row.type = "float";
        row.value = seconds;
        _configs = {row};
    }
};

class LocationSessionStartTest : public PublishingWorldTest {
protected:
    // The base set-up creates the injection context, so it has to run before anything is bound
    // here.
    void SetUp() override {
        PublishingWorldTest::SetUp();
        // The test keeps its own typed pointer to the bound object, so a time-out set later is
        // seen by the command.
        parameters_ = std::make_shared<SessionStartParameters>();
        binder().Bind<fw::GeneralParameterConfigModel>().ToValue(
            std::static_pointer_cast<fw::GeneralParameterConfigModel>(parameters_));
        binder().Bind<fw::RequestBannersSignal>().ToSingleton();
        Get<fw::RequestBannersSignal>()->AddListener([this] { ++bannerRequests_; });
        engine::PlayerPrefs::SetInt("TimesLaunched", 2);
    }
    void RunSessionStart() {
        // Held in a member so that the command outlives this call while its placement is still
        // waiting or showing.
        command_ = binder().Create<fw::ShowSessionStartCommand>();
        command_->Execute();
    }

    std::shared_ptr<SessionStartParameters> parameters_;
    std::shared_ptr<fw::ShowSessionStartCommand> command_;
    int bannerRequests_ = 0;
};

TEST_F(LocationSessionStartTest, ShownWhenReadyInTimeElseGivenUpAtTheTimeOut) {
    struct Case {
        const char* name;
        float readyAfter; // < 0: never
        bool shown;
        float bannersAfter; // seconds after the start when the banners are asked for
    };
    const std::vector<Case> cases = {
        {"ready after 2 s", 2, true, 3},
        {"never ready", -1, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bannerRequests_ = 0;
        closedLocations_.clear();
        SetReady(PublisherSdk::kCrossPromotion, "sessionStart", false);
        parameters_->SetTimeOut("4");
        RunSessionStart();
        if (c.readyAfter > 0) {
            StepSeconds(c.readyAfter);
            SetReady(PublisherSdk::kCrossPromotion, "sessionStart", true);
        }
        // Stops 0.2 seconds early: 3 - 2 - 0.2 = 0.8 seconds when ready after 2, and 4 - 0 - 0.2 =
        // 3.8 when never ready. The max turns the -1 for "never" into no time already spent.
        StepSeconds(c.bannersAfter - std::max(c.readyAfter, 0.0f) - 0.2f);
        EXPECT_EQ(bannerRequests_, 0);
        EXPECT_EQ(native().Showing(PublisherSdk::kCrossPromotion), c.shown ? "sessionStart" : "");
        if (c.shown) {
            CloseShown(PublisherSdk::kCrossPromotion);
        } else {
            // From 3.8 to 4.2 seconds, across the 4-second time-out.
            StepSeconds(0.4f);
        }
        EXPECT_EQ(bannerRequests_, 1);
        ExpectLogContains("ShowSessionStartCommand - SessionStart Location closed");
        EXPECT_EQ(closedLocations_,
                  c.shown ? std::vector<std::string>{"sessionStart shown"} : std::vector<std::string>{});
        // Passes the time-out in the shown case as well, so a timer still running after the close
        // would show up as a second request.
        StepSeconds(5);
        EXPECT_EQ(bannerRequests_, 1);
        command_.reset();
    }
}

} // namespace
} // namespace adspubtest
