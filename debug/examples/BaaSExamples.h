#pragma once
// BaaSExamples: drives the game-server client facade the way a game would, for the developer example
// screens: signer registration, log levels, set-up with an optional implicit sign-in, sign-in with
// authentication (a good result becomes the preferred auth info the client saves), linking and
// unlinking further identities, the account and storage objects. Every waiting operation has a
// callback form and a task form (...Async) running the same steps; each step is logged at Info
// level to the client's logger as "BaaSExamples-><operation>: <text>". Holds no state; main thread.

#include "online/client/BaaSManager.h"
#include "online/client/IServerStorageData.h"
#include "online/client/IServerStorageId.h"
#include "runtime/async/Task.h"
#include "studio/core/singleton/MonoSingleton.h"

#include <functional>
#include <memory>
#include <string>

namespace debug {

class BaaSExamples : public studio::MonoDefaultSingleton<BaaSExamples> {
    HF_COMPONENT(BaaSExamples, "debug::BaaSExamples")
public:
    using AuthInfo = std::shared_ptr<online::IServerAuthInfo>;
    using LinkInfo = std::shared_ptr<online::IServerAccountLinkInfo>;
    using UnlinkInfo = std::shared_ptr<online::IServerAccountUnlinkInfo>;
    using AccountInfo = std::shared_ptr<online::IServerAccountInfo>;
    using AccountUpdateInfo = std::shared_ptr<online::IServerAccountUpdateInfo>;

    std::shared_ptr<online::ISigner> RegisterSignMode(online::SignMode signMode);
    void FilterLogLevel(online::LogLevel level);
    void UpgradeLogLevel(online::LogLevel level);

    void Setup(const std::string& serverName, bool autoAuth, std::function<void(AuthInfo)> endAction);
    async::Task<AuthInfo> SetupAsync(std::string serverName, bool autoAuth);

    void SignInAndAuth(online::SignMode signMode, bool explicitly, std::function<void(AuthInfo)> endAction,
                       bool create = true);
    async::Task<AuthInfo> SignInAndAuthAsync(online::SignMode signMode, bool explicitly, bool create = true);
    void UnAuthAndSignOut(online::SignMode signMode);

    void SignInAndLink(online::SignMode signMode, bool explicitly, std::function<void(LinkInfo)> endAction);
    async::Task<LinkInfo> SignInAndLinkAsync(online::SignMode signMode, bool explicitly);
    void UnlinkAndSignOut(online::SignMode signMode, bool explicitly, std::function<void(UnlinkInfo)> endAction);
    async::Task<UnlinkInfo> UnlinkAndSignOutAsync(online::SignMode signMode, bool explicitly);

    void UpdatePreferences(const AuthInfo& authInfo, online::SignMode signMode);

    void GetAccountInfo(std::function<void(AccountInfo)> endAction);
    async::Task<AccountInfo> GetAccountInfoAsync();
    void UpdateAccountInfo(std::shared_ptr<online::IServerAccountUpdateContent> content,
                           std::function<void(AccountUpdateInfo)> endAction);
    async::Task<AccountUpdateInfo> UpdateAccountInfoAsync(std::shared_ptr<online::IServerAccountUpdateContent> content);

    void ReadData(std::shared_ptr<online::IServerStorageId> storageId,
                  std::function<void(online::IServerStorage::ReadInfo)> endAction);
    async::Task<online::IServerStorage::ReadInfo> ReadDataAsync(std::shared_ptr<online::IServerStorageId> storageId);
    void WriteData(std::shared_ptr<online::IServerStorageData> storageData,
                   std::function<void(online::IServerStorage::WriteInfo)> endAction);
    async::Task<online::IServerStorage::WriteInfo>
    WriteDataAsync(std::shared_ptr<online::IServerStorageData> storageData);
    void ListData(const std::string& collection, int limit,
                  std::function<void(online::IServerStorage::ListInfo)> endAction, std::string cursor = {});
    async::Task<online::IServerStorage::ListInfo> ListDataAsync(std::string collection, int limit,
                                                                std::string cursor = {});
    void DeleteData(std::shared_ptr<online::IServerStorageId> storageId,
                    std::function<void(online::IServerStorage::DeleteInfo)> endAction);
    async::Task<online::IServerStorage::DeleteInfo>
    DeleteDataAsync(std::shared_ptr<online::IServerStorageId> storageId);

private:
    static void Log(const std::string& operation, const std::string& text);
    // The logged sign-in that starts the explicit operations; null unless it completed.
    static void SignInStep(const std::string& op, online::SignMode signMode, bool explicitly,
                           std::function<void(std::shared_ptr<online::ISignAuthInfo>)> then);
    static async::Task<std::shared_ptr<online::ISignAuthInfo>> SignInStepAsync(std::string op, online::SignMode signMode,
                                                                             bool explicitly);
};

} // namespace debug
