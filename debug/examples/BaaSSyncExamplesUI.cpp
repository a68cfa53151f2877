#include "debug/examples/BaaSSyncExamplesUI.h"

#include "debug/examples/BaaSExamples.h"
#include "debug/examples/BaaSExamplesUIHelpers.h"
#include "online/client/BaaSManager.h"
#include "runtime/engine/core/GameObject.h"

HF_REGISTER_COMPONENT(debug::BaaSSyncExamplesUI)

namespace debug {

using online::SignMode;

void BaaSSyncExamplesUI::OutputHandlerResult(const std::string& handler, const std::string& text) {
    OutputResult("BaaSSyncExamplesUI->" + handler + ": " + text);
}

void BaaSSyncExamplesUI::InitUI() {
    BaaSExamplesUISetField(serverNameInputField, defaultServerName);
    BaaSExamplesUIBind(setupAsyncButton, [this] { SetupByUIAsync(); });

    InitEnumDropdown(authModeDropdown.get(), defaultAuthMode);
    if (authExplicitlyToggle) authExplicitlyToggle->set_isOn(defaultAuthExplicitly);
    BaaSExamplesUIBind(authSignAsyncButton, [this] { SignInAndAuthByUIAsync(); });
    BaaSExamplesUIBind(unAuthSignOutButton, [this] { UnAuthAndSignOutByUI(); });

    InitEnumDropdown(linkSignModeDropdown.get(), defaultLinkMode);
    if (linkSignExplicitlyToggle) linkSignExplicitlyToggle->set_isOn(defaultLinkExplicitly);
    BaaSExamplesUIBind(linkSignAsyncButton, [this] { SignInAndLinkByUIAsync(); });
    BaaSExamplesUIBind(unlinkSignOutAsyncButton, [this] { UnlinkAndSignOutByUIAsync(); });

    BaaSExamplesUIBind(switchLinkButton, [this] { SwitchLinkByUIAsync(); });
    BaaSExamplesUIBind(switchAuthButton, [this] { SwitchAuthByUIAsync(); });
}

bool BaaSSyncExamplesUI::TryGetAuthSignParametersByUI(SignParameters& parameters) {
    parameters.explicitly = BaaSExamplesUIToggle(authExplicitlyToggle);
    return BaaSExamplesUITryGetSignMode(authModeDropdown.get(), parameters.mode, [this](const std::string& text) {
        OutputHandlerResult("TryGetAuthSignParametersByUI", text);
    });
}

bool BaaSSyncExamplesUI::TryGetLinkSignParametersByUI(SignParameters& parameters) {
    parameters.explicitly = BaaSExamplesUIToggle(linkSignExplicitlyToggle);
    return BaaSExamplesUITryGetSignMode(linkSignModeDropdown.get(), parameters.mode, [this](const std::string& text) {
        OutputHandlerResult("TryGetLinkSignParametersByUI", text);
    });
}

// --- set-up, sign-in and linking through the driver

void BaaSSyncExamplesUI::SetupByUIAsync() {
    if (!IsAllowed()) return;
    BaaSExamples& examples = *BaaSExamples::Instance();
    examples.FilterLogLevel(online::LogLevel::Verbose);
    for (SignMode mode : supportedSignModes) examples.RegisterSignMode(mode);
    auto task = examples.SetupAsync(BaaSExamplesUIField(serverNameInputField), false);
    engine::Ref<BaaSSyncExamplesUI> self(this);
    BaaSExamplesUIWhenDone(self, task, [self](auto info) {
        self->OutputHandlerResult("SetupByUIAsync", "result [" + BaaSExamplesUIText(info) + "]");
    });
}

void BaaSSyncExamplesUI::SignInAndAuthByUIAsync() {
    SignParameters p;
    if (!IsAllowed() || !TryGetAuthSignParametersByUI(p)) return;
    auto task = BaaSExamples::Instance()->SignInAndAuthAsync(p.mode, p.explicitly, true);
    engine::Ref<BaaSSyncExamplesUI> self(this);
    BaaSExamplesUIWhenDone(self, task, [self, p](auto info) {
        self->OutputHandlerResult("SignInAndAuthByUIAsync",
                                  BaaSExamplesUISignLine(p.mode, p.explicitly, "result auth info", info));
    });
}

void BaaSSyncExamplesUI::UnAuthAndSignOutByUI() {
    SignParameters p;
    if (!IsAllowed() || !TryGetAuthSignParametersByUI(p)) return;
    BaaSExamples::Instance()->UnAuthAndSignOut(p.mode);
    OutputHandlerResult("UnAuthAndSignOutByUI", "sign out: " + online::SignModeName(p.mode));
}

void BaaSSyncExamplesUI::SignInAndLinkByUIAsync() {
    SignParameters p;
    if (!IsAllowed() || !TryGetLinkSignParametersByUI(p)) return;
    auto task = BaaSExamples::Instance()->SignInAndLinkAsync(p.mode, p.explicitly);
    engine::Ref<BaaSSyncExamplesUI> self(this);
    BaaSExamplesUIWhenDone(self, task, [self, p](auto info) {
        self->OutputHandlerResult("SignInAndLinkByUIAsync",
                                  BaaSExamplesUISignLine(p.mode, p.explicitly, "result link info", info));
    });
}

void BaaSSyncExamplesUI::UnlinkAndSignOutByUIAsync() {
    SignParameters p;
    if (!IsAllowed() || !TryGetLinkSignParametersByUI(p)) return;
    auto task = BaaSExamples::Instance()->UnlinkAndSignOutAsync(p.mode, p.explicitly);
    engine::Ref<BaaSSyncExamplesUI> self(this);
    BaaSExamplesUIWhenDone(self, task, [self, p](auto info) {
        self->OutputHandlerResult("UnlinkAndSignOutByUIAsync",
                                  BaaSExamplesUISignLine(p.mode, p.explicitly, "result unlink info", info));
    });
}

// --- the switches

void BaaSSyncExamplesUI::SwitchLinkByUIAsync() {
    SignParameters p;
    if (!IsAllowed() || !TryGetLinkSignParametersByUI(p)) return;
    SwitchLink(engine::Ref<BaaSSyncExamplesUI>(this), p);
}

void BaaSSyncExamplesUI::SwitchAuthByUIAsync() {
    SignParameters p;
    if (!IsAllowed() || !TryGetLinkSignParametersByUI(p)) return;
    SwitchAuth(engine::Ref<BaaSSyncExamplesUI>(this), p);
}

async::Task<BaaSSyncExamplesUI::SwitchSource>
BaaSSyncExamplesUI::SignInForSwitch(SignParameters p, std::function<void(const std::string&)> output) {
    online::BaaSManager& manager = *online::BaaSManager::Instance();
    const std::string mode = online::SignModeName(p.mode);
    std::shared_ptr<online::ISignAuthInfo> signInfo = co_await manager.SignInAsync(p.mode, p.explicitly);
    if (!BaaSExamplesUIDone(signInfo)) {
        output("sign mode: " + mode + ", sign in failed: " + BaaSExamplesUIText(signInfo));
        co_return SwitchSource{};
    }
    std::shared_ptr<online::IServerAccountInfo> current = co_await manager.GetAccountInfoAsync();
    if (!BaaSExamplesUIDone(current)) {
        output("get current account info failed: sign mode: " + mode + ", account info: " +
               BaaSExamplesUIText(current));
        co_return SwitchSource{};
    }
    if (current->IsLinkedSign(signInfo)) {
        output("already linked with current account: sign mode: " + mode + ", account info: " +
               BaaSExamplesUIText(current));
        co_return SwitchSource{};
    }
    co_return SwitchSource{signInfo, current};
}

async::Task<void> BaaSSyncExamplesUI::SwitchLink(engine::Ref<BaaSSyncExamplesUI> self, SignParameters p) {
    online::BaaSManager& manager = *online::BaaSManager::Instance();
    const std::string mode = online::SignModeName(p.mode);
    const std::function<void(const std::string&)> output = [self](const std::string& text) {
        if (self) self->OutputHandlerResult("SwitchLinkByUIAsync", text);
    };

    SwitchSource source = co_await SignInForSwitch(p, output);
    if (!source.signInfo) co_return;
    std::shared_ptr<online::ISignAuthInfo> signInfo = source.signInfo;
    // A session of the account that owns the identity; none is made for an identity nobody holds.
    std::shared_ptr<online::IServerAuthInfo> other = co_await manager.AuthenticateAsync(signInfo, false);
    if (!BaaSExamplesUIDone(other)) {
        output("auth other account failed: sign mode: " + mode + ", auth info: " + BaaSExamplesUIText(other));
        co_return;
    }
    std::shared_ptr<online::IServerAccountInfo> otherAccount = co_await manager.GetAccountInfoAsync(other);
    if (!BaaSExamplesUIDone(otherAccount)) {
        output("get other account info failed: sign mode: " + mode + ", account info: " +
               BaaSExamplesUIText(otherAccount));
        co_return;
    }
    if (otherAccount->IsLastLinkedSign(signInfo)) {
        std::shared_ptr<online::ISignAuthInfo> fresh = co_await manager.SignInAsync(SignMode::DynamicAnonymous, true);
        std::shared_ptr<online::IServerAccountLinkInfo> freshLink = co_await manager.LinkAccountAsync(fresh, other);
        if (!BaaSExamplesUIDone(freshLink)) {
            output("link inactive sign mode to other account failed: sign info: " + BaaSExamplesUIText(fresh) +
                   ", link info: " + BaaSExamplesUIText(freshLink));
            co_return;
        }
    }
    std::shared_ptr<online::IServerAccountUnlinkInfo> unlink = co_await manager.UnlinkAccountAsync(signInfo, other);
    if (!BaaSExamplesUIDone(unlink)) {
        output("unlink from other account failed: sign mode: " + mode + ", unlink info: " +
               BaaSExamplesUIText(unlink));
        co_return;
    }
    std::shared_ptr<online::IServerAccountLinkInfo> link = co_await manager.LinkAccountAsync(signInfo);
    output("link result: sign mode: " + mode + ", link info: " + BaaSExamplesUIText(link));
}

async::Task<void> BaaSSyncExamplesUI::SwitchAuth(engine::Ref<BaaSSyncExamplesUI> self, SignParameters p) {
    online::BaaSManager& manager = *online::BaaSManager::Instance();
    const std::string mode = online::SignModeName(p.mode);
    const std::function<void(const std::string&)> output = [self](const std::string& text) {
        if (self) self->OutputHandlerResult("SwitchAuthByUIAsync", text);
    };

    SwitchSource source = co_await SignInForSwitch(p, output);
    if (!source.signInfo) co_return;
    std::shared_ptr<online::ISignAuthInfo> signInfo = source.signInfo;
    std::shared_ptr<online::IServerAccountInfo> current = source.current;
    std::shared_ptr<online::ISignAuthInfo> device = co_await manager.SignInAsync(SignMode::PersistentAnonymous, true);
    if (current->IsLinkedSign(device)) {
        if (current->IsLastLinkedSign(device)) {
            std::shared_ptr<online::ISignAuthInfo> fresh =
                co_await manager.SignInAsync(SignMode::DynamicAnonymous, true);
            std::shared_ptr<online::IServerAccountLinkInfo> freshLink = co_await manager.LinkAccountAsync(fresh);
            if (!BaaSExamplesUIDone(freshLink)) {
                output("link inactive sign mode failed: sign info: " + BaaSExamplesUIText(fresh) +
                       ", link info: " + BaaSExamplesUIText(freshLink));
                co_return;
            }
        }
        std::shared_ptr<online::IServerAccountUnlinkInfo> unlink = co_await manager.UnlinkAccountAsync(device);
        if (!BaaSExamplesUIDone(unlink)) {
            output("unlink from current account failed: sign info: " + BaaSExamplesUIText(device) +
                   ", unlink info: " + BaaSExamplesUIText(unlink));
            co_return;
        }
    }
    std::shared_ptr<online::IServerAuthInfo> other = co_await manager.AuthenticateAsync(signInfo, false);
    if (!BaaSExamplesUIDone(other)) {
        output("auth other account failed: sign mode: " + mode + ", auth info: " + BaaSExamplesUIText(other));
        co_return;
    }
    // The client saves the session on the device: later launches use the other account.
    manager.set_PreferredAuthInfo(other);
    std::shared_ptr<online::IServerAccountLinkInfo> link = co_await manager.LinkAccountAsync(device);
    output("link anonymous sign mode result: sign info: " + BaaSExamplesUIText(device) +
           ", link info: " + BaaSExamplesUIText(link));
}

} // namespace debug
