/*
 * Holds recorded events until the bridge is initialised and the geo group is settled, then sends
 * them oldest first through the preprocessors and the geo filter to the bridge. RecordEvent,
 * SettleGeo and the bridge's initialisation answer each call Flush, so whichever condition is met
 * last releases the queue. PreInitialize loads the settings that the geo wait, the queue limit and
 * the filter read, so it belongs before them. Decision points bypass the queue and need
 * initialisation but no geo group. Callbacks that touch the manager test _alive through a weak
 * pointer first.
 */
#include "analytics/CampaignManager.h"

#include "analytics/ICampaignPlatform.h"
#include "runtime/base/Guid.h"
#include "runtime/base/Provided.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/time/Time.h"
#include "runtime/sdk/NativeSdk.h"
#include "studio/core/logging/LogUtil.h"

#include <algorithm>

namespace analytics {

namespace {

void Verbose(const std::string& key, const std::string& message) {
    studio::LogUtil::Log("[MW DDNA/Campaign]", studio::LogUtil::LogLevel::Verbose, "CampaignManager->" + key, message);
}

} // namespace

CampaignManager::CampaignManager() = default;

CampaignManager::~CampaignManager() {
    // The engine that runs the geo wait is going too; its hook finds this flag cleared.
    *_alive = false;
}

// Compares pointers, not type names: the same object is found again, while two objects of one type
// count as different and both register.
bool CampaignManager::Contains(const std::vector<std::shared_ptr<IEventPreprocessor>>& list,
                               const std::shared_ptr<IEventPreprocessor>& preprocessor) {
    return std::find(list.begin(), list.end(), preprocessor) != list.end();
}

void CampaignManager::RegisterEventBeforeGeoPreprocessor(std::shared_ptr<IEventPreprocessor> preprocessor) {
    if (!preprocessor || Contains(_beforeGeoPreprocessors, preprocessor)) {
        return;
    }
    sdk::NativeSdk::Current().Call("CampaignManager", "RegisterEventBeforeGeoPreprocessor", preprocessor->TypeName());
    Verbose("RegisterEventBeforeGeoPreprocessor", preprocessor->TypeName());
    // The move comes last because it empties the pointer whose type name the journal and the log
    // still need. List order is the order in which preprocessors run.
    _beforeGeoPreprocessors.push_back(std::move(preprocessor));
}

void CampaignManager::RegisterEventPreprocessor(std::shared_ptr<IEventPreprocessor> preprocessor) {
    if (!preprocessor || Contains(_preprocessors, preprocessor)) {
        return;
    }
    sdk::NativeSdk::Current().Call("CampaignManager", "RegisterEventPreprocessor", preprocessor->TypeName());
    Verbose("RegisterEventPreprocessor", preprocessor->TypeName());
    _preprocessors.push_back(std::move(preprocessor));
}

void CampaignManager::PreInitialize() {
    sdk::NativeSdk::Current().Call("CampaignManager", "PreInitialize");
    _settings = CampaignSettings::Load();
    // A repeated call refreshes the settings but keeps the one subscription; a second would record
    // each SDK event twice. Without a platform nothing is subscribed, so a later call can still do
    // it.
    if (_sdkEvents.active()) {
        return;
    }
    ICampaignPlatform* platform = base::Provided<ICampaignPlatform>::Get();
    if (platform == nullptr) {
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    _sdkEvents = platform->OnSdkEvent().SubscribeScoped(
        [this, alive](const std::string& name, const Parameters& parameters) {
            if (auto a = alive.lock(); a && *a) {
                RecordEvent(name, parameters);
            }
        });
}

void CampaignManager::FetchGeo() {
    sdk::NativeSdk::Current().Call("CampaignManager", "FetchGeo");
    // One fetch is enough: either the group is settled or the time-out hook is already counting.
    if (_geo || _geoWaitHook != 0) {
        return;
    }
    ICampaignPlatform* platform = base::Provided<ICampaignPlatform>::Get();
    if (platform == nullptr || !platform->HasSdk()) {
        // Nobody will answer: the events would be held for ever.
        Verbose("FetchGeo", "no SDK; geo group settled without rules");
        SettleGeo("");
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    platform->GetGeoCodeWhenReady([this, alive](const std::string& geo) {
        if (auto a = alive.lock(); a && *a) {
            SettleGeo(geo);
        }
    });
    // The platform may answer inside the call above; then no time-out is needed.
    if (_geo) {
        return;
    }
    engine::Engine* engine = engine::Engine::Current();
    if (engine == nullptr) {
        return;
    }
    _geoWaited = 0.0f;
    _geoWaitHook = engine->AddPhaseHook(engine::Engine::Phase::FrameStart, [this, alive] {
        if (auto a = alive.lock(); !a || !*a || _geo) {
            return;
        }
        // Adds up frame times until the limit is reached: with geoTimeout 10 and frames of 0.5 s,
        // the twentieth frame settles the group.
        _geoWaited += engine::Time::deltaTime();
        if (_geoWaited >= _settings.geoTimeout) {
            engine::Debug::LogWarning("CampaignManager->FetchGeo: no geo answer within " +
                                      std::to_string(static_cast<int>(_settings.geoTimeout)) +
                                      " s; geo group settled without rules");
            SettleGeo("");
        }
    });
}

// Clearing the id marks the wait as ended, even when no engine is left to remove the hook from.
void CampaignManager::StopGeoWait() {
    if (_geoWaitHook != 0) {
        if (engine::Engine* engine = engine::Engine::Current()) {
            engine->RemovePhaseHook(_geoWaitHook);
        }
        _geoWaitHook = 0;
    }
}

// The first answer wins, whether it comes from the platform, the time-out or the missing SDK. An
// empty text still fills _geo, so events stop being held.
void CampaignManager::SettleGeo(const std::string& geo) {
    if (_geo) {
        return; // a late geo answer after the time-out changes nothing
    }
    StopGeoWait();
    _geo = geo;
    Verbose("FetchGeo", "geo group: [" + geo + "]");
    Flush();
}

void CampaignManager::Initialize(const std::function<void(bool success)>& onEnd) {
    sdk::NativeSdk::Current().Call("CampaignManager", "Initialize");
    // A call during a running initialisation gets false at once and is not called back again when
    // the answer arrives. After a failed attempt both flags are false, so a new call starts over.
    if (_initialized || _initializing) {
        if (onEnd) {
            onEnd(_initialized);
        }
        return;
    }
    _initializing = true;
    std::weak_ptr<bool> alive = _alive;
    // Shared by all copies of the callback, so a repeated answer cannot change the state or run
    // onEnd twice.
    auto answered = std::make_shared<bool>(false);
    _bridge.Initialize([this, alive, answered, onEnd](bool success) {
        if (*answered) {
            return;
        }
        *answered = true;
        if (auto a = alive.lock(); !a || !*a) {
            return;
        }
        // The flags are set before onEnd runs, so the requester can ask for a decision point from
        // inside it.
        _initializing = false;
        _initialized = success;
        Verbose("Initialize", std::string("initialized: ") + (success ? "True" : "False"));
        if (onEnd) {
            onEnd(success);
        }
        // After a failure this returns at once and the events stay held for a later successful
        // attempt.
        Flush();
    });
}

// Each event passes through the queue, even when it can be sent immediately, which keeps the order
// of recording.
void CampaignManager::RecordEvent(const std::string& eventName, const Parameters& parameters) {
    // At least 1, so the loop below runs only with an event to drop. With a cap of 200 and 200
    // held, the oldest goes and the new one makes 200 again.
    const std::size_t cap = static_cast<std::size_t>(std::max(1, _settings.maxHeldEvents));
    while (_held.size() >= cap) {
        // A start-up that never ends would drop every event: the first drop and every hundredth
        // are logged.
        ++_dropped;
        if (_dropped == 1 || _dropped % 100 == 0) {
            engine::Debug::LogWarning("CampaignManager->RecordEvent: " + std::to_string(cap) +
                                      " events held; the oldest, " + _held.front().name + ", is dropped (" +
                                      std::to_string(_dropped) + " dropped so far)");
        }
        _held.pop_front();
    }
    _held.push_back(CampaignEvent{eventName, parameters});
    Flush();
}

void CampaignManager::Flush() {
    // A preprocessor or the bridge may record an event of its own: it joins the queue.
    if (_flushing || !_initialized || !_geo) {
        return;
    }
    _flushing = true;
    while (!_held.empty()) {
        // Taken out of the queue before processing, because a nested RecordEvent may append to the
        // queue or drop its front.
        CampaignEvent event = std::move(_held.front());
        _held.pop_front();
        Process(std::move(event));
    }
    _flushing = false;
}

// Runs one event through its stages: before-geo preprocessors, settings and geo filter, additional
// parameters, remaining preprocessors, bridge. Flush calls it only with _geo set, which the filter
// dereferences.
void CampaignManager::Process(CampaignEvent event) {
    bool keep = true;
    for (const auto& preprocessor : _beforeGeoPreprocessors) {
        // The call stands left of && so that each before-geo preprocessor sees the event, even
        // after an earlier one has refused it.
        keep = preprocessor->WillRecordEvent(event) && keep;
    }
    if (!keep || !_settings.recordEvents || !_settings.GeoAllows(*_geo, event.name)) {
        return;
    }
    ICampaignPlatform* platform = base::Provided<ICampaignPlatform>::Get();
    if (auto extra = platform ? platform->AdditionalParams() : std::nullopt) {
        for (auto& [key, value] : *extra) {
            // emplace leaves an existing key alone, so the event's own parameter wins over an
            // additional one of the same name.
            event.parameters.emplace(key, std::move(value));
        }
    }
    // Here the first refusal ends the event, and later preprocessors do not see it.
    for (const auto& preprocessor : _preprocessors) {
        if (!preprocessor->WillRecordEvent(event)) {
            return;
        }
    }
    _bridge.RecordEvent(event, nullptr);
}

bool CampaignManager::RequestDecisionPoint(std::shared_ptr<BaseCampaign> campaign, const Callback& callback,
                                           bool legacy) {
    if (campaign == nullptr) {
        engine::Debug::LogWarning("CampaignManager->RequestDecisionPoint: no campaign");
        if (callback) {
            callback(nullptr);
        }
        return false;
    }
    // Recorded before the initialisation check, so refused requests are listed too; a null
    // campaign is not. The legacy flag is only stored here.
    _requests.push_back({campaign->DecisionPoint(), campaign->Parameters().value_or(json::Tree()), legacy});
    if (!_initialized) {
        engine::Debug::LogWarning("CampaignManager->RequestDecisionPoint: not initialized; [" +
                                  campaign->DecisionPoint() + "] is not sent");
        campaign->set_ErrorText("not initialized");
        if (callback) {
            callback(campaign);
        }
        return false;
    }
    auto answered = std::make_shared<bool>(false);
    const std::string point = campaign->DecisionPoint();
    _bridge.RequestDecisionPoint(campaign, [answered, callback, point](std::shared_ptr<BaseCampaign> done) {
        if (*answered) {
            engine::Debug::LogWarning("CampaignManager->RequestDecisionPoint: [" + point +
                                      "] answered again; ignored");
            return;
        }
        *answered = true;
        if (callback) {
            callback(std::move(done));
        }
    });
    // True means the request was handed to the bridge, not that it succeeded; the callback may
    // already have run with an error text in the campaign.
    return true;
}

// A custom id takes precedence. Otherwise the stored id is used, and the first call without one
// creates and saves it, so later calls return the same id.
std::string CampaignManager::CurrUserId() const {
    const std::string custom = engine::PlayerPrefs::GetString(PREF_CUSTOM_USER_ID);
    if (!custom.empty()) {
        return custom;
    }
    std::string id = engine::PlayerPrefs::GetString(PREF_USER_ID);
    if (id.empty()) {
        id = base::Guid::NewGuid().ToString();
        engine::PlayerPrefs::SetString(PREF_USER_ID, id);
        engine::PlayerPrefs::Save();
    }
    return id;
}

// Leaves the generated id untouched; setting an empty text makes CurrUserId return to it.
void CampaignManager::set_CustomUserId(const std::string& userId) {
    engine::PlayerPrefs::SetString(PREF_CUSTOM_USER_ID, userId);
    engine::PlayerPrefs::Save();
}

} // namespace analytics
