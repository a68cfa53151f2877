/*
 * Registers six cases, each with an action, a readiness flag and the message for when the flag is
 * false. An action starts a service call or sends a signal and passes the outcome to the report
 * callback, which may happen after the action has returned. The actions therefore capture the
 * service pointers and the callback by value and do not refer to the suite itself.
 */
#include "debug/tools/PublishingTestSuite.h"

#include "framework/services/platform/LpxSignals.h"
#include "framework/services/platform/PlatformServices.h"

#include <functional>

namespace debugtools {
namespace {

using PublishingTestSuiteReport = std::function<void(const TestCaseResult&)>;

// A result of false and a rejected call both end as the same failure; without the Catch a
// rejection would leave the case with no report. Each handler copies the callback, as the
// reference passed in may be gone when it runs.
void PublishingTestSuiteShowRewarded(const std::shared_ptr<fw::IRewardedAds>& ads,
                                     const PublishingTestSuiteReport& report) {
    ads->ShowAd()
        .Then([report](bool shown) {
            report(TestCaseResult::CreateFromCondition(shown, "Successfully shown", "Failed to show"));
        })
        .Catch([report](const std::exception&) {
            report(TestCaseResult::Create(TestCaseResultCode::Failure, "Failed to show"));
        });
}

} // namespace

void PublishingTestSuite::Init() {
    using fw::ApplicationLocation;
    // Local copies let the lambdas capture the pointers themselves instead of this.
    auto ads = rewardedAds;
    auto locations = locationManager;
    auto banners = bannerAds;
    auto appShelf = requestAppShelfSignal;
    auto interstitial = requestInterstitialSignal;
    auto interstitialDone = interstitialDoneSignal;

    // The session start shows a rewarded video, behind the readiness of the app-loaded placement.
    AddTest([ads](const auto& report) { PublishingTestSuiteShowRewarded(ads, report); }, "Show Session Start",
            "", locations->IsReady(ApplicationLocation::AppLoaded()), "Session Start location is not ready");
    AddTest([ads](const auto& report) { PublishingTestSuiteShowRewarded(ads, report); }, "Show Rewarded Ads",
            "", ads->IsAdReady(), "Rewarded ads are not ready");
    AddTest(
        [interstitial, interstitialDone](const auto& report) {
            // The listener is added before the dispatch, because a result sent while Dispatch is
            // still running would otherwise be missed. AddOnce takes a single result, so a later
            // run does not report through this run's callback again.
            interstitialDone->AddOnce([report](const fw::LocationResult& result) {
                report(TestCaseResult::CreateFromCondition(result.success, "Successfully shown",
                                                           "Failed to show"));
            });
            interstitial->Dispatch(nullptr);
        },
        "Show Interstitial", "", locations->IsReady(ApplicationLocation::SceneTransitions()),
        "Scene Transitions location is not ready");
    // One reading serves both banner cases, so showing and hiding are ready or not ready together.
    const bool bannersActive = banners->IsActive();
    AddTest(
        [banners](const auto& report) {
            banners->Show().Then([report] {
                report(TestCaseResult::Create(TestCaseResultCode::Success, "Successfully shown"));
            });
        },
        "Show Banners", "", bannersActive, "Banner ads are not active");
    AddTest(
        [banners](const auto& report) {
            banners->Hide().Then([report] {
                report(TestCaseResult::Create(TestCaseResultCode::Success, "Successfully shown"));
            });
        },
        "Hide Banners", "", bannersActive, "Banner ads are not active");
    AddTest(
        [locations, appShelf](const auto& report) {
            // Readiness is asked again at the run and can differ from the flag given to AddTest.
            // The shelf is requested whichever way this falls; the result tells whether the
            // location was ready, not whether the shelf opened.
            report(TestCaseResult::CreateFromCondition(locations->IsReady(ApplicationLocation::MoreApps()),
                                                       "More Apps Available", "More Apps Unavailable"));
            appShelf->Dispatch();
        },
        "MoreApps", "", locations->IsReady(ApplicationLocation::MoreApps()),
        "More apps location is not ready");
}

} // namespace debugtools
