#pragma once
// BaaSStatusExamplesUI: the example screen of status presence over the realtime socket. It plays
// two users on one device, each with a game-server connection of its own (not the facade's), an
// anonymous identity made from the device id and the panel's suffix, and an account: connect both,
// let one follow the other, change a status and watch the presence notifications arrive. The
// notifications come on the socket's thread and are shown through the screen's per-frame
// dispatcher. Developer screen; nothing in the game opens it.

#include "debug/examples/BaaSExamplesSocketUIBase.h"
#include "online/client/IServer.h"
#include "online/client/IServerConnector.h"
#include "online/client/IServerFollowUserInfo.h"
#include "online/client/IServerReceivedStatusInfo.h"
#include "runtime/async/Task.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/InputField.h"

#include <memory>
#include <string>

namespace debug {

class BaaSStatusExamplesUI : public BaaSExamplesSocketUIBase {
    HF_COMPONENT(BaaSStatusExamplesUI, "debug::BaaSStatusExamplesUI")
public:
    // One user panel.
    struct UserUI {
        std::string userKey;      // names the user in outputs; suffix of the anonymous id's prefs key
        std::string deviceSuffix; // follows the device id in the user's anonymous id
        engine::Ref<engine::Text> labelText;
        engine::Ref<engine::Button> connectButton;
        engine::Ref<engine::Button> disconnectButton;
        engine::Ref<engine::InputField> statusField;
        engine::Ref<engine::Button> updateStatusButton;
        engine::Ref<engine::InputField> followUserIdField;
        engine::Ref<engine::Button> followButton;
        engine::Ref<engine::Button> unfollowButton;
    };

    BaaSStatusExamplesUI() = default;
    // A copy has no servers of its own.
    BaaSStatusExamplesUI(const BaaSStatusExamplesUI& other)
        : BaaSExamplesSocketUIBase(other), userUI1(other.userUI1), userUI2(other.userUI2) {}

    UserUI userUI1;
    UserUI userUI2;

    void InitUI() override;

    // Sets up user 1, then user 2; the task ends when both are set up.
    async::Task<void> SetupServers();
    // The user's server, or one without working objects when the server name has no entry.
    async::Task<std::shared_ptr<online::IServer>> InitUserAsync(UserUI userUI);

    const std::shared_ptr<online::IServer>& Server1() const { return _server1; }
    const std::shared_ptr<online::IServer>& Server2() const { return _server2; }

private:
    using AuthInfo = std::shared_ptr<online::IServerAuthInfo>;

    static async::Task<std::shared_ptr<online::IServer>> InitUser(engine::Ref<BaaSStatusExamplesUI> self,
                                                                  UserUI userUI, std::string serverName);
    void OnUserReceivedStatusPresence(const std::string& userKey,
                                      const std::shared_ptr<online::IServerReceivedStatusInfo>& info);
    void BindUser(const UserUI& userUI, const ServerPtr& server, const AuthInfo& authInfo);
    void ConnectUser(const std::string& userKey, const ServerPtr& server, const AuthInfo& authInfo);
    void DisconnectUser(const std::string& userKey, const ServerPtr& server);
    void UpdateUserStatus(const std::string& userKey, const ServerPtr& server, const std::string& status);
    void FollowUser(const std::string& userKey, const ServerPtr& server, const std::string& userId);
    void UnfollowUser(const std::string& userKey, const ServerPtr& server, const std::string& userId);
    void OutputResultOnThread(const std::string& message);

    std::shared_ptr<online::IServer> _server1;
    std::shared_ptr<online::IServer> _server2;
    engine::Ref<studio::VexaThreadUpdateDispatcher> _threadDispatcher;
};

} // namespace debug
