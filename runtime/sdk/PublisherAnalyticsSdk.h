#pragma once
// PublisherAnalyticsSdk: the stand-in of the publisher's native analytics SDK, as far as the game
// reaches it: remote-configuration texts by key, the one fetch of them (which ends with success or
// failure and raises the completion event), the readiness of the value provider and the player's
// session count. There is no native side in this build, so tests and the program script every
// answer. One instance per engine world (a new engine is a new process); main thread only.
//
//     auto& sdk = sdk::PublisherAnalyticsSdk::Current();
//     sdk.SetRemoteValue("RewardEnergyWhenLevelUp", R"({"RewardEnergy":12})");
//     sdk.CompleteFetch(true);   // before anyone listens: a fetch that ended before the game asked

#include "runtime/base/Event.h"

#include <map>
#include <stdexcept>
#include <string>

namespace sdk {

// A failing call into the SDK (scripted).
class SdkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PublisherAnalyticsSdk {
public:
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

private:
    int sessionNumber_ = 1;
    bool fetchSucceeded_ = false;
    std::map<std::string, std::string> values_;
    std::map<std::string, std::string> failures_;
    base::Event<bool> fetchCompleted_;
    base::Event<bool> valueProviderReady_;
};

} // namespace sdk
