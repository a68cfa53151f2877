#include "debug/examples/KickerExamplesUI.h"

#include "debug/examples/BaaSExamplesUIHelpers.h"
#include "online/client/AnonymousSignSettings.h"
#include "online/client/IServerAuthenticator.h"
#include "online/client/NakamaAccountUpdateContent.h"
#include "online/client/NakamaServer.h"
#include "online/client/PersistentAnonymousSigner.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/GameObject.h"

HF_REGISTER_COMPONENT(debug::KickerExamplesUI)

namespace debug {

namespace {

// Signs the device's anonymous identity in; the client's suffixes are set only around it.
std::shared_ptr<online::ISignAuthInfo> KickerExamplesUISignIn(const std::string& deviceSuffix) {
    online::PersistentAnonymousSigner signer;
    online::AnonymousSignSettings::set_SignPrefsKeySuffix(deviceSuffix);
    online::AnonymousSignSettings::set_SignIdSuffix(deviceSuffix);
    auto task = signer.SignInAsync(true); // anonymous sign-ins end before they return
    online::AnonymousSignSettings::set_SignPrefsKeySuffix("");
    online::AnonymousSignSettings::set_SignIdSuffix("");
    return task.IsCompletedSuccessfully() ? task.Result() : nullptr;
}

} // namespace

void KickerExamplesUI::InitUI() {
    auto* dispatcher = gameObject()->GetComponent<studio::VexaThreadDispatcher>();
    if (!dispatcher) dispatcher = gameObject()->AddComponent<studio::VexaThreadUpdateDispatcher>();
    _threadDispatcher = engine::Ref<studio::VexaThreadDispatcher>(dispatcher);
    AttachOutput(dispatcher);
    engine::Ref<KickerExamplesUI> self(this);
    BaaSExamplesUISetField(serverNameField, defaultServerName);
    BaaSExamplesUIBind(setupButton, [self] {
        if (self) self->InitConnectors();
    });
}

async::Task<bool> KickerExamplesUI::InitConnectors() {
    if (!IsAllowed()) return async::Task<bool>::FromResult(false);
    return InitConnectorsOf(engine::Ref<KickerExamplesUI>(this));
}

KickerExamplesUI::ServerPtr KickerExamplesUI::SetupServer() {
    auto server = std::make_shared<online::NakamaServer>();
    server->Setup(BaaSExamplesUIField(serverNameField), online::StorageBufferMode::None,
                  online::ServerStorageAccess::ReadWrite);
    servers_.push_back(server);
    return server;
}

async::Task<KickerExamplesUI::AuthInfo> KickerExamplesUI::AuthenticateDevice(std::string deviceSuffix,
                                                                             ServerPtr server) {
    auto authenticator = server->Authenticator();
    if (!authenticator) {
        BaaSExamplesUILogger().LogError("KickerExamplesUI->AuthenticateDevice: the server has no authenticator");
        co_return nullptr;
    }
    auto signInfo = KickerExamplesUISignIn(deviceSuffix);
    AuthInfo authInfo = co_await authenticator->AuthenticateAsync(signInfo, true);
    co_return authInfo;
}

async::Task<bool> KickerExamplesUI::LinkDevice(std::string deviceSuffix, ServerPtr server, AuthInfo authInfo) {
    auto authenticator = server->Authenticator();
    if (!authenticator) {
        BaaSExamplesUILogger().LogError("KickerExamplesUI->LinkDevice: the server has no authenticator");
        co_return false;
    }
    auto signInfo = KickerExamplesUISignIn(deviceSuffix);
    std::shared_ptr<online::IServerAccountLinkInfo> link = co_await authenticator->LinkAccountAsync(signInfo, authInfo);
    co_return BaaSExamplesUIDone(link);
}

async::Task<KickerExamplesUI::AuthInfo> KickerExamplesUI::InitAccount(engine::Ref<KickerExamplesUI> self) {
    ServerPtr server = self->SetupServer();
    const std::string suffix1 = self->userUI1.deviceSuffix;
    const std::string suffix2 = self->userUI2.deviceSuffix;
    // The device's own anonymous identity: the account both simulated devices share.
    AuthInfo authInfo = co_await AuthenticateDevice("", server);
    if (!authInfo || !authInfo->IsAuthenticated()) {
        BaaSExamplesUILogger().LogError("KickerExamplesUI->InitAccount: authenticate failed: " +
                                          BaaSExamplesUIText(authInfo));
        co_return nullptr;
    }
    auto content = std::make_shared<online::NakamaAccountUpdateContent>();
    content->set_DisplayName(std::string("kicker test"));
    co_await server->Authenticator()->UpdateAccountInfoAsync(content, authInfo);
    // Both links land before the devices authenticate: a device that authenticated first (with
    // create on) would get an account of its own and the link would be refused.
    const bool linked1 = co_await LinkDevice(suffix1, server, authInfo);
    const bool linked2 = co_await LinkDevice(suffix2, server, authInfo);
    if (!linked1 || !linked2) {
        BaaSExamplesUILogger().LogWarning("KickerExamplesUI->InitAccount: a device link failed, device 1: " +
                                            std::string(linked1 ? "linked" : "failed") + ", device 2: " +
                                            (linked2 ? "linked" : "failed"));
    }
    co_return authInfo;
}

async::Task<bool> KickerExamplesUI::InitConnectorsOf(engine::Ref<KickerExamplesUI> self) {
    AuthInfo account = co_await InitAccount(self);
    if (!self || !account) co_return false;

    ServerPtr server1 = self->SetupServer();
    self->_connector1 = server1->Connector();
    AuthInfo auth1 = co_await AuthenticateDevice(self->userUI1.deviceSuffix, server1);
    if (!self) co_return false;
    self->_authInfo1 = auth1;

    ServerPtr server2 = self->SetupServer();
    self->_connector2 = server2->Connector();
    AuthInfo auth2 = co_await AuthenticateDevice(self->userUI2.deviceSuffix, server2);
    if (!self) co_return false;
    self->_authInfo2 = auth2;

    if (!self->_connector1 || !self->_connector2 || !BaaSExamplesUIDone(auth1) || !BaaSExamplesUIDone(auth2)) {
        BaaSExamplesUILogger().LogError("KickerExamplesUI->InitConnectors: a device has no connection or session, "
                                          "no kicker is made");
        co_return false;
    }
    self->InitKickers(server1, server2);
    co_return true;
}

void KickerExamplesUI::InitKickers(const ServerPtr& server1, const ServerPtr& server2) {
    InitKickerAsync(userUI1, _authInfo1->UserId(), server1);
    InitKickerAsync(userUI2, _authInfo2->UserId(), server2);
}

void KickerExamplesUI::InitKickerAsync(const UserUI& userUI, const std::string& userId, const ServerPtr& server) {
    KickInfo info;
    info.deviceId = engine::SystemInfo::deviceUniqueIdentifier() + userUI.deviceSuffix;
    auto device = std::make_shared<Device>();
    device->server = server;
    device->kicker = std::make_shared<DeviceKicker>(userId, info);
    device->kicker->set_Connector(server->Connector());
    devices_.push_back(device);

    // Socket thread: only the shared output is touched there.
    std::weak_ptr<BaaSExamplesThreadOutput> weakOutput = output_;
    const std::string suffix = userUI.deviceSuffix;
    device->kicker->SubscribeOtherLogin([weakOutput, suffix](const KickInfo& other) {
        const std::string head = "device [" + suffix + "]: user login on other device [";
        if (auto output = weakOutput.lock()) {
            output->Output(head + other.DeviceId() + "]", head + engine::SystemInfo::MaskSecret(other.DeviceId()) + "]");
        }
    });

    if (userUI.labelText) userUI.labelText->set_text(suffix);
    std::weak_ptr<Device> weak = device;
    // Each operation keeps its device alive until it ended; its result shows only in the client's logs.
    auto run = [weak](auto operation) {
        if (!KickerExamplesUI::IsAllowed()) return;
        if (auto d = weak.lock()) operation(*d->kicker).ContinueWith([d](const async::Task<bool>&) {});
    };
    BaaSExamplesUIBind(userUI.startListenButton, [run] { run([](DeviceKicker& k) { return k.ListenAsync(); }); });
    BaaSExamplesUIBind(userUI.stopListenButton, [run] { run([](DeviceKicker& k) { return k.UnlistenAsync(); }); });
    BaaSExamplesUIBind(userUI.loginSelfButton, [run] { run([](DeviceKicker& k) { return k.LoginSelfAsync(); }); });
}

void KickerExamplesUI::OutputResultOnThread(const std::string& message, const std::string& logText) {
    output_->Output(message, logText);
}

} // namespace debug
