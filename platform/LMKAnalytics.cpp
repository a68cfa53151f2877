#include "platform/LMKAnalytics.h"

#include "runtime/sdk/PublisherAnalyticsSdk.h"

namespace platform {

std::string LMKAnalytics::GetStringValue(const std::string& key) {
    return sdk::PublisherAnalyticsSdk::Current().GetRemoteValue(key);
}

bool LMKAnalytics::IsRemoteFetchComplete() {
    return sdk::PublisherAnalyticsSdk::Current().IsRemoteFetchComplete();
}

base::Event<bool>& LMKAnalytics::OnRemoteFetchCompletedEvent() {
    return sdk::PublisherAnalyticsSdk::Current().RemoteFetchCompleted();
}

base::Event<bool>& LMKAnalytics::OnRemoteValueProviderReadyEvent() {
    return sdk::PublisherAnalyticsSdk::Current().RemoteValueProviderReady();
}

} // namespace platform
