/*
 * Handles a press of the rate button: a build without the service ignores it, and otherwise the
 * connection decides between the rating flow and the not-connected notice, with one analytics
 * event sent either way.
 */
#include "platform/LMKRateUs.h"

#include "platform/LMKAnalytics.h"
#include "platform/LMKCore.h"
#include "platform/LMKSocial.h"
#include "platform/publishing/LMKEvents.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/sdk/RateUsSdk.h"

#include <string>

namespace platform {

void LMKRateUs::Button() {
    if (!LMKCore::Includes(&IncludedServices::rateUs)) {
        return;
    }
    engine::Debug::Log("LMKRateUs::Button:");
    if (LMKCore::IsConnectedToTheInternet()) {
        engine::Debug::Log("LMKRateUs::GoToRateFromButton:");
        // Logged before the rating flow opens, so the event records the press and not its outcome.
        LMKAnalytics::LogEvent(kPublisherAnalyticsTarget, LMKEvents::RATE_US_BUTTON,
                               {{"response", std::string("rate")}});
        sdk::RateUsSdk::Current().OpenRatingFlow();
        return;
    }
    LMKAnalytics::LogEvent(kPublisherAnalyticsTarget, LMKEvents::RATE_US_BUTTON,
                           {{"response", std::string("NA")}, {"noInternet", true}});
    LMKSocial::InformNoInternet();
}

} // namespace platform
