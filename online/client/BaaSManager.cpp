#include "online/client/BaaSManager.h"

#include "online/client/BaaSUtil.h"
#include "online/client/BufferSettings.h"
#include "online/client/DefaultPrefs.h"
#include "online/client/IServerAuthenticator.h"
#include "online/client/NakamaAuthInfo.h"
#include "online/client/NakamaServer.h"
#include "online/client/SignController.h"

namespace online {

BaaSManager::BaaSManager()
    : logger_(std::make_shared<online::Logger>()), defaultPrefs_(std::make_unique<DefaultPrefs>()),
      signController_(std::make_unique<online::SignController>()), server_(std::make_unique<NakamaServer>()) {}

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

async::Task<std::shared_ptr<IServerAuthInfo>> BaaSManager::AuthenticateAsync(std::shared_ptr<ISignAuthInfo> signInfo,
                                                                             bool create) {
    if (auto authenticator = server_->Authenticator()) {
        return authenticator->AuthenticateAsync(std::move(signInfo), create);
    }
    return async::Task<std::shared_ptr<IServerAuthInfo>>::FromResult(
        NotSetUpFault<IServerAuthInfo>("AuthenticateAsync"));
}

std::shared_ptr<IServerAuthInfo> BaaSManager::MakeAuthFault(const std::string& error) {
    return BaaSUtil::MakeResultFault<NakamaAuthInfo>(error);
}

} // namespace online
