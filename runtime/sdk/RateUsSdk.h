#pragma once
// RateUsSdk: the stand-in of the publisher SDK's store-rating flow. Opening the flow is recorded;
// there is no store to reach in this build. One instance per engine world; main thread only.

namespace sdk {

class RateUsSdk {
public:
    static RateUsSdk& Current();

    // Opens the store's rating flow.
    void OpenRatingFlow() { ++opens_; }
    // How often the flow was opened in this world.
    int RatingFlowOpens() const { return opens_; }

private:
    int opens_ = 0;
};

} // namespace sdk
