#include "online/client/NakamaAuthenticator.h"

#include "online/client/IAnonymousAuthInfo.h"
#include "online/client/IAppleAuthInfo.h"
#include "online/client/IFacebookAuthInfo.h"
#include "online/client/IGoogleAuthInfo.h"
#include "online/client/ISignAuthLinkInfo.h"
#include "online/client/NakamaAccountInfo.h"
#include "online/client/NakamaAccountLinkInfo.h"
#include "online/client/NakamaAccountUnlinkInfo.h"
#include "online/client/NakamaAccountUpdateInfo.h"
#include "online/client/NakamaServerUtil.h"
#include "runtime/gameserver/Client.h"
#include "runtime/gameserver/Session.h"

#include <typeinfo>

#include <cxxabi.h>

namespace online {

namespace {

std::string RuntimeTypeName(const ISignAuthInfo* signInfo) {
    if (signInfo == nullptr) {
        return {};
    }
    const char* mangled = typeid(*signInfo).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

std::string SignInfoText(const std::shared_ptr<ISignAuthInfo>& signInfo) {
    return signInfo ? signInfo->ToString() : std::string();
}

} // namespace

NakamaAuthenticator::NakamaAuthenticator(NakamaServer& server) : server_(server) {
    if (!server_.Client()) {
        BaaSManager::Instance()->Logger().LogError("NakamaAuthenticator->Constructor: client is null");
    }
}

std::shared_ptr<IServerAuthInfo> NakamaAuthenticator::MakeAuthFault(const std::string& error) {
    return BaaSUtil::MakeResultFault<NakamaAuthInfo>(error);
}

void NakamaAuthenticator::Authenticate(std::shared_ptr<ISignAuthInfo> signInfo, AuthAction endAction,
                                       bool create) {
    BaaSManager::Instance()->Logger().LogVerbose(base::Format(
        "{0}->{1}: start, sign info: {2}", "NakamaAuthenticator", "Authenticate", SignInfoText(signInfo)));
    auto task = AuthenticateAsync(std::move(signInfo), create);
    BaaSUtil::TaskToAction<std::shared_ptr<IServerAuthInfo>>(task, std::move(endAction));
}

async::Task<std::shared_ptr<IServerAuthInfo>>
NakamaAuthenticator::AuthenticateAsync(std::shared_ptr<ISignAuthInfo> signInfo, bool create) {
    static const std::string logKey = "NakamaAuthenticator->AuthenticateAsync";
    if (auto fault = NakamaServerUtil::CheckStatus<NakamaAuthInfo>(server_, logKey)) {
        co_return fault;
    }
    // Callers may drop the server (a new Setup) while the call runs: keep the client.
    std::shared_ptr<gameserver::Client> client = server_.Client();
    Logger& logger = BaaSManager::Instance()->Logger();
    auto info = std::make_shared<NakamaAuthInfo>();
    auto verbose = [&](const char* kind) {
        logger.LogVerbose(base::Format("{0}->{1}: {2}, sign info: {3}, create: {4}", "NakamaAuthenticator",
                                       "AuthenticateAsync", kind, SignInfoText(signInfo), create));
    };

    std::function<async::Task<void>()> exchange;
    if (std::dynamic_pointer_cast<IFacebookAuthInfo>(signInfo)) {
        verbose("facebook");
        exchange = [client, info, signInfo, create]() -> async::Task<void> {
            const std::string token = signInfo->Token();
            std::shared_ptr<gameserver::Session> session =
                co_await client->AuthenticateFacebookAsync(token, std::nullopt, create, true);
            info->set_Session(std::move(session));
        };
    } else if (std::dynamic_pointer_cast<IAppleAuthInfo>(signInfo)) {
        verbose("apple");
        exchange = [client, info, signInfo, create]() -> async::Task<void> {
            const std::string token = signInfo->Token();
            std::shared_ptr<gameserver::Session> session =
                co_await client->AuthenticateAppleAsync(token, std::nullopt, create);
            info->set_Session(std::move(session));
        };
    } else if (std::dynamic_pointer_cast<IGoogleAuthInfo>(signInfo)) {
        verbose("google");
        exchange = [client, info, signInfo, create]() -> async::Task<void> {
            const std::string token = signInfo->Token();
            std::shared_ptr<gameserver::Session> session =
                co_await client->AuthenticateGoogleAsync(token, std::nullopt, create);
            info->set_Session(session);
            // The server's id of the platform account, which linking and unlinking need.
            const gameserver::ApiAccount account = co_await client->GetAccountAsync(session);
            if (auto link = std::dynamic_pointer_cast<ISignAuthLinkInfo>(signInfo)) {
                link->set_LinkId(account.user.google_id);
            }
        };
    } else if (std::dynamic_pointer_cast<IAnonymousAuthInfo>(signInfo)) {
        verbose("anonymous");
        exchange = [client, info, signInfo, create]() -> async::Task<void> {
            const std::string token = signInfo->Token();
            std::shared_ptr<gameserver::Session> session =
                co_await client->AuthenticateDeviceAsync(token, std::nullopt, create);
            info->set_Session(std::move(session));
        };
    } else {
        info->set_Status(ResultStatus::Faulted);
        info->set_Message("NOT supported sign type " + RuntimeTypeName(signInfo.get()));
    }
    if (exchange) {
        co_await NakamaServerUtil::CallApiFuncForResultInfo<NakamaAuthInfo>(info, exchange);
    }
    BaaSUtil::LogResultInfo(logKey + ": end, auth info:", info.get());
    co_return info;
}

// --- account linking and account info

namespace {

// The request of one identity kind, for links and unlinks alike; null for an unknown kind.
using IdentityCall = std::function<async::Task<void>(std::shared_ptr<gameserver::Session>)>;

struct IdentityCalls {
    const char* kind = nullptr;
    IdentityCall call;
};

IdentityCalls LinkCalls(const std::shared_ptr<gameserver::Client>& client,
                        const std::shared_ptr<ISignAuthInfo>& signInfo) {
    const std::string token = signInfo ? signInfo->Token() : std::string();
    if (std::dynamic_pointer_cast<IFacebookAuthInfo>(signInfo)) {
        return {"facebook",
                [client, token](auto session) { return client->LinkFacebookAsync(session, token, true); }};
    }
    if (std::dynamic_pointer_cast<IAppleAuthInfo>(signInfo)) {
        return {"apple", [client, token](auto session) { return client->LinkAppleAsync(session, token); }};
    }
    if (std::dynamic_pointer_cast<IGoogleAuthInfo>(signInfo)) {
        return {"google",
                [client, token, signInfo](std::shared_ptr<gameserver::Session> session) -> async::Task<void> {
                    co_await client->LinkGoogleAsync(session, token);
                    // The server's id of the platform account, which account checks and unlinking compare.
                    const gameserver::ApiAccount account = co_await client->GetAccountAsync(session);
                    if (auto link = std::dynamic_pointer_cast<ISignAuthLinkInfo>(signInfo)) {
                        link->set_LinkId(account.user.google_id);
                    }
                }};
    }
    if (std::dynamic_pointer_cast<IAnonymousAuthInfo>(signInfo)) {
        return {"anonymous",
                [client, token](auto session) { return client->LinkDeviceAsync(session, token); }};
    }
    return {};
}

IdentityCalls UnlinkCalls(const std::shared_ptr<gameserver::Client>& client,
                          const std::shared_ptr<ISignAuthInfo>& signInfo) {
    const std::string token = signInfo ? signInfo->Token() : std::string();
    if (std::dynamic_pointer_cast<IFacebookAuthInfo>(signInfo)) {
        return {"facebook",
                [client, token](auto session) { return client->UnlinkFacebookAsync(session, token); }};
    }
    if (std::dynamic_pointer_cast<IAppleAuthInfo>(signInfo)) {
        return {"apple", [client, token](auto session) { return client->UnlinkAppleAsync(session, token); }};
    }
    if (std::dynamic_pointer_cast<IGoogleAuthInfo>(signInfo)) {
        return {"google",
                [client, token](auto session) { return client->UnlinkGoogleAsync(session, token); }};
    }
    if (std::dynamic_pointer_cast<IAnonymousAuthInfo>(signInfo)) {
        return {"anonymous",
                [client, token](auto session) { return client->UnlinkDeviceAsync(session, token); }};
    }
    return {};
}

std::string ContentText(const std::shared_ptr<IServerAccountUpdateContent>& content) {
    return content ? content->ToString() : std::string();
}

std::string AuthText(const std::shared_ptr<IServerAuthInfo>& authInfo) {
    return authInfo ? authInfo->ToString() : std::string();
}

} // namespace

std::shared_ptr<IServerAccountLinkInfo> NakamaAuthenticator::MakeLinkFault(const std::string& error) {
    return BaaSUtil::MakeResultFault<NakamaAccountLinkInfo>(error);
}

std::shared_ptr<IServerAccountUnlinkInfo> NakamaAuthenticator::MakeUnlinkFault(const std::string& error) {
    return BaaSUtil::MakeResultFault<NakamaAccountUnlinkInfo>(error);
}

void NakamaAuthenticator::LinkAccount(std::shared_ptr<ISignAuthInfo> signInfo, LinkAction endAction,
                                      std::shared_ptr<IServerAuthInfo> authInfo) {
    BaaSManager::Instance()->Logger().LogVerbose(base::Format(
        "{0}->{1}: start, sign info: {2}", "NakamaAuthenticator", "LinkAccount", SignInfoText(signInfo)));
    auto task = LinkAccountAsync(std::move(signInfo), std::move(authInfo));
    BaaSUtil::TaskToAction<std::shared_ptr<IServerAccountLinkInfo>>(task, std::move(endAction));
}

async::Task<std::shared_ptr<IServerAccountLinkInfo>>
NakamaAuthenticator::LinkAccountAsync(std::shared_ptr<ISignAuthInfo> signInfo,
                                      std::shared_ptr<IServerAuthInfo> authInfo) {
    static const std::string logKey = "NakamaAuthenticator->LinkAccountAsync";
    std::shared_ptr<NakamaAuthInfo> nakamaAuthInfo;
    if (auto fault =
            NakamaServerUtil::CheckStatus<NakamaAccountLinkInfo>(server_, logKey, authInfo, nakamaAuthInfo)) {
        co_return fault;
    }
    std::shared_ptr<gameserver::Client> client = server_.Client();
    auto info = std::make_shared<NakamaAccountLinkInfo>();
    IdentityCalls calls = LinkCalls(client, signInfo);
    if (calls.call) {
        BaaSManager::Instance()->Logger().LogVerbose(base::Format("{0}->{1}: {2}, sign info: {3}",
                                                                  "NakamaAuthenticator", "LinkAccountAsync",
                                                                  calls.kind, SignInfoText(signInfo)));
        std::function<async::Task<void>()> exchange =
            [call = calls.call, session = nakamaAuthInfo->Session()]() { return call(session); };
        co_await NakamaServerUtil::CallApiFuncForResultInfo<NakamaAccountLinkInfo>(info, exchange);
    } else {
        info->set_Status(ResultStatus::Faulted);
        info->set_Message("NOT supported sign type " + RuntimeTypeName(signInfo.get()));
    }
    BaaSUtil::LogResultInfo(logKey + ": end, link info:", info.get());
    co_return info;
}

void NakamaAuthenticator::UnlinkAccount(std::shared_ptr<ISignAuthInfo> signInfo, UnlinkAction endAction,
                                        std::shared_ptr<IServerAuthInfo> authInfo) {
    BaaSManager::Instance()->Logger().LogVerbose(base::Format(
        "{0}->{1}: start, sign info: {2}", "NakamaAuthenticator", "UnlinkAccount", SignInfoText(signInfo)));
    auto task = UnlinkAccountAsync(std::move(signInfo), std::move(authInfo));
    BaaSUtil::TaskToAction<std::shared_ptr<IServerAccountUnlinkInfo>>(task, std::move(endAction));
}

async::Task<std::shared_ptr<IServerAccountUnlinkInfo>>
NakamaAuthenticator::UnlinkAccountAsync(std::shared_ptr<ISignAuthInfo> signInfo,
                                        std::shared_ptr<IServerAuthInfo> authInfo) {
    static const std::string logKey = "NakamaAuthenticator->UnlinkAccountAsync";
    std::shared_ptr<NakamaAuthInfo> nakamaAuthInfo;
    if (auto fault = NakamaServerUtil::CheckStatus<NakamaAccountUnlinkInfo>(server_, logKey, authInfo,
                                                                            nakamaAuthInfo)) {
        co_return fault;
    }
    std::shared_ptr<gameserver::Client> client = server_.Client();
    auto info = std::make_shared<NakamaAccountUnlinkInfo>();
    IdentityCalls calls = UnlinkCalls(client, signInfo);
    if (calls.call) {
        BaaSManager::Instance()->Logger().LogVerbose(base::Format("{0}->{1}: {2}, sign info: {3}",
                                                                  "NakamaAuthenticator", "UnlinkAccountAsync",
                                                                  calls.kind, SignInfoText(signInfo)));
        std::function<async::Task<void>()> exchange =
            [call = calls.call, session = nakamaAuthInfo->Session()]() { return call(session); };
        co_await NakamaServerUtil::CallApiFuncForResultInfo<NakamaAccountUnlinkInfo>(info, exchange);
    } else {
        info->set_Status(ResultStatus::Faulted);
        info->set_Message("NOT supported sign type " + RuntimeTypeName(signInfo.get()));
    }
    BaaSUtil::LogResultInfo(logKey + ": end, unlink info:", info.get());
    co_return info;
}

void NakamaAuthenticator::GetAccountInfo(AccountAction endAction, std::shared_ptr<IServerAuthInfo> authInfo) {
    BaaSManager::Instance()->Logger().LogVerbose("NakamaAuthenticator->GetAccountInfo: start");
    auto task = GetAccountInfoAsync(std::move(authInfo));
    BaaSUtil::TaskToAction<std::shared_ptr<IServerAccountInfo>>(task, std::move(endAction));
}

async::Task<std::shared_ptr<IServerAccountInfo>>
NakamaAuthenticator::GetAccountInfoAsync(std::shared_ptr<IServerAuthInfo> authInfo) {
    static const std::string logKey = "NakamaAuthenticator->GetAccountInfoAsync";
    std::shared_ptr<NakamaAuthInfo> nakamaAuthInfo;
    if (auto fault =
            NakamaServerUtil::CheckStatus<NakamaAccountInfo>(server_, logKey, authInfo, nakamaAuthInfo)) {
        co_return fault;
    }
    BaaSManager::Instance()->Logger().LogVerbose(base::Format("{0}->{1}: start, auth info: {2}",
                                                              "NakamaAuthenticator", "GetAccountInfoAsync",
                                                              nakamaAuthInfo->ToString()));
    std::shared_ptr<gameserver::Client> client = server_.Client();
    auto info = std::make_shared<NakamaAccountInfo>();
    std::function<async::Task<void>()> exchange = [client, session = nakamaAuthInfo->Session(),
                                                   info]() -> async::Task<void> {
        gameserver::ApiAccount account = co_await client->GetAccountAsync(session);
        info->set_ApiAccount(std::move(account));
    };
    co_await NakamaServerUtil::CallApiFuncForResultInfo<NakamaAccountInfo>(info, exchange);
    BaaSUtil::LogResultInfo(logKey + ": end, account info:", info.get());
    co_return info;
}

void NakamaAuthenticator::UpdateAccountInfo(std::shared_ptr<IServerAccountUpdateContent> updateContent,
                                            UpdateAction endAction,
                                            std::shared_ptr<IServerAuthInfo> authInfo) {
    BaaSManager::Instance()->Logger().LogVerbose("NakamaAuthenticator->UpdateAccountInfo: start");
    auto task = UpdateAccountInfoAsync(std::move(updateContent), std::move(authInfo));
    BaaSUtil::TaskToAction<std::shared_ptr<IServerAccountUpdateInfo>>(task, std::move(endAction));
}

async::Task<std::shared_ptr<IServerAccountUpdateInfo>>
NakamaAuthenticator::UpdateAccountInfoAsync(std::shared_ptr<IServerAccountUpdateContent> updateContent,
                                            std::shared_ptr<IServerAuthInfo> authInfo) {
    static const std::string logKey = "NakamaAuthenticator->UpdateAccountInfoAsync";
    std::shared_ptr<NakamaAuthInfo> nakamaAuthInfo;
    if (auto fault = NakamaServerUtil::CheckStatus<NakamaAccountUpdateInfo>(server_, logKey, authInfo,
                                                                            nakamaAuthInfo)) {
        co_return fault;
    }
    Logger& logger = BaaSManager::Instance()->Logger();
    if (!updateContent) {
        logger.LogWarning(logKey + ": " + "empty update content");
        co_return BaaSUtil::MakeResultFault<NakamaAccountUpdateInfo>("empty update content");
    }
    logger.LogVerbose(base::Format("{0}->{1}: start, update content: {2}, auth info: {3}",
                                   "NakamaAuthenticator", "UpdateAccountInfoAsync",
                                   ContentText(updateContent), AuthText(nakamaAuthInfo)));
    std::shared_ptr<gameserver::Client> client = server_.Client();
    auto info = std::make_shared<NakamaAccountUpdateInfo>();
    std::function<async::Task<void>()> exchange = [client, session = nakamaAuthInfo->Session(),
                                                   updateContent]() {
        // Absent fields stay absent, so the server keeps them; empty texts clear them.
        return client->UpdateAccountAsync(session, updateContent->UserName(), updateContent->DisplayName(),
                                          updateContent->AvatarUrl(), updateContent->LangTag(),
                                          updateContent->Location(), updateContent->Timezone());
    };
    co_await NakamaServerUtil::CallApiFuncForResultInfo<NakamaAccountUpdateInfo>(info, exchange);
    BaaSUtil::LogResultInfo(
        base::Format("{0}->{1}: end, update content: {2}, result info:", "NakamaAuthenticator",
                     "UpdateAccountInfoAsync", ContentText(updateContent)),
        info.get());
    co_return info;
}

} // namespace online
