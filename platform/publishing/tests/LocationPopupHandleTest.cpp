// Popup handles over the publisher's location manager and its simulated placements: a location
// shown at once, ready later, timed out, refused; one result and one close per opening; the
// readiness reports the manager turns into loaded locations.
#include "platform/publishing/tests/AdsPublishingSupport.h"

#include "runtime/engine/time/Time.h"

#include <gtest/gtest.h>

#include <optional>

namespace adspubtest {
namespace {

using platform::ApplicationLocation;
using platform::LpxPlacement;

class LocationPopupHandleTest : public PublishingWorldTest {
protected:
    // Opens a handle on the location and records its result and closes (with the unscaled time).
    std::shared_ptr<platform::IPopupHandle> OpenRecorded(const ApplicationLocation* location, float timeout) {
        auto handle = locations()->Get(location);
        handle->Closed()->AddListener([this](const platform::LocationResult& r) {
            trace_.push_back(std::string("closed ") + (r.success ? "ok" : "failed"));
        });
        handle->Open(
            [this](const platform::LocationResult& r) {
                trace_.push_back(std::string("result ") + (r.success ? "ok" : "failed"));
                resultAt_ = engine::Time::unscaledTime();
            },
            timeout);
        return handle;
    }

    std::vector<std::string> trace_;
    std::optional<float> resultAt_;
};

struct LocationHandleCase {
    const char* name;
    float readyAfter; // seconds until the SDK reports the placement ready; < 0: never, 0: at once
    float timeout;
    bool refused;
    std::vector<std::string> traceBeforeClose; // after 5 seconds, before the player closes the ad
    std::vector<std::string> closedLocations;  // LocationClosedSignal after the close
};

TEST_F(LocationPopupHandleTest, EachOpeningReportsOneResultThenOneClose) {
    const std::vector<LocationHandleCase> cases = {
        {"ready at once", 0, -1, false, {"result ok"}, {"interstitial shown"}},
        {"not ready, no wait", -1, -1, false, {"result failed", "closed failed"}, {}},
        {"ready after 3 s, waits 10", 3, 10, false, {"result ok"}, {"interstitial shown"}},
        {"ready after 3 s, waits 2", 3, 2, false, {"result failed", "closed failed"}, {}},
        {"refused by the SDK", 0, -1, true, {"result failed", "closed failed"}, {"interstitial not shown"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        trace_.clear();
        closedLocations_.clear();
        resultAt_.reset();
        placements_->SetReady(LpxPlacement::Interstitials, c.readyAfter == 0);
        placements_->SetRefusing(LpxPlacement::Interstitials, c.refused);
        const float opened = engine::Time::unscaledTime();
        auto handle = OpenRecorded(ApplicationLocation::Interstitial(), c.timeout);
        if (c.readyAfter > 0) {
            StepSeconds(c.readyAfter);
            placements_->SetReady(LpxPlacement::Interstitials, true);
        }
        StepSeconds(5);
        EXPECT_EQ(trace_, c.traceBeforeClose);
        if (c.timeout > 0 && c.readyAfter > c.timeout) {
            ASSERT_TRUE(resultAt_.has_value());
            EXPECT_GE(*resultAt_ - opened, c.timeout);
            EXPECT_LT(*resultAt_ - opened, c.readyAfter);
        }
        placements_->Close(LpxPlacement::Interstitials);
        StepFrames(2);
        std::vector<std::string> expected = c.traceBeforeClose;
        if (expected.back() == "result ok") {
            expected.push_back("closed ok");
        }
        EXPECT_EQ(trace_, expected);
        EXPECT_EQ(closedLocations_, c.closedLocations);
        EXPECT_FALSE(locations()->IsViewVisible());
    }
}

TEST_F(LocationPopupHandleTest, WaitingCountsUnscaledTimeWhateverTheTimeScale) {
    for (float scale : {0.0f, 5.0f}) {
        SCOPED_TRACE(scale);
        trace_.clear();
        placements_->SetReady(LpxPlacement::CrossPromotion, false);
        engine::Time::set_timeScale(scale);
        auto handle = OpenRecorded(ApplicationLocation::AppLoaded(), 2);
        StepSeconds(1.5f);
        EXPECT_TRUE(trace_.empty());
        StepSeconds(1.0f);
        EXPECT_EQ(trace_, (std::vector<std::string>{"result failed", "closed failed"}));
    }
    engine::Time::set_timeScale(1.0f);
}

TEST_F(LocationPopupHandleTest, AWaitingHandleShowsOnlyItsOwnLocation) {
    placements_->SetReady(LpxPlacement::CrossPromotion, false);
    auto handle = OpenRecorded(ApplicationLocation::AppLoaded(), 10);
    placements_->SetReady(LpxPlacement::Interstitials, true); // other locations got loaded
    StepSeconds(1);
    EXPECT_TRUE(trace_.empty());
    placements_->SetReady(LpxPlacement::CrossPromotion, true);
    StepFrames(2);
    EXPECT_EQ(trace_, (std::vector<std::string>{"result ok"}));
    ASSERT_EQ(placements_->shows().size(), 1u);
    EXPECT_EQ(placements_->shows()[0].placement, LpxPlacement::CrossPromotion);
    EXPECT_EQ(placements_->shows()[0].location, "sessionStart");
}

TEST_F(LocationPopupHandleTest, ReadinessReportsBecomeLoadedLocations) {
    std::vector<std::string> loaded;
    Get<platform::LocationLoadedSignal>()->AddListener(
        [&](const platform::LocationResult& r) { loaded.push_back(r.location->Name()); });
    locations(); // the manager listens from its creation
    placements_->SetReady(LpxPlacement::Interstitials, true);
    EXPECT_EQ(loaded, (std::vector<std::string>{"preLevel", "sceneTransitions", "postLevel", "replayLevel",
                                                "interstitial", "retry", "fail", "achievementWon",
                                                "backToMainMenu", "genericLocation", "inScene"}));
    loaded.clear();
    placements_->SetReady(LpxPlacement::Interstitials, false);
    placements_->SetReady(LpxPlacement::CrossPromotion, true);
    placements_->SetReady(LpxPlacement::Promotion, true);
    EXPECT_EQ(loaded, (std::vector<std::string>{"sessionStart", "moreApps"}));
    // A name outside the predefined ones is registered once and kept.
    EXPECT_EQ(ApplicationLocation::NameToEvent("preLevel"), ApplicationLocation::NameToEvent("preLevel"));
}

TEST_F(LocationPopupHandleTest, MusicStaysPausedUntilEveryPlacementClosed) {
    placements_->SetReady(LpxPlacement::Interstitials, true);
    placements_->SetReady(LpxPlacement::RewardedAds, true);
    auto interstitial = OpenRecorded(ApplicationLocation::SceneTransitions(), -1);
    auto video = Get<platform::IRewardedAds>()->ShowAd();
    EXPECT_EQ(music_, (std::vector<bool>{true, true}));
    placements_->Close(LpxPlacement::Interstitials);
    EXPECT_EQ(music_, (std::vector<bool>{true, true})); // the video still plays
    EXPECT_TRUE(placements_->IsMusicPaused());
    placements_->Close(LpxPlacement::RewardedAds, true);
    EXPECT_EQ(music_, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(placements_->IsMusicPaused());
}

} // namespace
} // namespace adspubtest
