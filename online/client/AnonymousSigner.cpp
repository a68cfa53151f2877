/*
 * Turns this device's id into sign-in results and profiles for the anonymous modes. SignIn first
 * asks SavedId and computes DeviceId only when nothing is saved, storing it before answering. The
 * async forms wrap their callback twins with BaaSUtil::ActionToTask, so each pair shares one
 * logic. No state is held here: the subclass stores the saved id, and SignOut empties it.
 */
#include "online/client/AnonymousSigner.h"

#include "online/client/AnonymousSignSettings.h"
#include "online/client/BaaSManager.h"
#include "online/client/BaaSUtil.h"
#include "runtime/base/Sha256.h"
#include "runtime/engine/app/SystemInfo.h"

#include <array>

namespace online {

namespace {

// Logging goes through the BaaSManager singleton, so the manager must be reachable whenever a
// signer runs.
Logger& Log() {
    return BaaSManager::Instance()->Logger();
}

} // namespace

std::string AnonymousSigner::DeviceId() const {
    return engine::SystemInfo::deviceUniqueIdentifier() + AnonymousSignSettings::SignIdSuffix();
}

// When signed out the saved id is empty, so CreateAuthInfo turns the Completed passed here into
// Faulted.
std::shared_ptr<ISignAuthInfo> AnonymousSigner::AuthInfo() {
    return CreateAuthInfo(ResultStatus::Completed, "", SavedId());
}

std::shared_ptr<AnonymousAuthInfo> AnonymousSigner::CreateAuthInfo(ResultStatus status,
                                                                   const std::string& message,
                                                                   const std::string& deviceId) const {
    auto info = std::make_shared<AnonymousAuthInfo>(Mode());
    if (deviceId.empty()) {
        info->set_Status(ResultStatus::Faulted);
        info->set_Message("no device id");
        return info;
    }
    info->set_Status(status);
    info->set_Message(message);
    info->set_Id(deviceId);
    return info;
}

void AnonymousSigner::SignIn(bool explicitly, AuthAction endAction) {
    Log().LogVerbose(base::Format("{0}->{1}: explicitly: {2}", "AnonymousSigner", "SignIn",
                                  explicitly ? "True" : "False"));
    std::shared_ptr<AnonymousAuthInfo> result;
    const std::string saved = SavedId();
    if (!saved.empty()) {
        result = CreateAuthInfo(ResultStatus::Completed, "", saved);
        Log().LogInfo(base::Format("{0}->{1}: id exists, result: {2}", "AnonymousSigner", "SignIn",
                                   result->ToString()));
    } else {
        // The identifier and suffix matter only at this point; once an id is saved, changing
        // either has no effect until SignOut.
        const std::string deviceId = DeviceId();
        if (deviceId.empty()) {
            // Leaving out the id selects the faulted branch of CreateAuthInfo, which also fills in
            // the message.
            result = CreateAuthInfo(ResultStatus::Faulted);
            Log().LogError(base::Format("{0}->{1}: NOT get device id, result: {2}", "AnonymousSigner",
                                        "SignIn", result->ToString()));
        } else {
            // Saved before endAction runs, so a callback that asks IsSignedIn or AuthInfo already
            // finds the new identity.
            set_SavedId(deviceId);
            result = CreateAuthInfo(ResultStatus::Completed, "", deviceId);
            Log().LogInfo(base::Format("{0}->{1}: id saved, result: {2}", "AnonymousSigner", "SignIn",
                                       result->ToString()));
        }
    }
    if (endAction) {
        endAction(std::move(result));
    }
}

async::Task<std::shared_ptr<ISignAuthInfo>> AnonymousSigner::SignInAsync(bool explicitly) {
    Log().LogVerbose(base::Format("{0}->{1}: start, explicitly: {2}", "AnonymousSigner", "SignInAsync",
                                  explicitly ? "True" : "False"));
    // The lambda holds a raw this, so the signer must still be alive when the action runs.
    return BaaSUtil::ActionToTask<std::shared_ptr<ISignAuthInfo>>(
        [this, explicitly](std::function<void(std::shared_ptr<ISignAuthInfo>)> done) {
            SignIn(explicitly, std::move(done));
        });
}

void AnonymousSigner::SignOut() {
    Log().LogInfo("AnonymousSigner->SignOut.");
    // The next SignIn derives the id afresh, which gives the same identity if the device
    // identifier and suffix are unchanged.
    set_SavedId("");
}

std::string AnonymousSigner::NameTag(const std::string& deviceId) {
    // Keeps 12 of the 64 hex digits, that is 48 bits: equal ids give equal tags, but a tag isn't
    // guaranteed to be unique.
    return base::Sha256Hex(deviceId).substr(0, 12);
}

std::shared_ptr<AnonymousUserInfo> AnonymousSigner::CreateUserInfo(const std::string& deviceId) const {
    auto info = std::make_shared<AnonymousUserInfo>();
    if (deviceId.empty()) {
        info->set_Status(ResultStatus::Faulted);
        info->set_Message("no device id");
        return info;
    }
    info->set_Id(deviceId);
    info->set_Name("Anonymous-" + NameTag(deviceId));
    return info;
}

void AnonymousSigner::RequestUserInfo(UserAction partAction, UserAction endAction) {
    std::shared_ptr<ISignUserInfo> info = CreateUserInfo(SavedId());
    Log().LogInfo(
        base::Format("{0}->{1}: result {2}", "AnonymousSigner", "RequestUserInfo", info->ToString()));
    // Everything is known at once, so both callbacks get the same object, the partial one first.
    if (partAction) {
        partAction(info);
    }
    if (endAction) {
        endAction(info);
    }
}

async::Task<std::shared_ptr<ISignUserInfo>> AnonymousSigner::RequestUserInfoAsync(UserAction partAction) {
    Log().LogVerbose("AnonymousSigner->RequestUserInfoAsync: start");
    return BaaSUtil::ActionToTask<std::shared_ptr<ISignUserInfo>>(
        [this, partAction = std::move(partAction)](std::function<void(std::shared_ptr<ISignUserInfo>)> done) {
            // The captured partAction is const inside this lambda, so it is copied into the call,
            // while done can be moved.
            RequestUserInfo(partAction, std::move(done));
        });
}

} // namespace online
