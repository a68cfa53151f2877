#pragma once
// PublisherAnalyticsSdk: the stand-in of the publisher's native analytics SDK, as far as the game
// reaches it: remote-configuration texts by key, the one fetch of them (which ends with success or
// failure and raises the completion event), single-key requests that answer, fail or are held back,
// the readiness of the value provider and the player's session count; and its analytics side: the
// events logged to it (kept with their target bits; the event-analytics ones are reported back, as
// the native SDK does), its extra parameters and the player's geo code. There is no native side in
// this build, so tests and the program script every answer; the analytics side counts as absent
// until SetAnalyticsAvailable(true). One instance per engine world (a new engine is a new process);
// main thread only.
//
//     auto& sdk = sdk::PublisherAnalyticsSdk::Current();
//     sdk.SetRemoteValue("RewardEnergyWhenLevelUp", R"({"RewardEnergy":12})");
//     sdk.CompleteFetch(true);   // before anyone listens: a fetch that ended before the game asked
//     sdk.HoldRemoteValue("beStartup");   // requests for it wait until ReleaseRemoteValue
//     sdk.SetGeoCode("US");               // answers the geo request, now or when it comes

#include "runtime/base/Event.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace sdk {

// A failing call into the SDK (scripted).
class SdkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PublisherAnalyticsSdk {
public:
    using Parameters = std::map<std::string, std::any>;
    // One answer of a single-key request: the text, or the failure's message.
    struct RemoteAnswer {
        bool failed = false;
        std::string text;
    };
    using RemoteCallback = std::function<void(const RemoteAnswer& answer)>;
    struct LoggedEvent {
        std::int64_t targets = 0;
        std::string name;
        Parameters parameters;
    };
    // The target bit whose events the SDK reports back as logged.
    static constexpr std::int64_t TARGET_EVENT_ANALYTICS = 2;

    // The SDK of the current engine's world, or one process-wide fallback without an engine.
    static PublisherAnalyticsSdk& Current();

    // --- What the game asks ---
    // The player's session count; 1 (the first session) until scripted.
    int SessionNumber() const { return sessionNumber_; }
    // True once a fetch has ended successfully.
    bool IsRemoteFetchComplete() const { return fetchSucceeded_; }
    // The remote text of the key; "" for a key the remote configuration does not have. Throws
    // SdkError for a key scripted to fail.
    std::string GetRemoteValue(const std::string& key) const;
    // Raised with the outcome (true: succeeded) each time a fetch ends.
    base::Event<bool>& RemoteFetchCompleted() { return fetchCompleted_; }
    // Raised with the readiness when the value provider reports it.
    base::Event<bool>& RemoteValueProviderReady() { return valueProviderReady_; }
    // Asks for one key: answered at once with the text (or the scripted failure), or, for a held
    // key, when it is released; a held request that is never released never answers.
    void RequestRemoteValue(const std::string& key, RemoteCallback callback);

    // Whether the analytics side exists (false until scripted).
    bool IsAnalyticsAvailable() const { return analyticsAvailable_; }
    // Keeps the event; one with the event-analytics bit is reported on EventLogged.
    void LogEvent(std::int64_t targets, const std::string& name, const Parameters& parameters);
    base::Event<const std::string&, const Parameters&>& EventLogged() { return eventLogged_; }
    const std::vector<LoggedEvent>& LoggedEvents() const { return logged_; }
    void ClearLoggedEvents() { logged_.clear(); }
    // Ends a timed event; kept (name and closing parameters) like logged ones.
    void EndLogEvent(const std::string& name, const Parameters& parameters);
    const std::vector<LoggedEvent>& EndedEvents() const { return ended_; }
    // Sets the player's user properties: a later value of a key replaces the earlier one.
    void SetUserProperties(const std::map<std::string, std::string>& properties);
    const std::map<std::string, std::string>& UserProperties() const { return userProperties_; }
    // The SDK's extra event parameters as JSON text ("" when it has none).
    const std::string& AdditionalParams() const { return additionalParams_; }
    // Asks for the geo code: the callback hears it once it is known (at once when it is); the
    // latest request's callback is the one kept.
    void RequestGeoCode(std::function<void(const std::string& geo)> callback);

    // --- Script ---
    void SetSessionNumber(int number) { sessionNumber_ = number; }
    void SetRemoteValue(const std::string& key, const std::string& text);
    void RemoveRemoteValue(const std::string& key);
    // Reading the key raises SdkError with the message from now on (until SetRemoteValue of it).
    void FailRemoteValue(const std::string& key, const std::string& message);
    // Ends a fetch now: a success makes the fetch complete; listeners hear the outcome. Called before
    // the game listens, it is a fetch that ended before the game started.
    void CompleteFetch(bool success);
    void ReportValueProviderReady(bool ready) { valueProviderReady_.Invoke(ready); }
    // Requests for the key wait from now on; Release answers the waiting ones with the key's
    // current script (text or failure) and lets later requests answer at once.
    void HoldRemoteValue(const std::string& key);
    void ReleaseRemoteValue(const std::string& key);
    void SetAnalyticsAvailable(bool available) { analyticsAvailable_ = available; }
    void SetAdditionalParams(const std::string& json) { additionalParams_ = json; }
    // The geo code becomes known: a kept request hears it now.
    void SetGeoCode(const std::string& geo);

private:
    int sessionNumber_ = 1;
    bool fetchSucceeded_ = false;
    std::map<std::string, std::string> values_;
    std::map<std::string, std::string> failures_;
    base::Event<bool> fetchCompleted_;
    base::Event<bool> valueProviderReady_;
    std::set<std::string> held_;
    std::multimap<std::string, RemoteCallback> waiting_;
    bool analyticsAvailable_ = false;
    std::vector<LoggedEvent> logged_;
    std::vector<LoggedEvent> ended_;
    std::map<std::string, std::string> userProperties_;
    base::Event<const std::string&, const Parameters&> eventLogged_;
    std::string additionalParams_;
    std::optional<std::string> geo_;
    std::function<void(const std::string&)> geoCallback_;
};

} // namespace sdk
