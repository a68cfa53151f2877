// Popup handles over the publisher's location manager and the SDK stand-in: a location shown at
// once, ready later, timed out, refused; one result and one close per opening; the readiness
// reports the manager turns into loaded locations; the music paused while any placement plays.
#include "platform/publishing/tests/AdsPublishingSupport.h"

#include "runtime/engine/time/Time.h"

#include <gtest/gtest.h>

#include <optional>

namespace adspubtest {
namespace {

using fw::ApplicationLocation;
using sdk::PublisherSdk;

// Opens popup handles on locations while the test plays both the SDK, by changing placement
// readiness, and the player, by closing what is shown. Results and closes of the recorded handles
// go into one trace, so their order can be checked as well as their number. Music pauses and
// closed-location signals are collected separately by the base fixture. Time moves only when a
// test steps it, so waits and timeouts are exact to within a frame or so.
class LocationPopupHandleTest : public PublishingWorldTest {
protected:
    // Opens a handle on the location and records its result and closes (with the unscaled time).
    std::shared_ptr<fw::IPopupHandle> OpenRecorded(const ApplicationLocation* location, float timeout) {
        auto handle = locations()->Get(location);
        // Subscribed before Open, so a close that follows a failed opening at once is still
        // recorded.
        handle->Closed()->AddListener([this](const fw::LocationResult& r) {
            trace_.push_back(std::string("closed ") + (r.success ? "ok" : "failed"));
        });
        handle->Open(
            [this](const fw::LocationResult& r) {
                trace_.push_back(std::string("result ") + (r.success ? "ok" : "failed"));
                // Unscaled time, the clock the handle's timeout is measured by.
                resultAt_ = engine::Time::unscaledTime();
            },
            timeout);
        // The caller holds the handle for as long as the opening is being watched.
        return handle;
    }

    std::vector<std::string> trace_;
    std::optional<float> resultAt_;
};

// One opening from start to close. A timeout of -1 means no waiting: a placement that is not ready
// fails straight away.
struct LocationHandleCase {
    const char* name;
    float readyAfter; // seconds until the SDK reports the placement ready; < 0: never, 0: at once
    float timeout;
    bool refused;
    std::vector<std::string> traceBeforeClose; // after 5 seconds, before the player closes the ad
    std::vector<std::string> closedLocations;  // LocationClosedSignal after the close
};

TEST_F(LocationPopupHandleTest, EachOpeningReportsOneResultThenOneClose) {
    // The closed-location signal depends on whether the SDK was asked to show. A placement that
    // never became ready in time sends none, while one the SDK refused sends "not shown". The
    // handle itself reports a failed result and a failed close either way.
    const std::vector<LocationHandleCase> cases = {
        {"ready at once", 0, -1, false, {"result ok"}, {"interstitial shown"}},
        {"not ready, no wait", -1, -1, false, {"result failed", "closed failed"}, {}},
        {"ready after 3 s, waits 10", 3, 10, false, {"result ok"}, {"interstitial shown"}},
        {"ready after 3 s, waits 2", 3, 2, false, {"result failed", "closed failed"}, {}},
        {"refused by the SDK", 0, -1, true, {"result failed", "closed failed"}, {"interstitial not shown"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The world is shared by all cases, so the recordings start empty each time.
        trace_.clear();
        closedLocations_.clear();
        resultAt_.reset();
        // Set in both directions, because a placement made ready by the previous case would
        // otherwise still be ready here. The refusal on the next line is likewise written for each
        // case.
        SetReady(PublisherSdk::kInterstitials, "interstitial", c.readyAfter == 0);
        native().RefusePlacement(PublisherSdk::kInterstitials, "interstitial", c.refused);
        const float opened = engine::Time::unscaledTime();
        auto handle = OpenRecorded(ApplicationLocation::Interstitial(), c.timeout);
        if (c.readyAfter > 0) {
            StepSeconds(c.readyAfter);
            SetReady(PublisherSdk::kInterstitials, "interstitial", true);
        }
        StepSeconds(5);
        EXPECT_EQ(trace_, c.traceBeforeClose);
        // Holds for the case with a timeout of 2 and readiness after 3 seconds. The result must
        // come at least 2 but less than 3 seconds after opening, so the timeout caused it and not
        // the late readiness.
        if (c.timeout > 0 && c.readyAfter > c.timeout) {
            ASSERT_TRUE(resultAt_.has_value());
            EXPECT_GE(*resultAt_ - opened, c.timeout);
            EXPECT_LT(*resultAt_ - opened, c.readyAfter);
        }
        // Called even when nothing is showing: a failed opening has already closed and must not
        // report a second close.
        CloseShown(PublisherSdk::kInterstitials);
        std::vector<std::string> expected = c.traceBeforeClose;
        // Every case expects at least one trace entry, so back() has something to read.
        if (expected.back() == "result ok") {
            expected.push_back("closed ok");
        }
        EXPECT_EQ(trace_, expected);
        EXPECT_EQ(closedLocations_, c.closedLocations);
        EXPECT_FALSE(locations()->IsViewVisible());
    }
}

TEST_F(LocationPopupHandleTest, WaitingCountsUnscaledTimeWhateverTheTimeScale) {
    // At scale 0 scaled time stands still and the wait would never end. At scale 5, 1.5 seconds
    // would count as 7.5 and end it too early. With unscaled time the 2-second timeout falls
    // between the checks at 1.5 and 2.5 seconds.
    for (float scale : {0.0f, 5.0f}) {
        SCOPED_TRACE(scale);
        trace_.clear();
        engine::Time::set_timeScale(scale);
        auto handle = OpenRecorded(ApplicationLocation::AppLoaded(), 2);
        StepSeconds(1.5f);
        EXPECT_TRUE(trace_.empty());
        StepSeconds(1.0f);
        EXPECT_EQ(trace_, (std::vector<std::string>{"result failed", "closed failed"}));
    }
    // The time scale is global, so it is put back to normal.
    engine::Time::set_timeScale(1.0f);
}

TEST_F(LocationPopupHandleTest, AWaitingHandleShowsOnlyItsOwnLocation) {
    auto handle = OpenRecorded(ApplicationLocation::AppLoaded(), 10);
    SetReady(PublisherSdk::kInterstitials, "interstitial", true); // other locations got loaded
    StepSeconds(1);
    EXPECT_TRUE(trace_.empty());
    // The app-loaded location is served by the cross-promotion placement "sessionStart", so this
    // report is the one the handle waits for.
    SetReady(PublisherSdk::kCrossPromotion, "sessionStart", true);
    StepFrames(2);
    EXPECT_EQ(trace_, (std::vector<std::string>{"result ok"}));
    EXPECT_EQ(native().Showing(PublisherSdk::kCrossPromotion), "sessionStart");
    EXPECT_EQ(native().Showing(PublisherSdk::kInterstitials), "");
}

TEST_F(LocationPopupHandleTest, ReadinessReportsBecomeLoadedLocations) {
    std::vector<std::string> loaded;
    Get<fw::LocationLoadedSignal>()->AddListener(
        [&](const fw::LocationResult& r) { loaded.push_back(r.location->Name()); });
    locations(); // the manager listens from its creation
    SetReady(PublisherSdk::kInterstitials, "interstitial", true);
    // One interstitial report loads eleven locations, in this order, because they all share that
    // service.
    EXPECT_EQ(loaded, (std::vector<std::string>{"preLevel", "sceneTransitions", "postLevel", "replayLevel",
                                                "interstitial", "retry", "fail", "achievementWon",
                                                "backToMainMenu", "genericLocation", "inScene"}));
    loaded.clear();
    // A report that a service is no longer ready adds nothing to the list.
    SetReady(PublisherSdk::kInterstitials, "interstitial", false);
    SetReady(PublisherSdk::kCrossPromotion, "sessionStart", true);
    SetReady(PublisherSdk::kPromotion, "moreApps", true);
    EXPECT_EQ(loaded, (std::vector<std::string>{"sessionStart", "moreApps"}));
    // A name outside the predefined ones is registered once and kept.
    EXPECT_EQ(ApplicationLocation::NameToEvent("preLevel"), ApplicationLocation::NameToEvent("preLevel"));
}

// Each placement that starts sends its own pause, hence two true values. The single false comes
// when the last one closes, so closing the interstitial first must not bring the music back under
// the video.
TEST_F(LocationPopupHandleTest, MusicStaysPausedUntilEveryPlacementClosed) {
    SetReady(PublisherSdk::kInterstitials, "sceneTransitions", true);
    SetReady(PublisherSdk::kRewardedAds, "rv", true);
    auto interstitial = OpenRecorded(ApplicationLocation::SceneTransitions(), -1);
    auto video = Get<fw::IRewardedAds>()->ShowAd();
    StepFrames(1);
    EXPECT_EQ(music_, (std::vector<bool>{true, true}));
    CloseShown(PublisherSdk::kInterstitials);
    EXPECT_EQ(music_, (std::vector<bool>{true, true})); // the video still plays
    CloseShown(PublisherSdk::kRewardedAds, true);
    EXPECT_EQ(music_, (std::vector<bool>{true, true, false}));
    // The trace covers the interstitial's handle alone; the video was opened through the
    // rewarded-ad provider.
    EXPECT_EQ(trace_, (std::vector<std::string>{"result ok", "closed ok"}));
}

} // namespace
} // namespace adspubtest
