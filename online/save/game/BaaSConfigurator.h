#pragma once
// BaaSConfigurator: asks the campaign engine for this player's cloud-save configuration, waits at
// most DDNA_TIMEOUT seconds of game time for it, records what it got and otherwise falls back to
// the last recorded configuration. The cloud-save bridge makes one and uses it once, at its
// initialisation. Main thread only.

#include "online/liveops/BEDDNARequestLock.h"
#include "online/save/game/BaaSConfigPrefs.h"
#include "online/save/module/BaaSSaveConfiguration.h"
#include "runtime/async/Task.h"

#include <optional>
#include <string>

namespace online {

class BaaSConfigurator {
public:
    static constexpr double DDNA_TIMEOUT = 6.25;

    BaaSConfigurator();

    // The remote answer when it comes in time, recorded; else the record (its source marked
    // " [record]"); none when nothing was ever recorded.
    async::Task<std::optional<BaaSSaveConfiguration>> LoadConfigurationAsync();
    // Waits for the campaign engine and the decision-point request lock, then asks; the lock is
    // given back once the engine answered.
    async::Task<std::optional<BaaSSaveConfiguration>> RequestRemoteConfigurationAsync();
    bool SaveRecordConfiguration(const std::optional<BaaSSaveConfiguration>& configuration);
    std::optional<BaaSSaveConfiguration> LoadRecordConfiguration() const;
    static void Log(const std::string& key, const std::string& message);

    const BEDDNARequestLock::LockPtr& LockObject() const { return _lockObject; }

private:
    BEDDNARequestLock::LockPtr _lockObject;
    BaaSConfigPrefs _prefs;
};

} // namespace online
