#include "platform/LMKRateUs.h"

#include "runtime/sdk/RateUsSdk.h"

namespace platform {

void LMKRateUs::Button() {
    sdk::RateUsSdk::Current().OpenRatingFlow();
}

} // namespace platform
