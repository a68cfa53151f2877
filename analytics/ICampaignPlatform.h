#pragma once
// ICampaignPlatform: what the campaign engine needs of the publisher SDK bridge and the remote
// configuration below the game: the events the SDK reports back, its geo code and extra event
// parameters, the remote values that answer decision points, and the road to the app-analytics
// target. The platform provides it through base::Provided<ICampaignPlatform>. Without it the
// engine runs as without an SDK: no reported events, the geo group settles without rules, no
// extra parameters, the remote configuration is not ready, a decision point fails with
// "no remote configuration" and a recorded event goes nowhere.

#include "runtime/base/Event.h"
#include "runtime/base/Provided.h"

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace analytics {

class ICampaignPlatform {
public:
    using Parameters = std::map<std::string, std::any>;

    // A remote-configuration answer: completed with its data (maybe empty), or the reason it
    // failed (the service's message, else its status name).
    struct RemoteAnswer {
        bool completed = false;
        std::string error;
        std::string data;
    };

    virtual ~ICampaignPlatform() = default;

    // Raised with each event the SDK reports as logged to its event-analytics target.
    virtual base::Event<const std::string&, const Parameters&>& OnSdkEvent() = 0;
    // Whether the SDK's analytics side is there (else nobody will answer a geo request).
    virtual bool HasSdk() = 0;
    virtual void GetGeoCodeWhenReady(std::function<void(const std::string& geo)> callback) = 0;
    // The SDK's extra event parameters, if any.
    virtual std::optional<Parameters> AdditionalParams() = 0;

    virtual void InitializeRemoteConfig(std::function<void(bool success)> onEnd) = 0;
    virtual void RequestRemoteConfig(const std::string& key, float timeout,
                                     std::function<void(const RemoteAnswer& answer)> onEnd) = 0;
    // Sends the event to the app-analytics target.
    virtual void RecordAppAnalyticsEvent(const std::string& eventName, const Parameters& parameters) = 0;
};
inline const base::Provided<ICampaignPlatform>::Listing kCampaignPlatformSlot{"analytics::ICampaignPlatform"};

} // namespace analytics
