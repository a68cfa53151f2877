#pragma once
// CampaignManager: the game's entry to the campaign engine's decision points. This build carries no
// campaign engine: its start-up calls (preprocessors, pre-initialisation, the geography fetch,
// initialisation) go to the SDK stand-in's journal and initialisation reports the stand-in's
// answer "CampaignManager.Initialize" (false unless scripted), so it stays uninitialised; every
// request is refused the way the engine refuses a request it could not send: the callback gets the
// campaign without an answer at once and the result is false. Each request is recorded (newest last) for tools and tests. One instance
// per engine world (Instance()); main thread only.

#include "analytics/BaseCampaign.h"
#include "analytics/IEventPreprocessor.h"
#include "studio/core/singleton/GeneralSingleton.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace analytics {

class CampaignManager : public studio::GeneralDefaultSingleton<CampaignManager> {
public:
    using Callback = std::function<void(std::shared_ptr<BaseCampaign> campaign)>;

    struct Request {
        std::string decisionPoint;
        json::Tree parameters; // null when the campaign had none
        bool legacy = false;
    };

    bool IsInitialized() const { return _initialized; }
    // The engine answers one decision point at a time; requesters queue on the backend's lock.
    bool SupportsConcurrentRequests() const { return false; }

    void RegisterEventBeforeGeoPreprocessor(std::shared_ptr<IEventPreprocessor> preprocessor);
    void RegisterEventPreprocessor(std::shared_ptr<IEventPreprocessor> preprocessor);
    void PreInitialize();
    void FetchGeo();
    // Calls back at once with the success flag.
    void Initialize(const std::function<void(bool success)>& onEnd);

    // Whether the request was sent. A null campaign calls back with none; any other is refused
    // (see above). The legacy flag would add the engine's exclusion and platform parameters.
    bool RequestDecisionPoint(std::shared_ptr<BaseCampaign> campaign, const Callback& callback, bool legacy);

    const std::vector<Request>& Requests() const { return _requests; }

private:
    std::vector<Request> _requests;
    std::vector<std::shared_ptr<IEventPreprocessor>> _beforeGeoPreprocessors;
    std::vector<std::shared_ptr<IEventPreprocessor>> _preprocessors;
    bool _initialized = false;
};

} // namespace analytics
