#pragma once
// DataUnit: this installation's part of the cloud save. It keeps the installation's stable active id
// and its active record, reads and keeps the cloud summary (whose installation the account's cloud
// save belongs to), uploads the main save and remembers the version the server gave it, holds server
// writes while any disable key is set, and keeps the one-time link reward and link-prompt state.
// Owned by BaaSSaveManager for the process; reaches the manager through its singleton.

#include "online/client/IServerStorage.h"
#include "online/client/SignMode.h"
#include "online/save/module/ActiveInfo.h"
#include "online/save/module/BaaSSaveEnums.h"
#include "online/save/module/SummaryInfo.h"
#include "online/save/module/UnitLifetime.h"
#include "runtime/async/Task.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace async {
class IDelayClock;
}

namespace online {

class IServerAuthInfo;

class DataUnit {
public:
    static constexpr const char* PREFS_KEY_ACTIVE_ID = "mw_baas_game_active_id";
    static constexpr const char* PREFS_KEY_LINK_REWARD = "mw_baas_game_link_reward";
    static constexpr const char* DISABLE_KEY_SUMMARY_SYNC = "SUMMARY_SYNC";
    static constexpr const char* PREFS_KEY_MAIN_DATA_VERSION = "mw_baas_main_data_version";

    DataUnit() = default;
    virtual ~DataUnit();
    DataUnit(const DataUnit&) = delete;
    DataUnit& operator=(const DataUnit&) = delete;

    // Subscribes to the client's completed storage writes.
    virtual void Init();

    // --- active id and record
    // Empty text when none is stored.
    std::string ActiveId() const;
    void set_ActiveId(const std::string& activeId);
    // Generated on first use.
    const ActiveInfo& LocalActiveInfo();
    // A new record for this installation: the stored active id (a new GUID stored when there is none),
    // the device, the session's user id, the platform and the stored link-reward state.
    void GenerateLocalActiveInfo();

    // --- link reward state (stored); a fresh state when nothing readable is stored
    RewardInfo LinkRewardInfo() const;
    // None deletes the stored state.
    void set_LinkRewardInfo(const std::optional<RewardInfo>& rewardInfo);

    // --- cloud summary
    // Reads the summary until a read completes (one try every retry interval of real time), keeps it
    // and holds server writes with "SUMMARY_SYNC".
    virtual async::Task<void> InitSummaryInfoAsync(std::shared_ptr<IServerAuthInfo> authInfo);
    void UpdateSummaryInfo(SummaryInfo summaryInfo);
    void MergeCloudRewardInfo(const SummaryInfo& cloudSummaryInfo);
    // Releases the summary hold and marks the summary Self.
    void EnableSummaryInfoSync();
    // Forgets the summary's main save.
    void MarkSummaryInfoSynced();
    const std::optional<SummaryInfo>& CloudSummaryInfo() const { return _cloudSummaryInfo; }
    bool IsSummaryInitialized() const { return _cloudSummaryInfo.has_value(); }
    online::SummaryStatus SummaryStatus() const;
    std::optional<std::string> SummaryMainDataJson() const;
    std::optional<std::string> PendingCloudDataJson() const { return SummaryMainDataJson(); }
    // Another installation's main save waits for the player's choice.
    bool IsCloudDataPending() const;

    // --- synchronisation
    virtual void MarkDataSynced(bool overwriteLocal, bool uploadActive);
    // The player took the cloud's main save and the game now holds it: local saves the write buffer
    // still holds (from before the choice, or before a kill) are older than it and must not go up
    // over it, so the taken save replaces them there.
    void SupersedeHeldMainData(const std::string& takenJson);
    // Takes the given record's reward state into the local record (the stored state is not written).
    void UpdateLocalActiveInfo(const std::optional<ActiveInfo>& activeInfo);
    // The record counts as not synced; uploads it when asked and no other installation's save waits.
    void MarkActiveInfoChanged(bool upload);
    // True whatever the write gave; returns at once when synced or a write is running.
    async::Task<bool> UploadActiveInfoAsync(std::shared_ptr<IServerAuthInfo> authInfo);
    void UploadActiveInfo(std::shared_ptr<IServerAuthInfo> authInfo);
    bool IsActiveInfoSynced() const { return _isActiveInfoSynced; }
    void OnStorageWritten(const IServerStorage::WriteInfo& writeInfo);
    void LoginKickerAsync();

    // --- main save
    // False without a summary, while another installation's save is pending, or when the active record
    // could not be written first; true without upload while data sync is off.
    virtual async::Task<bool> UploadMainDataAsync(std::string dataJson, std::shared_ptr<IServerAuthInfo> authInfo);
    // Empty text when none is recorded.
    std::string MainDataVersion() const;
    void RecordMainDataVersion(const std::string& version);

    // --- write switch: writes are withdrawn while any key is set
    void DisableDataWrite(const std::string& key);
    void EnableDataWrite(const std::string& key);
    bool IsDataWriteDisabled() const { return !_disableKeys.empty(); }
    const std::set<std::string>& DisableKeys() const { return _disableKeys; }

    // --- link reward and prompt
    bool IsReachedPromptLevel(bool& withReward);
    bool ShouldGrantLinkReward();
    static bool IsEverLinked(const std::optional<RewardInfo>& rewardInfo);
    void MarkEverLinked(bool grantReward);
    void UpdateLinkPromptLevel(int level);

    // --- sign link ids, one mapping entry per sign mode
    async::Task<void> SetSignLinkIdAsync(SignMode signMode, std::string signId, std::string linkId);
    std::string GetSignLinkId(SignMode signMode, const std::string& signId) const;

    // Forgets the summary and starts a new identity: a new active id and a fresh reward state.
    virtual void Reset();

    // The clock the summary read's retry waits on (real time by default); tests step their own.
    void set_DelayClock(std::shared_ptr<async::IDelayClock> clock) { _delayClock = std::move(clock); }

private:
    void StoreLocalRewardInfo();

    bool _isActiveInfoSynced = false;
    bool _isActiveInfoSyncing = false;
    // Counts change marks, so a write knows whether what it sent is still the record.
    std::uint64_t _activeInfoRevision = 0;
    bool _isActiveInfoUploadPending = false;
    std::optional<ActiveInfo> _localActiveInfo;
    std::optional<SummaryInfo> _cloudSummaryInfo;
    std::set<std::string> _disableKeys;
    // What outlives the unit (the client's write handler, the unit's own coroutines waiting on the
    // server) watches it and does nothing once the unit is gone.
    UnitLifetime _lifetime;
    bool _subscribed = false;
    std::shared_ptr<async::IDelayClock> _delayClock;
};

} // namespace online
