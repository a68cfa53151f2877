/*
 * Holds this installation's active record, the last cloud summary, the link reward state and the
 * keys that switch storage writes off. InitSummaryInfoAsync builds the local record and retries
 * the summary read until it completes; writes then stay disabled under the summary key until
 * EnableSummaryInfoSync. UploadMainDataAsync sends the active record first and goes on to the main
 * save once that record is synced. Completed writes come back through OnStorageWritten, which
 * stores the main save version that the next summary check compares with. Coroutines take a
 * lifetime watch before suspending and check it before they touch members again.
 */
#include "online/save/module/DataUnit.h"

#include "online/client/BaaSManager.h"
#include "online/client/BaaSWaiter.h"
#include "online/client/IServerStorageWriteId.h"
#include "online/client/IServerStorageWriteInfo.h"
#include "online/client/JsonUtilityParser.h"
#include "online/client/NakamaStorageData.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/BaaSSaveSettings.h"
#include "online/save/module/BaaSSaveUtil.h"
#include "online/save/module/IBaaSSaveAdapter.h"
#include "online/save/module/KickUnit.h"
#include "runtime/async/Delay.h"
#include "runtime/base/Guid.h"
#include "runtime/engine/bootstrap/EngineDelayClock.h"
#include "runtime/engine/prefs/PlayerPrefs.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace online {

namespace {

Logger& DataUnitLog() { return BaaSManager::Instance()->Logger(); }

const JsonUtilityParser& DataUnitParser() {
    static const JsonUtilityParser parser;
    return parser;
}

} // namespace

DataUnit::~DataUnit() = default;

void DataUnit::Init() {
    // A second subscription would run OnStorageWritten twice for one write.
    if (_subscribed) {
        return;
    }
    _subscribed = true;
    // The client may outlive the unit (a replaced unit, the world's teardown order): the handler
    // watches the unit and does nothing once it is gone.
    const UnitLifetime::Watch life = _lifetime.Take();
    BaaSManager::Instance()->SubscribeStorageWritten(
        [this, life](const IServerStorage::WriteInfo& writeInfo) {
            if (!life.IsGone()) {
                OnStorageWritten(writeInfo);
            }
        });
}

// --- active id and record

std::string DataUnit::ActiveId() const { return BaaSManager::Instance()->Prefs().GetString(PREFS_KEY_ACTIVE_ID, ""); }

// Sets the value without saving the prefs; the caller has to call SavePrefs, as
// GenerateLocalActiveInfo does.
void DataUnit::set_ActiveId(const std::string& activeId) {
    BaaSManager::Instance()->Prefs().SetString(PREFS_KEY_ACTIVE_ID, activeId);
}

// Builds the record on first use. The reference points into the cached record, which
// InitSummaryInfoAsync and Reset replace, so do not hold it across them or across a co_await.
const ActiveInfo& DataUnit::LocalActiveInfo() {
    if (!_localActiveInfo) {
        GenerateLocalActiveInfo();
    }
    return *_localActiveInfo;
}

// Rebuilds the record from the prefs and the save manager, dropping what was in memory. A reward
// change that was not stored first is lost here. Without a manager the user and platform fields
// keep their defaults.
void DataUnit::GenerateLocalActiveInfo() {
    std::string activeId = ActiveId();
    if (activeId.empty()) {
        activeId = base::Guid::NewGuid().ToString();
        set_ActiveId(activeId);
        // Saved at once: if the new id were lost, the next start would make another one and the
        // cloud record written under this id would no longer match the installation.
        BaaSManager::Instance()->SavePrefs();
    }
    ActiveInfo info;
    info.activeId = activeId;
    info.deviceInfo = BaaSSaveUtil::CurrentDeviceInfo();
    if (BaaSSaveManager* manager = BaaSSaveManager::Instance()) {
        info.userId = manager->AccountUserId().value_or("");
        info.platformId = manager->CurrPlatformId();
    }
    info.rewardInfo = LinkRewardInfo();
    _localActiveInfo = std::move(info);
}

// --- link reward state

RewardInfo DataUnit::LinkRewardInfo() const {
    const std::string text = BaaSManager::Instance()->Prefs().GetString(PREFS_KEY_LINK_REWARD, "");
    if (text.empty()) {
        return RewardInfo{};
    }
    json::JsonResult<RewardInfo> parsed = DataUnitParser().FromJson<RewardInfo>(text);
    if (!parsed) {
        // A damaged state must not block linking: it reads as a fresh one and is written over on the
        // next change.
        DataUnitLog().LogError("DataUnit->LinkRewardInfo: unreadable link reward state (" +
                       std::to_string(text.size()) + " chars), read as new");
        return RewardInfo{};
    }
    return parsed.value();
}

void DataUnit::set_LinkRewardInfo(const std::optional<RewardInfo>& rewardInfo) {
    IPrefs& prefs = BaaSManager::Instance()->Prefs();
    // No value deletes the key, so LinkRewardInfo then reads a default state.
    if (!rewardInfo) {
        prefs.DeleteKey(PREFS_KEY_LINK_REWARD);
    } else {
        prefs.SetString(PREFS_KEY_LINK_REWARD, DataUnitParser().ToJson(*rewardInfo));
    }
    BaaSManager::Instance()->SavePrefs();
}

void DataUnit::StoreLocalRewardInfo() { set_LinkRewardInfo(LocalActiveInfo().rewardInfo); }

// --- cloud summary

async::Task<void> DataUnit::InitSummaryInfoAsync(std::shared_ptr<IServerAuthInfo> authInfo) {
    DataUnitLog().LogVerbose("DataUnit->InitSummaryInfoAsync: summary info");
    GenerateLocalActiveInfo();
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    const bool dataSync = manager != nullptr && manager->IsDataSyncEnabled();
    // Id and version are copied out before the loop, so all retries compare the cloud with the
    // same local state.
    const std::string version = MainDataVersion();
    const std::string activeId = _localActiveInfo->activeId;
    const UnitLifetime::Watch life = _lifetime.Take();
    std::optional<SummaryInfo> summary;
    while (true) {
        async::Task<std::optional<SummaryInfo>> read =
            BaaSSaveUtil::GetSummaryInfoAsync(authInfo, activeId, dataSync, version);
        summary = co_await read;
        if (life.IsGone()) {
            co_return;
        }
        if (summary) {
            break;
        }
        double interval = BaaSSaveSettings::SummaryRetryInterval();
        // The negated comparison also catches NaN, for which every ordering test is false. So 0,
        // -5 and NaN fail the first test, infinity fails the second, and all of them become 10
        // seconds.
        if (!(interval > 0.0) || !std::isfinite(interval)) {
            interval = 10.0;
        }
        DataUnitLog().LogWarning("DataUnit->InitSummaryInfoAsync: summary read failed, retry in " +
                         std::to_string(static_cast<int>(interval)) + "s");
        if (!_delayClock) {
            _delayClock = std::make_shared<engine::EngineDelayClock>(engine::EngineDelayClock::Kind::Realtime);
        }
        // The local copy keeps the clock alive through the wait even when the unit, and
        // _delayClock with it, is destroyed meanwhile.
        std::shared_ptr<async::IDelayClock> clock = _delayClock;
        co_await async::Delay(interval, *clock);
        if (life.IsGone()) {
            co_return;
        }
    }
    UpdateSummaryInfo(std::move(*summary));
}

// Takes over a freshly read summary. Writes are disabled before the local record is touched, and
// the record is marked changed without an upload, so nothing goes up from here until the caller
// has settled whose data counts.
void DataUnit::UpdateSummaryInfo(SummaryInfo summaryInfo) {
    _cloudSummaryInfo = std::move(summaryInfo);
    DisableDataWrite(DISABLE_KEY_SUMMARY_SYNC);
    MergeCloudRewardInfo(*_cloudSummaryInfo);
    MarkActiveInfoChanged(false);
}

// Flags move from false to true here and not back. If the cloud says granted and a reinstalled
// client does not, the local flag becomes true and ShouldGrantLinkReward refuses a second reward.
// The prompt level is not merged.
void DataUnit::MergeCloudRewardInfo(const SummaryInfo& cloudSummaryInfo) {
    if (!cloudSummaryInfo.activeInfo) {
        return;
    }
    const RewardInfo& cloud = cloudSummaryInfo.activeInfo->rewardInfo;
    // Called for its side effect: it fills _localActiveInfo, which the next line dereferences.
    LocalActiveInfo();
    RewardInfo& local = _localActiveInfo->rewardInfo;
    bool changed = false;
    if (cloud.granted && !local.granted) {
        local.granted = true;
        changed = true;
    }
    if (cloud.everLinked && !local.everLinked) {
        local.everLinked = true;
        changed = true;
    }
    if (changed) {
        StoreLocalRewardInfo();
    }
}

// Declares the cloud save to be this installation's. Writes stay off if another key still disables
// them. Status Self also makes IsCloudDataPending false, which lets uploads through again.
void DataUnit::EnableSummaryInfoSync() {
    EnableDataWrite(DISABLE_KEY_SUMMARY_SYNC);
    if (_cloudSummaryInfo) {
        _cloudSummaryInfo->status = online::SummaryStatus::Self;
    }
}

void DataUnit::MarkSummaryInfoSynced() {
    if (_cloudSummaryInfo) {
        _cloudSummaryInfo->mainDataJson.reset();
    }
}

online::SummaryStatus DataUnit::SummaryStatus() const {
    // None also stands for a summary that has not been read yet.
    return _cloudSummaryInfo ? _cloudSummaryInfo->status : online::SummaryStatus::None;
}

std::optional<std::string> DataUnit::SummaryMainDataJson() const {
    return _cloudSummaryInfo ? _cloudSummaryInfo->mainDataJson : std::nullopt;
}

// True while another installation's main save waits for a decision; active record uploads from
// MarkActiveInfoChanged and main save uploads are held back meanwhile. Status Other with a missing
// or empty main save is not pending, as there is nothing to overwrite.
bool DataUnit::IsCloudDataPending() const {
    return _cloudSummaryInfo && _cloudSummaryInfo->status == online::SummaryStatus::Other &&
           _cloudSummaryInfo->mainDataJson && !_cloudSummaryInfo->mainDataJson->empty();
}

// --- synchronisation

void DataUnit::MarkDataSynced(bool overwriteLocal, bool uploadActive) {
    if (!_cloudSummaryInfo) {
        return;
    }
    // Dropped before MarkActiveInfoChanged runs: with status Other a held save would still count
    // as pending and suppress the upload requested below.
    _cloudSummaryInfo->mainDataJson.reset();
    if (overwriteLocal) {
        UpdateLocalActiveInfo(_cloudSummaryInfo->activeInfo);
    }
    MarkActiveInfoChanged(uploadActive);
}

void DataUnit::SupersedeHeldMainData(const std::string& takenJson) {
    DataUnitLog().LogInfo("DataUnit->SupersedeHeldMainData: the taken cloud save replaces the held ones, size: " +
                          std::to_string(takenJson.size()));
    BaaSManager::Instance()->SupersedeStorageBuffer({std::make_shared<NakamaStorageData>(
        BaaSSaveUtil::DATA_COLLECTION, BaaSSaveUtil::DATA_KEY_MAIN, takenJson)});
}

void DataUnit::UpdateLocalActiveInfo(const std::optional<ActiveInfo>& activeInfo) {
    if (!activeInfo) {
        return;
    }
    LocalActiveInfo();
    // Replaces the whole reward state, prompt level included, unlike MergeCloudRewardInfo. Active
    // id, user and device stay local, so the next upload still names this installation.
    _localActiveInfo->rewardInfo = activeInfo->rewardInfo;
}

// Marks the record unsynced and, if asked, sends it. Without a summary, or with another save
// pending, no upload starts; the record stays unsynced and goes up with a later upload.
void DataUnit::MarkActiveInfoChanged(bool upload) {
    _isActiveInfoSynced = false;
    ++_activeInfoRevision;
    if (_cloudSummaryInfo && !IsCloudDataPending() && upload) {
        if (_isActiveInfoSyncing) {
            // The running write sent the record as it was; the change goes up once it ends.
            _isActiveInfoUploadPending = true;
            return;
        }
        UploadActiveInfo(BaaSManager::Instance()->PreferredAuthInfo());
    }
}

// True does not mean the record reached the server: it is also returned after a failed write and
// while another run is still writing. Callers that need certainty check _isActiveInfoSynced, as
// UploadMainDataAsync does.
async::Task<bool> DataUnit::UploadActiveInfoAsync(std::shared_ptr<IServerAuthInfo> authInfo) {
    if (_isActiveInfoSynced || _isActiveInfoSyncing) {
        co_return true;
    }
    const UnitLifetime::Watch life = _lifetime.Take();
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    if (manager != nullptr && manager->KickUnit().IsKickingOut()) {
        DataUnitLog().LogVerbose("DataUnit->UploadActiveInfoAsync: wait for the kicking out process");
        async::Task<void> kicked = BaaSWaiter::WaitWhileForFuncAsync([] {
            BaaSSaveManager* current = BaaSSaveManager::Instance();
            return current != nullptr && current->KickUnit().IsKickingOut();
        });
        co_await kicked;
        if (life.IsGone()) {
            co_return false;
        }
        // Checked again because several callers can wait above together. The first to resume sets
        // _isActiveInfoSyncing, and the others must not start a second write beside it.
        if (_isActiveInfoSynced || _isActiveInfoSyncing) {
            co_return true;
        }
    }
    _isActiveInfoSyncing = true;
    bool again = true;
    while (again) {
        _isActiveInfoUploadPending = false;
        // Example: the write starts at revision 4 and a change during it makes the revision 5.
        // When the write ends, 4 differs from 5 and the record stays unsynced although the write
        // succeeded.
        const std::uint64_t revision = _activeInfoRevision;
        async::Task<bool> write = BaaSSaveUtil::WriteActiveInfoAsync(LocalActiveInfo(), authInfo);
        const bool written = co_await write;
        if (life.IsGone()) {
            co_return false;
        }
        // A change marked meanwhile is not in what was sent: the record stays unsynced.
        _isActiveInfoSynced = written && revision == _activeInfoRevision;
        // Another round runs after a successful write only. A failed one ends the loop even with a
        // change waiting, so a dead connection cannot keep it spinning; the record stays unsynced
        // for the next upload.
        again = written && _isActiveInfoUploadPending;
    }
    _isActiveInfoSyncing = false;
    co_return true;
}

void DataUnit::UploadActiveInfo(std::shared_ptr<IServerAuthInfo> authInfo) {
    // The result is dropped; a failed write shows as _isActiveInfoSynced staying false.
    async::Task<bool> upload = UploadActiveInfoAsync(std::move(authInfo));
    (void)upload;
}

void DataUnit::OnStorageWritten(const IServerStorage::WriteInfo& writeInfo) {
    if (writeInfo == nullptr || writeInfo->Status() != ResultStatus::Completed || !writeInfo->Ids()) {
        return;
    }
    // One notice can carry several ids, so the active record and the main save may both be handled
    // in the same call.
    for (const auto& id : *writeInfo->Ids()) {
        if (BaaSSaveUtil::IsActiveInfoId(id)) {
            LoginKickerAsync();
        } else if (BaaSSaveUtil::IsMainDataId(id)) {
            // Without the new version the next summary check would find an unknown one in the
            // cloud and take this installation's own save for another's.
            RecordMainDataVersion(id->Version());
        }
    }
}

void DataUnit::LoginKickerAsync() {
    if (BaaSSaveManager* manager = BaaSSaveManager::Instance()) {
        async::Task<bool> login = manager->KickUnit().LoginKickerAsync();
        (void)login;
    }
}

// --- main save

async::Task<bool> DataUnit::UploadMainDataAsync(std::string dataJson, std::shared_ptr<IServerAuthInfo> authInfo) {
    if (!_cloudSummaryInfo) {
        DataUnitLog().LogWarning("DataUnit->UploadMainDataAsync: no cloud summary yet");
        co_return false;
    }
    if (IsCloudDataPending()) {
        DataUnitLog().LogWarning("DataUnit->UploadMainDataAsync: other data is pending");
        co_return false;
    }
    const UnitLifetime::Watch life = _lifetime.Take();
    // UploadActiveInfoAsync returns at once while another run is writing, and the synced check
    // further down would then refuse the save. The predicate tests the watch first, so a destroyed
    // unit ends the wait without its members being read.
    if (_isActiveInfoSyncing) {
        async::Task<void> running = BaaSWaiter::WaitWhileForFuncAsync(
            [this, life] { return !life.IsGone() && _isActiveInfoSyncing; });
        co_await running;
        if (life.IsGone()) {
            co_return false;
        }
    }
    async::Task<bool> active = UploadActiveInfoAsync(authInfo);
    co_await active;
    if (life.IsGone()) {
        co_return false;
    }
    if (!_isActiveInfoSynced) {
        // The record must name this installation before its save lands, or a device reading the
        // summary in between would take this save for its own.
        DataUnitLog().LogWarning("DataUnit->UploadMainDataAsync: active info is not synced, main data not uploaded");
        co_return false;
    }
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    // With data sync off the active record has still been sent; skipping the main save counts as
    // success.
    if (manager == nullptr || !manager->IsDataSyncEnabled()) {
        co_return true;
    }
    // A buffered write: true means the save is in the write buffer, not on the server. Its version
    // arrives later through OnStorageWritten.
    async::Task<bool> write = BaaSSaveUtil::WriteMainDataAsync(std::move(dataJson), std::move(authInfo), false);
    co_return co_await write;
}

std::string DataUnit::MainDataVersion() const { return engine::PlayerPrefs::GetString(PREFS_KEY_MAIN_DATA_VERSION, ""); }

void DataUnit::RecordMainDataVersion(const std::string& version) {
    engine::PlayerPrefs::SetString(PREFS_KEY_MAIN_DATA_VERSION, version);
    engine::PlayerPrefs::Save();
}

// --- write switch

void DataUnit::DisableDataWrite(const std::string& key) {
    DataUnitLog().LogVerbose("DataUnit->DisableDataWrite: key: " + key);
    // Keys are reasons to hold writes back, not a count: disabling twice with the same key is
    // undone by one EnableDataWrite.
    _disableKeys.insert(key);
    BaaSManager::Instance()->DisableStorageAccess(ServerStorageAccess::Write);
}

void DataUnit::EnableDataWrite(const std::string& key) {
    DataUnitLog().LogVerbose("DataUnit->EnableDataWrite: key: " + key);
    _disableKeys.erase(key);
    // With keys A and B set, removing A leaves writes off; removing B then turns them on.
    if (_disableKeys.empty()) {
        BaaSManager::Instance()->EnableStorageAccess(ServerStorageAccess::Write);
    }
}

// --- link reward and prompt

bool DataUnit::IsReachedPromptLevel(bool& withReward) {
    const RewardInfo& reward = LocalActiveInfo().rewardInfo;
    // Filled in whatever the return value is, by the same rule as ShouldGrantLinkReward.
    withReward = !reward.everLinked && !reward.granted;
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    IBaaSSaveAdapter* adapter = manager != nullptr ? manager->Adapter() : nullptr;
    return adapter != nullptr && adapter->IsLinkPromptPointReached(reward.lastPromptLevel);
}

bool DataUnit::ShouldGrantLinkReward() {
    const RewardInfo& reward = LocalActiveInfo().rewardInfo;
    return !reward.everLinked && !reward.granted;
}

bool DataUnit::IsEverLinked(const std::optional<RewardInfo>& rewardInfo) {
    // A granted reward counts as proof of a link even when everLinked is not set.
    return rewardInfo && (rewardInfo->everLinked || rewardInfo->granted);
}

void DataUnit::MarkEverLinked(bool grantReward) {
    LocalActiveInfo();
    RewardInfo& reward = _localActiveInfo->rewardInfo;
    // The first link decides: a later call with grantReward true changes nothing, so the reward
    // cannot be granted again this way.
    if (reward.everLinked) {
        return;
    }
    reward.granted = grantReward;
    reward.everLinked = true;
    StoreLocalRewardInfo();
    MarkActiveInfoChanged(true);
}

void DataUnit::UpdateLinkPromptLevel(int level) {
    LocalActiveInfo();
    RewardInfo& reward = _localActiveInfo->rewardInfo;
    // The level does not go down: with 10 stored, 8 is ignored and 12 replaces it. An equal level
    // passes and is stored and uploaded again.
    if (level < reward.lastPromptLevel) {
        return;
    }
    reward.lastPromptLevel = level;
    StoreLocalRewardInfo();
    MarkActiveInfoChanged(true);
}

// --- sign link ids

async::Task<void> DataUnit::SetSignLinkIdAsync(SignMode signMode, std::string signId, std::string linkId) {
    if (!_cloudSummaryInfo) {
        co_return;
    }
    if (!_cloudSummaryInfo->signInfo) {
        _cloudSummaryInfo->signInfo = SummarySignInfo{};
    }
    auto& mappings = _cloudSummaryInfo->signInfo->idMappings;
    // There is one entry per sign mode, so a new sign id for the same mode replaces the old pair.
    auto entry = std::find_if(mappings.begin(), mappings.end(),
                              [signMode](const SummarySignInfo::IdMapping& m) { return m.signMode == signMode; });
    if (entry == mappings.end()) {
        SummarySignInfo::IdMapping added;
        added.signMode = signMode;
        mappings.push_back(added);
        // push_back may reallocate the vector and invalidate entry, so the iterator is taken anew.
        entry = std::prev(mappings.end());
    }
    entry->signId = std::move(signId);
    entry->linkId = std::move(linkId);
    async::Task<bool> write =
        BaaSSaveUtil::WriteSummarySignInfoAsync(_cloudSummaryInfo->signInfo, BaaSManager::Instance()->PreferredAuthInfo());
    co_await write;
}

std::string DataUnit::GetSignLinkId(SignMode signMode, const std::string& signId) const {
    if (!_cloudSummaryInfo || !_cloudSummaryInfo->signInfo) {
        return {};
    }
    for (const auto& mapping : _cloudSummaryInfo->signInfo->idMappings) {
        if (mapping.signMode == signMode) {
            // The mode alone is not enough: if sign id "a" is stored and "b" is asked for, the
            // result is empty, so one identity does not get another's link id.
            return mapping.signId == signId ? mapping.linkId : std::string();
        }
    }
    return {};
}

// Starts over as a new installation. Both prefs keys must be gone before GenerateLocalActiveInfo
// reads them; it then makes a new id and a default reward state. With the summary cleared,
// UploadMainDataAsync refuses until a new one has been taken in.
void DataUnit::Reset() {
    _cloudSummaryInfo.reset();
    BaaSManager::Instance()->Prefs().DeleteKey(PREFS_KEY_ACTIVE_ID);
    set_LinkRewardInfo(std::nullopt);
    _localActiveInfo.reset();
    GenerateLocalActiveInfo();
}

} // namespace online
