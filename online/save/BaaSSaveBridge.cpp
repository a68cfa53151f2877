#include "online/save/BaaSSaveBridge.h"

#include "framework/data/IGameDB.h"
#include "game/core/GameRecordStateModel.h"
#include "runtime/sdk/NativeSdk.h"
#include "studio/core/modules/MirraRoot.h"

namespace online {

bool BaaSSaveBridge::IsLocalDataOriginal() {
    // The record needs the game database; without one nothing can be told about the progress.
    if (!studio::MirraRoot::TryGetInstance<fw::IGameDB>()) {
        return false;
    }
    auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    return record != nullptr && record->level() <= 1 && record->xp() < 1;
}

void BaaSSaveBridge::Initialize(const std::string& serverName) {
    sdk::NativeSdk::Current().Call("BaaSSaveBridge", "Initialize", serverName);
}

void BaaSSaveBridge::UpdatePrivacyConsentAsync(bool consent, const std::function<void(bool success)>& done) {
    auto& native = sdk::NativeSdk::Current();
    native.Call("BaaSSaveBridge", "UpdatePrivacyConsentAsync", consent ? "true" : "false");
    const bool success = native.Answer("BaaSSaveBridge.UpdatePrivacyConsentAsync", true);
    if (done) {
        done(success);
    }
}

void BaaSSaveBridge::RequestPrivacyForgetMeAsync() {
    sdk::NativeSdk::Current().Call("BaaSSaveBridge", "RequestPrivacyForgetMeAsync");
}

void BaaSSaveBridge::LaunchBaaSStartUpFlow(const std::function<bool()>& busy) {
    const bool isBusy = busy && busy();
    sdk::NativeSdk::Current().Call("BaaSSaveBridge", "LaunchBaaSStartUpFlow", isBusy ? "true" : "false");
}

} // namespace online
