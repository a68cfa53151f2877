#pragma once
// DataUnit: this installation's view of the cloud data: the cloud summary the start-up read, the
// pending main save of another installation, and the switch that holds server writes while any
// disable key is set. Owned by BaaSSaveManager for the process. This build keeps the summary and the
// write switch; the summary read and the main-save upload come with the storage work, and until then
// the read finds no cloud data and uploads are refused.

#include "online/client/IServerAuthInfo.h"
#include "online/save/module/BaaSSaveEnums.h"
#include "runtime/async/Task.h"

#include <memory>
#include <optional>
#include <set>
#include <string>

namespace online {

class DataUnit {
public:
    static constexpr const char* DISABLE_KEY_SUMMARY_SYNC = "SUMMARY_SYNC";

    // The part of the cloud summary the manager decides on.
    struct CloudSummary {
        SummaryStatus status = SummaryStatus::None;
        // The other installation's main save while it waits for the player's choice.
        std::optional<std::string> mainDataJson;
    };

    DataUnit() = default;
    virtual ~DataUnit();
    DataUnit(const DataUnit&) = delete;
    DataUnit& operator=(const DataUnit&) = delete;

    // Subscribes to the client's storage-written notifications.
    virtual void Init();
    // Reads the cloud summary (again after each failed read), keeps it and holds server writes with
    // "SUMMARY_SYNC".
    virtual async::Task<void> InitSummaryInfoAsync(std::shared_ptr<IServerAuthInfo> authInfo);
    void UpdateSummaryInfo(std::optional<CloudSummary> summary) { _cloudSummaryInfo = std::move(summary); }
    const std::optional<CloudSummary>& CloudSummaryInfo() const { return _cloudSummaryInfo; }

    // Removes the summary hold and marks the summary Self (nothing to mark without one).
    void EnableSummaryInfoSync();
    // Without a summary nothing happens; else the pending cloud main save is forgotten.
    virtual void MarkDataSynced(bool overwriteLocal, bool uploadActive);
    // False without a summary or while another installation's save is pending.
    virtual async::Task<bool> UploadMainDataAsync(std::string dataJson, std::shared_ptr<IServerAuthInfo> authInfo);

    // Server writes are withdrawn while any key is set and granted again when the last one goes.
    void DisableDataWrite(const std::string& key);
    void EnableDataWrite(const std::string& key);
    bool IsDataWriteDisabled() const { return !_disableKeys.empty(); }
    const std::set<std::string>& DisableKeys() const { return _disableKeys; }

    // Forgets the summary.
    virtual void Reset();

private:
    std::optional<CloudSummary> _cloudSummaryInfo;
    std::set<std::string> _disableKeys;
};

} // namespace online
