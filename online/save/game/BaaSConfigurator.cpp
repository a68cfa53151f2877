/*
 * Loads the configuration by racing the remote request against a time-out, both working on one
 * shared ConfigRace. The load polls until one of them has decided, records what was taken and then
 * reads its result back from the preferences, so an answer and a fallback leave by the same path.
 * The request itself has no time limit: it waits for the campaign engine and the lock as long as
 * needed and may go on after the load has returned. The race flag is a plain bool, which relies on
 * everything running on the main thread.
 */
#include "online/save/game/BaaSConfigurator.h"

#include "analytics/CampaignManager.h"
#include "online/client/BaaSManager.h"
#include "online/client/BaaSWaiter.h"
#include "online/save/game/BaaSConfigCampaign.h"
#include "online/save/game/BaaSConfigUtil.h"
#include "runtime/async/Delay.h"
#include "runtime/async/TaskCompletionSource.h"
#include "runtime/base/ExceptionText.h"
#include "runtime/base/Format.h"
#include "runtime/engine/bootstrap/EngineDelayClock.h"
#include "runtime/engine/time/Time.h"

#include <memory>

namespace online {

namespace {

std::string ConfigText(const std::optional<BaaSSaveConfiguration>& configuration) {
    return configuration ? configuration->ToString() : std::string("null");
}

// Gives the request lock back however the request ends.
struct ConfigLockRelease {
    BEDDNARequestLock::LockPtr lock;
    // Runs when the request's coroutine ends, by return or by exception, so a failed request does
    // not keep the lock from others.
    ~ConfigLockRelease() { BEDDNARequestLock::Release(lock); }
};

} // namespace

BaaSConfigurator::BaaSConfigurator() : _lockObject(BEDDNARequestLock::CreateLock("baas_remote_config", 5)) {}

// Static so that the free racer functions can log too. BaaSManager must exist before the first
// call.
void BaaSConfigurator::Log(const std::string& key, const std::string& message) {
    BaaSManager::Instance()->Logger().LogVerbose(std::string(BaaSConfigUtil::LOG_TAG) + " BaaSConfigurator->" + key +
                                                 ": " + message);
}

bool BaaSConfigurator::SaveRecordConfiguration(const std::optional<BaaSSaveConfiguration>& configuration) {
    return _prefs.SaveConfiguration(configuration);
}

std::optional<BaaSSaveConfiguration> BaaSConfigurator::LoadRecordConfiguration() const {
    return _prefs.LoadConfiguration();
}

namespace {

constexpr const char* kLoadKey = "LoadConfigurationAsync";

// Shared with both racers: the later one may come after the load has ended.
struct ConfigRace {
    // True until one racer has decided; after that neither racer changes taken.
    bool pending = true;
    std::optional<BaaSSaveConfiguration> taken;
};

// Whichever of the answer and the time-out ends first decides; the later one only logs.
async::Task<void> RaceRemoteAnswer(std::shared_ptr<ConfigRace> race,
                                   async::Task<std::optional<BaaSSaveConfiguration>> remote) {
    std::optional<BaaSSaveConfiguration> configuration;
    // A failed request counts as an answer without a configuration: it ends the race at once and
    // does not wait for the time-out.
    try {
        configuration = co_await remote;
    } catch (...) {
        BaaSConfigurator::Log(kLoadKey, "request remote config, failed: " +
                                            base::ExceptionText(std::current_exception()));
    }
    BaaSConfigurator::Log(kLoadKey, base::Format("request remote config, response: {0} result: {1}",
                                                 engine::Time::time(), ConfigText(configuration)));
    // An answer that comes after the time-out is logged above but dropped here: it is neither
    // returned nor recorded.
    if (race->pending) {
        race->taken = std::move(configuration);
        race->pending = false;
    }
}

async::Task<void> RaceTimeOut(std::shared_ptr<ConfigRace> race) {
    // Scaled game time, not wall-clock time, drives the time-out. The clock is static, so it
    // outlives each wait that uses it.
    static engine::EngineDelayClock gameClock(engine::EngineDelayClock::Kind::Scaled);
    async::Task<void> delay = async::Delay(BaaSConfigurator::DDNA_TIMEOUT, gameClock);
    co_await delay;
    BaaSConfigurator::Log(kLoadKey, base::Format("request remote config, timeout: {0}", engine::Time::time()));
    if (race->pending) {
        race->taken.reset();
        race->pending = false;
    }
}

} // namespace

async::Task<std::optional<BaaSSaveConfiguration>> BaaSConfigurator::LoadConfigurationAsync() {
    static const char* const kKey = kLoadKey;
    auto race = std::make_shared<ConfigRace>();
    Log(kKey, base::Format("request remote config, start: {0}", engine::Time::time()));
    async::Task<std::optional<BaaSSaveConfiguration>> remote = RequestRemoteConfigurationAsync();
    // Neither racer is awaited here; each holds its own share of the race, so the one that ends
    // later still writes to a live object.
    RaceRemoteAnswer(race, remote);
    RaceTimeOut(race);

    // Captures the race by value, so the condition does not depend on this function's locals.
    BaaSWaiter::Condition decided = [race] { return !race->pending; };
    async::Task<void> waitDecided = BaaSWaiter::WaitUntilForFuncAsync(std::move(decided));
    co_await waitDecided;
    std::optional<BaaSSaveConfiguration> taken = race->taken;
    Log(kKey, base::Format("request remote config, end: {0}", ConfigText(taken)));

    // Saving comes before loading: a taken answer is then read back as the newest record, while a
    // time-out, a failure or an answer without lists saves nothing and the load finds the earlier
    // one.
    const bool recorded = SaveRecordConfiguration(taken);
    std::optional<BaaSSaveConfiguration> result = LoadRecordConfiguration();
    // Marks a fallback for the logs and other readers of source: "A|B" becomes "A|B [record]". The
    // mark is added after the save, so it is not stored and does not pile up over restarts.
    if (result && !recorded) {
        result->source += " [record]";
    }
    Log(kKey, base::Format("load record config: {0}", ConfigText(result)));
    co_return result;
}

async::Task<std::optional<BaaSSaveConfiguration>> BaaSConfigurator::RequestRemoteConfigurationAsync() {
    static const char* const kKey = "RequestRemoteConfigurationAsync";
    Log(kKey, "wait for ddna init");
    // The manager is looked up again at each check, as it may not exist yet when the wait begins.
    BaaSWaiter::Condition initialized = [] {
        auto* campaigns = analytics::CampaignManager::Instance();
        return campaigns != nullptr && campaigns->IsInitialized();
    };
    async::Task<void> waitInitialized = BaaSWaiter::WaitUntilForFuncAsync(std::move(initialized));
    co_await waitInitialized;

    Log(kKey, "wait for retain lock");
    // A copy, so that the condition and the release below no longer need this object. The member
    // is read after the first wait, so the configurator must still be alive then.
    BEDDNARequestLock::LockPtr lock = _lockObject;
    BaaSWaiter::Condition retained = [lock] { return BEDDNARequestLock::TryRetain(lock); };
    async::Task<void> waitRetained = BaaSWaiter::WaitUntilForFuncAsync(std::move(retained));
    co_await waitRetained;
    // Made only once the lock is held, as its destructor releases without asking. It stays in
    // scope across the answer's wait below.
    ConfigLockRelease release{lock};

    Log(kKey, "request start");
    auto campaign = std::make_shared<BaaSConfigCampaign>();
    // Turns the engine's callback into a task that can be awaited; the request resumes when the
    // callback sets the result.
    async::TaskCompletionSource<std::shared_ptr<analytics::BaseCampaign>> answer;
    analytics::CampaignManager::Instance()->RequestDecisionPoint(
        campaign, [answer](std::shared_ptr<analytics::BaseCampaign> answered) mutable { answer.TrySetResult(answered); },
        false);
    async::Task<std::shared_ptr<analytics::BaseCampaign>> answerTask = answer.Task();
    std::shared_ptr<analytics::BaseCampaign> answered = co_await answerTask;
    Log(kKey, base::Format("request end: {0}", answered ? answered->DecisionPoint() : std::string("null")));

    // The cast gives null both for a null answer and for a campaign of another type, so one check
    // covers both.
    auto configCampaign = std::dynamic_pointer_cast<BaaSConfigCampaign>(answered);
    if (!configCampaign) {
        co_return std::nullopt;
    }
    co_return configCampaign->ResponseConfiguration();
}

} // namespace online
