#pragma once
// LMKRateUs: the publisher SDK's rate-us bridge. Button (the settings' rate button) sends the
// publisher's "rateUsButton" event and opens the store's rating flow; offline it sends the event
// marked as sent without internet and shows the not-connected notice instead. A build whose
// included services leave rate-us out does nothing. Static; the call reaches the SDK stand-in of
// the running engine's world (runtime/sdk).

namespace platform {

class LMKRateUs {
public:
    // The publisher analytics target the rate-us events go to.
    static constexpr long long kPublisherAnalyticsTarget = 1;
    static void Button();
};

} // namespace platform
