// The campaign engine's platform side: the publisher SDK bridge's analytics facade, the remote
// configuration and the event migration's road to the app-analytics target.

#include "analytics/ICampaignPlatform.h"
#include "platform/EventMigrationUtil.h"
#include "platform/LMKAnalytics.h"
#include "platform/RemoteConfigManager.h"
#include "runtime/base/Provided.h"

namespace platform {

namespace {

class LMKCampaignPlatform final : public analytics::ICampaignPlatform {
public:
    base::Event<const std::string&, const Parameters&>& OnSdkEvent() override {
        return LMKAnalytics::OnDDNALogEvent();
    }
    bool HasSdk() override { return LMKAnalytics::HasImplementation(); }
    void GetGeoCodeWhenReady(std::function<void(const std::string& geo)> callback) override {
        LMKAnalytics::GetGeoCodeWhenReady(std::move(callback));
    }
    std::optional<Parameters> AdditionalParams() override { return LMKAnalytics::GetAdditionalParams(); }

    void InitializeRemoteConfig(std::function<void(bool success)> onEnd) override {
        RemoteConfigManager::Instance()->Initialize(std::move(onEnd));
    }
    void RequestRemoteConfig(const std::string& key, float timeout,
                             std::function<void(const RemoteAnswer& answer)> onEnd) override {
        RemoteConfigManager::Instance()->RequestConfig(
            key,
            [onEnd = std::move(onEnd)](const ConfigSingleResponsePtr& response) {
                RemoteAnswer answer;
                // Every status but Completed becomes an error, so a failure and a time-out differ
                // for the receiver only in their text.
                answer.completed = response->Status() == ResultStatus::Completed;
                if (!answer.completed) {
                    // An empty message falls back to the status's name, so the error says at least
                    // which status it was. A Cancelled response that carries "time out of ..."
                    // keeps that text.
                    answer.error = response->Message().empty() ? ResultStatusName(response->Status())
                                                               : response->Message();
                } else {
                    // Completed does not promise a value: the text may still be empty, so the
                    // receiver has to test the data as well.
                    answer.data = response->Data();
                }
                if (onEnd) {
                    onEnd(answer);
                }
            },
            timeout);
    }
    void RecordAppAnalyticsEvent(const std::string& eventName, const Parameters& parameters) override {
        EventMigrationUtil::RecordEvent(eventName, &parameters);
    }
};

LMKCampaignPlatform kLMKCampaignPlatform;
// Objects of one source file are constructed in the order written, so the platform object has to
// stay above the registrar that takes it.
const base::Provided<analytics::ICampaignPlatform>::Registrar kLMKCampaignPlatformRow{kLMKCampaignPlatform};

} // namespace

} // namespace platform
