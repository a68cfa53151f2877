#include "platform/LMKCore.h"

#include "runtime/sdk/PublisherAnalyticsSdk.h"

namespace platform {

int LMKCore::GetSessionNumber() {
    return sdk::PublisherAnalyticsSdk::Current().SessionNumber();
}

} // namespace platform
