/*
 * Exchanges a sign-in for a game-server session by picking a client call from the interface the
 * sign-in implements. AuthenticateAsync chooses the exchange first and then runs it through one
 * shared call wrapper, with the session written into a result record that the exchange and the
 * method both hold. Authenticate is the callback form of the same path. A kind of sign-in that
 * matches no interface ends as a Faulted record without a server call.
 */
#include "online/client/NakamaAuthenticator.h"

#include "online/client/IAnonymousAuthInfo.h"
#include "online/client/IAppleAuthInfo.h"
#include "online/client/IFacebookAuthInfo.h"
#include "online/client/IGoogleAuthInfo.h"
#include "online/client/ISignAuthLinkInfo.h"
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
    // The dereference makes typeid report the object's real class instead of the interface.
    const char* mangled = typeid(*signInfo).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence the std::free deleter. On failure the
    // mangled name is returned instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

std::string SignInfoText(const std::shared_ptr<ISignAuthInfo>& signInfo) {
    return signInfo ? signInfo->ToString() : std::string();
}

} // namespace

NakamaAuthenticator::NakamaAuthenticator(NakamaServer& server) : server_(server) {
    // A null client is logged but does not stop construction.
    if (!server_.Client()) {
        BaaSManager::Instance()->Logger().LogError("NakamaAuthenticator->Constructor: client is null");
    }
}

std::shared_ptr<IServerAuthInfo> NakamaAuthenticator::MakeAuthFault(const std::string& error) {
    return BaaSUtil::MakeResultFault<NakamaAuthInfo>(error);
}

void NakamaAuthenticator::Authenticate(std::shared_ptr<ISignAuthInfo> signInfo, AuthAction endAction,
                                       bool create) {
    // The log text is built before signInfo is moved into the task; after the move the pointer
    // would be empty.
    BaaSManager::Instance()->Logger().LogVerbose(base::Format(
        "{0}->{1}: start, sign info: {2}", "NakamaAuthenticator", "Authenticate", SignInfoText(signInfo)));
    auto task = AuthenticateAsync(std::move(signInfo), create);
    BaaSUtil::TaskToAction<std::shared_ptr<IServerAuthInfo>>(task, std::move(endAction));
}

// After the co_await nothing here reads this object, only locals and the static log key. A null
// signInfo fails each cast and ends in the unsupported branch.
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

    // Holds the chosen exchange. A lambda coroutine reads its captures from the closure object, so
    // the closure is kept in this local until the co_await below has finished.
    std::function<async::Task<void>()> exchange;
    if (std::dynamic_pointer_cast<IFacebookAuthInfo>(signInfo)) {
        verbose("facebook");
        exchange = [client, info, signInfo, create]() -> async::Task<void> {
            // Kept as a local of the coroutine so that the text lives until the client's call
            // completes.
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
            // Copied, not moved as in the other branches, because the account read below still
            // needs the session. It is stored before that read, so it stays in the record even if
            // the read throws.
            info->set_Session(session);
            // The server's id of the platform account, which linking and unlinking need.
            const gameserver::ApiAccount account = co_await client->GetAccountAsync(session);
            // A sign-in without the link interface is still authenticated; the id is just not
            // stored. NakamaAccountInfo::IsLinkedSign prefers this link id over the sign-in's own
            // id when it is not empty.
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
        // The exchange stays empty here, so the test below skips the call and this status and
        // message are what the caller receives.
        info->set_Status(ResultStatus::Faulted);
        info->set_Message("NOT supported sign type " + RuntimeTypeName(signInfo.get()));
    }
    if (exchange) {
        co_await NakamaServerUtil::CallApiFuncForResultInfo<NakamaAuthInfo>(info, exchange);
    }
    BaaSUtil::LogResultInfo(logKey + ": end, auth info:", info.get());
    co_return info;
}

} // namespace online
