/*
 * Runs two users side by side in one client so that status updates and following can be tried
 * between them. The set-up button creates a server for each user in turn, signs the user in
 * anonymously, authenticates, sets a display name and only then binds that user's buttons. Those
 * buttons call the server's connector, and incoming status messages reach the screen through a
 * shared output object, because they arrive on a socket thread. Coroutines and callbacks hold the
 * screen through a Ref and test it again after each wait, since it may be destroyed meanwhile.
 */
#include "debug/examples/BaaSStatusExamplesUI.h"

#include "debug/examples/BaaSExamplesUIHelpers.h"
#include "online/client/AnonymousSignSettings.h"
#include "online/client/IServerAuthenticator.h"
#include "online/client/NakamaAccountUpdateContent.h"
#include "online/client/NakamaServer.h"
#include "online/client/PersistentAnonymousSigner.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/app/SystemInfo.h"

HF_REGISTER_COMPONENT(debug::BaaSStatusExamplesUI)

namespace debug {

namespace {

// Keeps the server (whose working objects refer to it) alive until the call ended.
template <class T>
void BaaSStatusExamplesUIHold(const async::Task<T>& task, std::shared_ptr<online::NakamaServer> server) {
    // The body is empty on purpose: the captured pointer does the work, and it is released
    // together with the continuation.
    task.ContinueWith([server](const async::Task<T>&) {});
}

} // namespace

void BaaSStatusExamplesUI::InitUI() {
    BaaSExamplesUISetField(serverNameField, defaultServerName);
    engine::Ref<BaaSStatusExamplesUI> self(this);
    BaaSExamplesUIBind(setupButton, [self] {
        if (self) self->SetupServers();
    });
    // An existing dispatcher on the game object is reused, so a second one is added only when none
    // is found. It has to exist before AttachOutput gets it.
    auto* dispatcher = gameObject()->GetComponent<studio::VexaThreadUpdateDispatcher>();
    if (!dispatcher) dispatcher = gameObject()->AddComponent<studio::VexaThreadUpdateDispatcher>();
    _threadDispatcher = engine::Ref<studio::VexaThreadUpdateDispatcher>(dispatcher);
    AttachOutput(dispatcher);
}

// The users are set up strictly one after the other. InitUser changes sign-in suffixes that the
// whole client shares, so running both at once could mix up their identities. After each co_await,
// members are reached through self, because this may be gone by then.
async::Task<void> BaaSStatusExamplesUI::SetupServers() {
    engine::Ref<BaaSStatusExamplesUI> self(this);
    if (!IsAllowed()) co_return;
    // This changes the logger of the whole client, not just of this screen, and the level stays at
    // Verbose afterwards.
    BaaSExamplesUILogger().set_FilterLevel(online::LogLevel::Verbose);
    // Copied before the first wait, so the second user's controls are still at hand in the
    // coroutine when the first set-up ends.
    const UserUI first = userUI1;
    const UserUI second = userUI2;
    std::shared_ptr<online::IServer> server1 = co_await InitUserAsync(first);
    if (!self) co_return;
    self->_server1 = server1;
    std::shared_ptr<online::IServer> server2 = co_await self->InitUserAsync(second);
    if (!self) co_return;
    self->_server2 = server2;
}

// Not a coroutine itself: it reads the server name at the moment of the call and hands everything
// to InitUser by value, so nothing there depends on this staying alive.
async::Task<std::shared_ptr<online::IServer>> BaaSStatusExamplesUI::InitUserAsync(UserUI userUI) {
    return InitUser(engine::Ref<BaaSStatusExamplesUI>(this), std::move(userUI), BaaSExamplesUIField(serverNameField));
}

async::Task<std::shared_ptr<online::IServer>>
BaaSStatusExamplesUI::InitUser(engine::Ref<BaaSStatusExamplesUI> self, UserUI userUI, std::string serverName) {
    auto server = std::make_shared<online::NakamaServer>();
    server->Setup(serverName, online::StorageBufferMode::None, online::ServerStorageAccess::ReadWrite);
    // Stored before the first wait, so the screen holds the server even while its set-up is still
    // running.
    self->servers_.push_back(server);
    auto connector = server->Connector();
    auto authenticator = server->Authenticator();
    // A server without a connection is still returned, but its user gets no label text and no
    // bound buttons. The button handlers can therefore use Connector() without testing it.
    if (!connector || !authenticator) {
        BaaSExamplesUILogger().LogError("BaaSStatusExamplesUI->InitUserAsync: " + userUI.userKey +
                                              " has no connection to server [" + serverName + "]");
        co_return server;
    }
    // The subscription holds the output weakly, so a server that outlives the screen does not keep
    // the output alive; messages arriving after that are dropped.
    std::weak_ptr<BaaSExamplesThreadOutput> weakOutput = self->output_;
    const std::string userKey = userUI.userKey;
    // Socket thread: only the shared output is touched there.
    connector->SubscribeReceivedStatusInfo(
        [weakOutput, userKey](std::shared_ptr<online::IServerReceivedStatusInfo> info) {
            // For user key "A" and one join printed as "B", the text is "A received status:", then
            // "joined: user: B" and a blank line. With a null info, or with no joins and leaves,
            // only the heading is shown.
            std::string text = userKey + " received status:\n";
            if (info && info->Joins()) {
                for (const auto& join : *info->Joins()) {
                    if (join) text += "joined: " + base::Format("user: {0}", join->ToString()) + "\n\n";
                }
            }
            if (info && info->Leaves()) {
                for (const auto& leave : *info->Leaves()) {
                    if (leave) text += "left: " + base::Format("user: {0}", leave->ToString()) + "\n";
                }
            }
            if (auto output = weakOutput.lock()) output->Output(text);
        });

    // The suffixes are the whole client's: set only around this sign-in.
    online::PersistentAnonymousSigner signer;
    // The order matters: the sign-in has to start between the two pairs of calls. The second pair
    // runs before co_await, so this user's suffixes are no longer set while the coroutine is
    // suspended and other code may sign in.
    online::AnonymousSignSettings::set_SignPrefsKeySuffix(userUI.userKey);
    online::AnonymousSignSettings::set_SignIdSuffix(userUI.deviceSuffix);
    auto signTask = signer.SignInAsync(true);
    online::AnonymousSignSettings::set_SignPrefsKeySuffix("");
    online::AnonymousSignSettings::set_SignIdSuffix("");
    std::shared_ptr<online::ISignAuthInfo> signInfo = co_await signTask;

    std::shared_ptr<online::IServerAuthInfo> authInfo = co_await authenticator->AuthenticateAsync(signInfo, true);
    BaaSExamplesUILogger().LogInfo(
        base::Format("{0} authenticate result: {1}", userKey, BaaSExamplesUIText(authInfo)));

    // The anonymous id signs the account in: other players see only its masked form.
    auto content = std::make_shared<online::NakamaAccountUpdateContent>();
    // Without sign-in info, an empty id is masked instead of reading through a null pointer.
    content->set_DisplayName(engine::SystemInfo::MaskSecret(signInfo ? signInfo->Id() : std::string()));
    co_await authenticator->UpdateAccountInfoAsync(content, authInfo);

    // The screen may have gone during the waits above. The caller still gets the server, but the
    // controls are left alone.
    if (!self) co_return server;
    if (userUI.labelText) userUI.labelText->set_text(userKey);
    self->BindUser(userUI, server, authInfo);
    co_return server;
}

// Each handler captures its own copies of the key and the server, so a listener keeps its server
// alive. Status text and user id are read from their fields at the click, not here, so later edits
// count.
void BaaSStatusExamplesUI::BindUser(const UserUI& ui, const ServerPtr& server, const AuthInfo& authInfo) {
    engine::Ref<BaaSStatusExamplesUI> self(this);
    const std::string key = ui.userKey;
    BaaSExamplesUIBind(ui.connectButton, [self, key, server, authInfo] {
        if (self) self->ConnectUser(key, server, authInfo);
    });
    BaaSExamplesUIBind(ui.disconnectButton, [self, key, server] {
        if (self) self->DisconnectUser(key, server);
    });
    auto statusField = ui.statusField;
    BaaSExamplesUIBind(ui.updateStatusButton, [self, key, server, statusField] {
        if (self) self->UpdateUserStatus(key, server, BaaSExamplesUIField(statusField));
    });
    auto followField = ui.followUserIdField;
    BaaSExamplesUIBind(ui.followButton, [self, key, server, followField] {
        if (self) self->FollowUser(key, server, BaaSExamplesUIField(followField));
    });
    BaaSExamplesUIBind(ui.unfollowButton, [self, key, server, followField] {
        if (self) self->UnfollowUser(key, server, BaaSExamplesUIField(followField));
    });
}

// Uses the auth info captured when the button was bound, that is, the one from set-up. Like the
// other actions, it checks IsAllowed again at the click.
void BaaSStatusExamplesUI::ConnectUser(const std::string& userKey, const ServerPtr& server, const AuthInfo& authInfo) {
    if (!IsAllowed()) return;
    BaaSExamplesUILogger().LogInfo(
        base::Format("{0} connect, auth info: {1}", userKey, BaaSExamplesUIText(authInfo)));
    BaaSStatusExamplesUIHold(server->Connector()->ConnectAsync(true, authInfo), server);
}

void BaaSStatusExamplesUI::DisconnectUser(const std::string& userKey, const ServerPtr& server) {
    if (!IsAllowed()) return;
    BaaSExamplesUILogger().LogInfo(userKey + " disconnect");
    BaaSStatusExamplesUIHold(server->Connector()->DisconnectAsync(), server);
}

void BaaSStatusExamplesUI::UpdateUserStatus(const std::string& userKey, const ServerPtr& server,
                                            const std::string& status) {
    if (!IsAllowed()) return;
    BaaSExamplesUILogger().LogInfo(userKey + " update status: " + status);
    BaaSStatusExamplesUIHold(server->Connector()->UpdateStatusAsync(status), server);
}

void BaaSStatusExamplesUI::FollowUser(const std::string& userKey, const ServerPtr& server, const std::string& userId) {
    if (!IsAllowed()) return;
    BaaSExamplesUILogger().LogInfo(userKey + " follow user: " + userId);
    auto task = server->Connector()->FollowUsersAsync({userId});
    engine::Ref<BaaSStatusExamplesUI> self(this);
    // Capturing the server here replaces BaaSStatusExamplesUIHold, because this action also needs
    // the result. A destroyed screen or a task that ended with an exception gives no output; a
    // missing or uncompleted result gives the failure text.
    task.ContinueWith([self, userKey, server](const async::Task<std::shared_ptr<online::IServerFollowUserInfo>>& done) {
        if (!self || !done.IsCompletedSuccessfully()) return;
        const auto& result = done.Result();
        if (!result || result->Status() != online::ResultStatus::Completed) {
            self->OutputResultOnThread(
                base::Format("{0} follow user failed, status info: {1}", userKey, BaaSExamplesUIText(result)));
            return;
        }
        // Following "B" as user "A" gives "A follow user status:" and then one line "follows:
        // user: B" for each non-null entry, if the entry prints as "B". A completed result without
        // a list shows the heading alone.
        std::string text = userKey + " follow user status:\n";
        if (result->Follows()) {
            for (const auto& follow : *result->Follows()) {
                if (follow) text += "follows: " + base::Format("user: {0}", follow->ToString()) + "\n";
            }
        }
        self->OutputResultOnThread(text);
    });
}

void BaaSStatusExamplesUI::UnfollowUser(const std::string& userKey, const ServerPtr& server,
                                        const std::string& userId) {
    if (!IsAllowed()) return;
    BaaSExamplesUILogger().LogInfo(userKey + " unfollow user: " + userId);
    BaaSStatusExamplesUIHold(server->Connector()->UnfollowUsersAsync({userId}), server);
}

// Goes through the shared output instead of OutputResult, which would set the label directly on
// the calling thread. The pointer is not tested, so output_ must be set before any handler gets
// here.
void BaaSStatusExamplesUI::OutputResultOnThread(const std::string& message) { output_->Output(message); }

} // namespace debug
