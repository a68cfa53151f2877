#pragma once
// KickerExamplesUI: the example screen of the kicker, the guard that tells a listening device when
// the same account logged in on another device. It plays two devices of one account on this
// device: it prepares one account that holds an anonymous identity for each simulated device (the
// device id followed by the panel's suffix), gives each device a connection and a kicker of its
// own, and offers per device start listening, stop listening and log in. A listening device that
// hears of the other device's login shows it. Kicker events come on the socket's thread and are
// shown through the screen's main-thread dispatcher. Developer screen; nothing in the game opens it.
//
// The connections use their server's preferred auth info, which is the session saved on the device.

#include "debug/examples/BaaSExamplesSocketUIBase.h"
#include "online/client/IKickInfo.h"
#include "online/client/IServerConnector.h"
#include "online/client/Kicker.h"
#include "runtime/async/Task.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/json/JsonFields.h"

#include <memory>
#include <string>
#include <vector>

namespace debug {

class KickerExamplesUI : public BaaSExamplesSocketUIBase {
    HF_COMPONENT(KickerExamplesUI, "debug::KickerExamplesUI")
public:
    // One device panel.
    struct UserUI {
        std::string deviceSuffix; // follows the device id in this device's identity and kick info
        engine::Ref<engine::Text> labelText;
        engine::Ref<engine::Button> startListenButton;
        engine::Ref<engine::Button> stopListenButton;
        engine::Ref<engine::Button> loginSelfButton;
    };

    // The kick info of one simulated device: {"deviceId": ...}.
    struct KickInfo : online::IKickInfo {
        std::string deviceId;
        HF_JSON_FIELDS(KickInfo, deviceId)

        std::string DeviceId() const override { return deviceId; }
    };

    KickerExamplesUI() = default;
    // A copy has no connections or kickers of its own.
    KickerExamplesUI(const KickerExamplesUI& other)
        : BaaSExamplesSocketUIBase(other), userUI1(other.userUI1), userUI2(other.userUI2) {}
    // The kickers and connections refer to their servers: they go first.
    ~KickerExamplesUI() override {
        devices_.clear();
        _connector1.reset();
        _connector2.reset();
    }

    UserUI userUI1;
    UserUI userUI2;

    void InitUI() override;

    // The set-up button: prepares the account, then each device's connection and kicker. False
    // when a step failed (logged); no kicker is made then.
    async::Task<bool> InitConnectors();

    const std::shared_ptr<online::IServerAuthInfo>& AuthInfo1() const { return _authInfo1; }
    const std::shared_ptr<online::IServerAuthInfo>& AuthInfo2() const { return _authInfo2; }

private:
    using AuthInfo = std::shared_ptr<online::IServerAuthInfo>;
    using DeviceKicker = online::Kicker<KickInfo>;
    // A device's server and kicker; the kicker goes first, as its connection refers to the server.
    struct Device {
        ServerPtr server;
        std::shared_ptr<DeviceKicker> kicker;
    };

    static async::Task<bool> InitConnectorsOf(engine::Ref<KickerExamplesUI> self);
    ServerPtr SetupServer();
    static async::Task<AuthInfo> AuthenticateDevice(std::string deviceSuffix, ServerPtr server);
    static async::Task<bool> LinkDevice(std::string deviceSuffix, ServerPtr server, AuthInfo authInfo);
    static async::Task<AuthInfo> InitAccount(engine::Ref<KickerExamplesUI> self);
    void InitKickers(const ServerPtr& server1, const ServerPtr& server2);
    void InitKickerAsync(const UserUI& userUI, const std::string& userId, const ServerPtr& server);
    void OutputResultOnThread(const std::string& message, const std::string& logText);

    std::shared_ptr<online::IServerConnector> _connector1;
    std::shared_ptr<online::IServerConnector> _connector2;
    AuthInfo _authInfo1;
    AuthInfo _authInfo2;
    engine::Ref<studio::VexaThreadDispatcher> _threadDispatcher;
    // Every device of every press: earlier kickers stay bound to their buttons.
    std::vector<std::shared_ptr<Device>> devices_;
};

} // namespace debug
