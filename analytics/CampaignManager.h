#pragma once
// CampaignManager: the game's entry to the campaign engine. It records the analytics events (those
// the publisher SDK reports back as logged, or, without the SDK, those the analytics sink hands it)
// and holds them until its bridge is initialised and the player's geo group is known; then each
// event passes the before-geo preprocessors (all must agree), the settings switch and the geo
// filter, gets the SDK's extra parameters and passes the other preprocessors before its record
// bridge sends it. The held events are capped: the oldest goes first, logged. Without the SDK the
// geo answer never comes, so the group is settled at once as one the filter has no rule for; with
// it, a geo answer that does not come within the settings' time-out settles it the same way.
// Decision points go through the bridge, each answered once. One instance per engine world
// (Instance()); main thread only.

#include "analytics/BaseCampaign.h"
#include "analytics/CampaignSettings.h"
#include "analytics/FirebaseLMKCampaignBridge.h"
#include "analytics/IEventPreprocessor.h"
#include "runtime/base/Event.h"
#include "studio/core/singleton/GeneralSingleton.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace analytics {

class CampaignManager : public studio::GeneralDefaultSingleton<CampaignManager> {
public:
    using Callback = std::function<void(std::shared_ptr<BaseCampaign> campaign)>;
    using Parameters = std::map<std::string, std::any>;

    static constexpr const char* PREF_CUSTOM_USER_ID = "CampaignManager_CustomUserId";
    static constexpr const char* PREF_USER_ID = "CampaignManager_UserId";

    struct Request {
        std::string decisionPoint;
        json::Tree parameters; // null when the campaign had none
        bool legacy = false;
    };

    CampaignManager();
    ~CampaignManager();

    bool IsInitialized() const { return _initialized; }
    // Requests are answered one after the other in this build; callers that share the engine
    // keep their own order.
    bool SupportsConcurrentRequests() const { return false; }

    // Null and an already registered preprocessor are ignored.
    void RegisterEventBeforeGeoPreprocessor(std::shared_ptr<IEventPreprocessor> preprocessor);
    void RegisterEventPreprocessor(std::shared_ptr<IEventPreprocessor> preprocessor);
    // Reads the settings and starts hearing the SDK's logged events.
    void PreInitialize();
    void FetchGeo();
    // onEnd hears whether the bridge is initialised, once.
    void Initialize(const std::function<void(bool success)>& onEnd);

    // Takes one event: held until start-up is done, then processed.
    void RecordEvent(const std::string& eventName, const Parameters& parameters);

    // Whether the request was sent. A null campaign calls back with none at once; before
    // initialisation the campaign is refused: it calls back at once without an answer. A sent
    // request calls back once, with the answer or the error text; anything later is ignored. The
    // legacy flag is noted with the request.
    bool RequestDecisionPoint(std::shared_ptr<BaseCampaign> campaign, const Callback& callback, bool legacy);

    // The campaign user id: the custom one when set, else one made once and stored.
    std::string CurrUserId() const;
    void set_CustomUserId(const std::string& userId);

    // --- State for tools and tests ---
    const std::vector<Request>& Requests() const { return _requests; }
    std::size_t HeldEventCount() const { return _held.size(); }
    // The settled geo group ("" for the group without rules); none while unknown.
    const std::optional<std::string>& GeoGroup() const { return _geo; }
    const CampaignSettings& Settings() const { return _settings; }
    void set_Settings(const CampaignSettings& settings) { _settings = settings; }

private:
    static bool Contains(const std::vector<std::shared_ptr<IEventPreprocessor>>& list,
                         const std::shared_ptr<IEventPreprocessor>& preprocessor);
    void SettleGeo(const std::string& geo);
    void StopGeoWait();
    void Flush();
    void Process(CampaignEvent event);

    FirebaseLMKCampaignBridge _bridge;
    CampaignSettings _settings;
    std::vector<Request> _requests;
    std::vector<std::shared_ptr<IEventPreprocessor>> _beforeGeoPreprocessors;
    std::vector<std::shared_ptr<IEventPreprocessor>> _preprocessors;
    std::deque<CampaignEvent> _held;
    base::Subscription _sdkEvents;
    std::optional<std::string> _geo;
    int _geoWaitHook = 0;
    float _geoWaited = 0.0f;
    long _dropped = 0;
    bool _initialized = false;
    bool _initializing = false;
    bool _flushing = false;
    // Lets answers that come after this manager went do nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace analytics
