#include "online/save/module/DataUnit.h"

#include "online/client/BaaSManager.h"

namespace online {

DataUnit::~DataUnit() = default;

void DataUnit::Init() {}

async::Task<void> DataUnit::InitSummaryInfoAsync(std::shared_ptr<IServerAuthInfo> /*authInfo*/) {
    DisableDataWrite(DISABLE_KEY_SUMMARY_SYNC);
    BaaSManager::Instance()->Logger().LogVerbose("DataUnit->InitSummaryInfoAsync: no cloud summary read");
    UpdateSummaryInfo(CloudSummary{});
    co_return;
}

void DataUnit::EnableSummaryInfoSync() {
    EnableDataWrite(DISABLE_KEY_SUMMARY_SYNC);
    if (_cloudSummaryInfo) {
        _cloudSummaryInfo->status = SummaryStatus::Self;
    }
}

void DataUnit::MarkDataSynced(bool /*overwriteLocal*/, bool /*uploadActive*/) {
    if (!_cloudSummaryInfo) {
        return;
    }
    _cloudSummaryInfo->mainDataJson.reset();
}

async::Task<bool> DataUnit::UploadMainDataAsync(std::string /*dataJson*/, std::shared_ptr<IServerAuthInfo> /*authInfo*/) {
    if (!_cloudSummaryInfo) {
        BaaSManager::Instance()->Logger().LogWarning("DataUnit->UploadMainDataAsync: no cloud summary yet");
        co_return false;
    }
    if (_cloudSummaryInfo->status == SummaryStatus::Other && _cloudSummaryInfo->mainDataJson &&
        !_cloudSummaryInfo->mainDataJson->empty()) {
        BaaSManager::Instance()->Logger().LogWarning("DataUnit->UploadMainDataAsync: other data is pending");
        co_return false;
    }
    BaaSManager::Instance()->Logger().LogWarning("DataUnit->UploadMainDataAsync: main data upload is NOT available");
    co_return false;
}

void DataUnit::DisableDataWrite(const std::string& key) {
    _disableKeys.insert(key);
    BaaSManager::Instance()->DisableStorageAccess(ServerStorageAccess::Write);
}

void DataUnit::EnableDataWrite(const std::string& key) {
    _disableKeys.erase(key);
    if (_disableKeys.empty()) {
        BaaSManager::Instance()->EnableStorageAccess(ServerStorageAccess::Write);
    }
}

void DataUnit::Reset() { _cloudSummaryInfo.reset(); }

} // namespace online
