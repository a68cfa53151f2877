#include "online/client/BaaSManager.h"

#include "online/client/BaaSUtil.h"
#include "online/client/BufferSettings.h"
#include "online/client/DefaultPrefs.h"
#include "online/client/IServerAuthenticator.h"
#include "online/client/NakamaAccountInfo.h"
#include "online/client/NakamaAccountLinkInfo.h"
#include "online/client/NakamaAccountUnlinkInfo.h"
#include "online/client/NakamaAccountUpdateInfo.h"
#include "online/client/NakamaAuthInfo.h"
#include "online/client/NakamaServer.h"
#include "online/client/SignController.h"

namespace online {

BaaSManager::BaaSManager()
    : logger_(std::make_shared<online::Logger>()), defaultPrefs_(std::make_unique<DefaultPrefs>()),
      signController_(std::make_unique<online::SignController>()), server_(std::make_unique<NakamaServer>()) {
}

BaaSManager::~BaaSManager() = default;

IPrefs& BaaSManager::Prefs() const {
    return prefs_ ? *prefs_ : *defaultPrefs_;
}

void BaaSManager::set_Prefs(std::shared_ptr<IPrefs> prefs) {
    prefs_ = std::move(prefs);
}

void BaaSManager::SavePrefs() {
    Prefs().Save();
}

void BaaSManager::Setup(const std::string& serverName, ServerStorageAccess storageAccess) {
    server_->Setup(serverName, BufferSettings::StorageBufferMode(), storageAccess);
}

std::shared_ptr<IServerAuthInfo> BaaSManager::PreferredAuthInfo() {
    return server_->PreferredAuthInfo();
}

void BaaSManager::set_PreferredAuthInfo(std::shared_ptr<IServerAuthInfo> authInfo) {
    server_->set_PreferredAuthInfo(std::move(authInfo));
}

void BaaSManager::Authenticate(std::shared_ptr<ISignAuthInfo> signInfo,
                               std::function<void(std::shared_ptr<IServerAuthInfo>)> endAction, bool create) {
    if (auto authenticator = server_->Authenticator()) {
        authenticator->Authenticate(std::move(signInfo), std::move(endAction), create);
        return;
    }
    auto fault = NotSetUpFault<IServerAuthInfo>("Authenticate");
    if (endAction) {
        endAction(fault);
    }
}

async::Task<std::shared_ptr<IServerAuthInfo>>
BaaSManager::AuthenticateAsync(std::shared_ptr<ISignAuthInfo> signInfo, bool create) {
    if (auto authenticator = server_->Authenticator()) {
        return authenticator->AuthenticateAsync(std::move(signInfo), create);
    }
    return async::Task<std::shared_ptr<IServerAuthInfo>>::FromResult(
        NotSetUpFault<IServerAuthInfo>("AuthenticateAsync"));
}

std::shared_ptr<IServerAuthInfo> BaaSManager::MakeAuthFault(const std::string& error) {
    return BaaSUtil::MakeResultFault<NakamaAuthInfo>(error);
}

// --- sign-in

std::shared_ptr<ISigner> BaaSManager::RegisterSigner(SignMode signMode, std::shared_ptr<ISigner> signer,
                                                     bool replaceExists) {
    return signController_->RegisterSigner(signMode, std::move(signer), replaceExists);
}

void BaaSManager::UnRegisterSigner(SignMode signMode) {
    signController_->UnRegisterSigner(signMode);
}

bool BaaSManager::IsSignSupported(SignMode signMode) const {
    return signController_->IsSignSupported(signMode);
}

bool BaaSManager::IsUserAvatarSupported(SignMode signMode) const {
    return signController_->IsUserAvatarSupported(signMode);
}

bool BaaSManager::IsSignedIn(SignMode signMode) const {
    return signController_->IsSignedIn(signMode);
}

std::shared_ptr<ISignAuthInfo> BaaSManager::GetSignInfo(SignMode signMode) const {
    return signController_->GetSignInfo(signMode);
}

void BaaSManager::SignIn(SignMode signMode, bool explicitly, ISigner::AuthAction endAction) {
    signController_->SignIn(signMode, explicitly, std::move(endAction));
}

async::Task<std::shared_ptr<ISignAuthInfo>> BaaSManager::SignInAsync(SignMode signMode, bool explicitly) {
    return signController_->SignInAsync(signMode, explicitly);
}

void BaaSManager::SignOut(SignMode signMode) {
    signController_->SignOut(signMode);
}

void BaaSManager::RequestSignUserInfo(SignMode signMode, ISigner::UserAction partAction,
                                      ISigner::UserAction endAction) {
    signController_->RequestUserInfo(signMode, std::move(partAction), std::move(endAction));
}

async::Task<std::shared_ptr<ISignUserInfo>>
BaaSManager::RequestSignUserInfoAsync(SignMode signMode, ISigner::UserAction partAction) {
    return signController_->RequestUserInfoAsync(signMode, std::move(partAction));
}

std::string BaaSManager::AnonymousDeviceId() const {
    return signController_->AnonymousDeviceId();
}

std::shared_ptr<ISignAuthInfo> BaaSManager::MakeAnonymousAuthInfo(const std::string& deviceId) const {
    return signController_->MakeAnonymousAuthInfo(deviceId);
}

SignMode BaaSManager::PreferredSignMode() const {
    return signController_->PreferredSignMode();
}

void BaaSManager::set_PreferredSignMode(SignMode mode) {
    signController_->set_PreferredSignMode(mode);
}

// --- account

void BaaSManager::LinkAccount(std::shared_ptr<ISignAuthInfo> signInfo,
                              std::function<void(std::shared_ptr<IServerAccountLinkInfo>)> endAction,
                              std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto authenticator = server_->Authenticator()) {
        authenticator->LinkAccount(std::move(signInfo), std::move(endAction), std::move(authInfo));
    } else if (endAction) {
        endAction(NotSetUpFault<IServerAccountLinkInfo>("LinkAccount"));
    }
}

async::Task<std::shared_ptr<IServerAccountLinkInfo>>
BaaSManager::LinkAccountAsync(std::shared_ptr<ISignAuthInfo> signInfo,
                              std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto authenticator = server_->Authenticator()) {
        return authenticator->LinkAccountAsync(std::move(signInfo), std::move(authInfo));
    }
    return async::Task<std::shared_ptr<IServerAccountLinkInfo>>::FromResult(
        NotSetUpFault<IServerAccountLinkInfo>("LinkAccountAsync"));
}

void BaaSManager::UnlinkAccount(std::shared_ptr<ISignAuthInfo> signInfo,
                                std::function<void(std::shared_ptr<IServerAccountUnlinkInfo>)> endAction,
                                std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto authenticator = server_->Authenticator()) {
        authenticator->UnlinkAccount(std::move(signInfo), std::move(endAction), std::move(authInfo));
    } else if (endAction) {
        endAction(NotSetUpFault<IServerAccountUnlinkInfo>("UnlinkAccount"));
    }
}

async::Task<std::shared_ptr<IServerAccountUnlinkInfo>>
BaaSManager::UnlinkAccountAsync(std::shared_ptr<ISignAuthInfo> signInfo,
                                std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto authenticator = server_->Authenticator()) {
        return authenticator->UnlinkAccountAsync(std::move(signInfo), std::move(authInfo));
    }
    return async::Task<std::shared_ptr<IServerAccountUnlinkInfo>>::FromResult(
        NotSetUpFault<IServerAccountUnlinkInfo>("UnlinkAccountAsync"));
}

std::shared_ptr<IServerAccountLinkInfo> BaaSManager::MakeLinkFault(const std::string& error) {
    return BaaSUtil::MakeResultFault<NakamaAccountLinkInfo>(error);
}

std::shared_ptr<IServerAccountUnlinkInfo> BaaSManager::MakeUnlinkFault(const std::string& error) {
    return BaaSUtil::MakeResultFault<NakamaAccountUnlinkInfo>(error);
}

void BaaSManager::GetAccountInfo(std::function<void(std::shared_ptr<IServerAccountInfo>)> endAction,
                                 std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto authenticator = server_->Authenticator()) {
        authenticator->GetAccountInfo(std::move(endAction), std::move(authInfo));
    } else if (endAction) {
        endAction(NotSetUpFault<IServerAccountInfo>("GetAccountInfo"));
    }
}

async::Task<std::shared_ptr<IServerAccountInfo>>
BaaSManager::GetAccountInfoAsync(std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto authenticator = server_->Authenticator()) {
        return authenticator->GetAccountInfoAsync(std::move(authInfo));
    }
    return async::Task<std::shared_ptr<IServerAccountInfo>>::FromResult(
        NotSetUpFault<IServerAccountInfo>("GetAccountInfoAsync"));
}

void BaaSManager::UpdateAccountInfo(std::shared_ptr<IServerAccountUpdateContent> updateContent,
                                    std::function<void(std::shared_ptr<IServerAccountUpdateInfo>)> endAction,
                                    std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto authenticator = server_->Authenticator()) {
        authenticator->UpdateAccountInfo(std::move(updateContent), std::move(endAction), std::move(authInfo));
    } else if (endAction) {
        endAction(NotSetUpFault<IServerAccountUpdateInfo>("UpdateAccountInfo"));
    }
}

async::Task<std::shared_ptr<IServerAccountUpdateInfo>>
BaaSManager::UpdateAccountInfoAsync(std::shared_ptr<IServerAccountUpdateContent> updateContent,
                                    std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto authenticator = server_->Authenticator()) {
        return authenticator->UpdateAccountInfoAsync(std::move(updateContent), std::move(authInfo));
    }
    return async::Task<std::shared_ptr<IServerAccountUpdateInfo>>::FromResult(
        NotSetUpFault<IServerAccountUpdateInfo>("UpdateAccountInfoAsync"));
}

} // namespace online
