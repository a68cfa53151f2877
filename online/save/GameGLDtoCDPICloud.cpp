// GameGLDtoCDP's platform-cloud side: the progress document in the cross-device store (CDPControl),
// the choice between its pending record and the local progress, and the game-server device id the
// player's other devices find the account by.

#include "online/save/GameGLDtoCDP.h"

#include "online/client/BaaSManager.h"
#include "online/save/BaaSSaveBridge.h"
#include "online/save/game/CDPControl.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/BaaSSaveUtil.h"
#include "runtime/base/ExceptionText.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/json/JsonMapper.h"

#include <exception>
#include <stdexcept>

namespace online {

namespace {

Logger& GameGLDtoCDPICloudLog() {
    return BaaSManager::Instance()->Logger();
}

// A whole save never goes to the log; its size tells enough.
std::string GameGLDtoCDPICloudSize(const std::string& content) {
    return std::to_string(content.size()) + " bytes";
}

} // namespace

bool GameGLDtoCDP::IsICloudSyncEnabled() {
    CDPControl* control = CDPControl::Instance();
    return control != nullptr && control->IsSyncEnabled();
}

void GameGLDtoCDP::set_IsICloudSyncEnabled(bool enabled) {
    if (CDPControl* control = CDPControl::Instance()) {
        control->set_IsSyncEnabled(enabled);
    }
}

bool GameGLDtoCDP::IsICloudDataPending() {
    CDPControl* control = CDPControl::Instance();
    return control != nullptr && control->IsDataUpdated();
}

bool GameGLDtoCDP::IsICloudRemoteDataValid() {
    CDPControl* control = CDPControl::Instance();
    return control != nullptr && control->IsRemoteDataValid();
}

std::string GameGLDtoCDP::ICloudRemoteDataContent() {
    CDPControl* control = CDPControl::Instance();
    return control != nullptr ? control->RemoteDataContent() : std::string();
}

void GameGLDtoCDP::SyncDataToICloud(const std::string& dataJson) {
    CDPControl* control = CDPControl::Instance();
    if (control == nullptr || control->IsDataUpdated()) {
        // Another device's record waits for the player: it is not overwritten before the choice.
        return;
    }
    control->CommitDataContent(dataJson, GenerateICloudHeadInfo(), true);
    CommitBaaSDeviceIdToICloud();
}

void GameGLDtoCDP::ApplyICloudDataToLocal() {
    CDPControl* control = CDPControl::Instance();
    if (control == nullptr || !control->IsDataUpdated()) {
        throw std::runtime_error("GameGLDtoCDP->ApplyICloudDataToLocal: no platform-cloud data is pending");
    }
    const std::string content = control->RemoteDataContent();
    GameGLDtoCDPICloudLog().LogVerbose("GameGLDtoCDP->ApplyICloudDataToLocal: sync content: " +
                                       GameGLDtoCDPICloudSize(content));
    // The record is outside input: every part is read before a model is touched, and it becomes the
    // local record only once it was applied whole.
    std::string why;
    const std::optional<GLDtoCDPData> data = ReadBlob(content, &why);
    if (!data) {
        throw std::runtime_error("GameGLDtoCDP->ApplyICloudDataToLocal: " + why);
    }
    const GLDtoCDPData local = GetCurData();
    try {
        SyncDataToLocal(*data);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        try {
            SyncDataToLocal(local);
            GameGLDtoCDPICloudLog().LogWarning(
                "GameGLDtoCDP->ApplyICloudDataToLocal: the local progress was restored");
        } catch (...) {
            GameGLDtoCDPICloudLog().LogError(
                "GameGLDtoCDP->ApplyICloudDataToLocal: restoring the local progress "
                "failed: " +
                base::ExceptionText(std::current_exception()));
        }
        std::rethrow_exception(failure);
    }
    control->ApplyRemoteUpdate();
}

bool GameGLDtoCDP::ApplyLocalDataToICloud(bool pushToRemote) {
    const std::string json = json::ToJson(GetCurData());
    GameGLDtoCDPICloudLog().LogVerbose(base::Format("{0}->{1}: push {2}, sync content: {3}", "GameGLDtoCDP",
                                                    "ApplyLocalDataToICloud", pushToRemote,
                                                    GameGLDtoCDPICloudSize(json)));
    CDPControl* control = CDPControl::Instance();
    if (control == nullptr) {
        return false;
    }
    const bool pending = control->IsDataUpdated();
    control->ApplyLocalUpdate(json, GenerateICloudHeadInfo(), pushToRemote);
    return pending && !control->IsDataUpdated();
}

void GameGLDtoCDP::KeepLocalOverICloud(const std::string& json, bool pushToRemote) {
    // Taken only while a platform-cloud record is pending.
    if (CDPControl* control = CDPControl::Instance()) {
        control->ApplyLocalUpdate(json, GenerateICloudHeadInfo(), pushToRemote);
    }
}

void GameGLDtoCDP::CommitBaaSDeviceIdToICloud() {
    CDPControl* control = CDPControl::Instance();
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    if (control == nullptr || manager == nullptr || manager->StartUpStatus() != StartUpStatus::Completed ||
        !BaaSSaveBridge::IsSyncChecked()) {
        return;
    }
    // The id signs the account in: it goes to the shared store only while the player has the
    // platform-cloud sync on.
    if (!control->IsSyncEnabled()) {
        return;
    }
    const std::string deviceId = BaaSManager::Instance()->AnonymousDeviceId();
    if (deviceId.empty()) {
        return;
    }
    control->set_BaaSDeviceId(deviceId);
    GameGLDtoCDPICloudLog().LogVerbose("GameGLDtoCDP->CommitBaaSDeviceIdToICloud: commit baas device id: " +
                                       BaaSSaveUtil::PublicInstallationId(deviceId));
}

std::string GameGLDtoCDP::GetBaaSDeviceIdFromICloud() {
    CDPControl* control = CDPControl::Instance();
    return control != nullptr && control->IsSyncEnabled() ? control->BaaSDeviceId() : std::string();
}

std::string GameGLDtoCDP::GenerateICloudHeadInfo() {
    return "deviceName :" + engine::SystemInfo::deviceName() +
           " device :" + engine::SystemInfo::deviceModel();
}

bool GameGLDtoCDP::ResetICloudData(bool pushToRemote) {
    CDPControl* control = CDPControl::Instance();
    if (control == nullptr) {
        return false;
    }
    control->ResetData(pushToRemote);
    return true;
}

} // namespace online
