#include "debug/examples/BaaSSyncExamplesUI.h"

#include "debug/examples/BaaSExamples.h"
#include "online/client/BaaSManager.h"
#include "runtime/engine/core/GameObject.h"

#include <functional>

HF_REGISTER_COMPONENT(debug::BaaSSyncExamplesUI)

namespace debug {

using online::SignMode;

namespace {

std::string BaaSSyncExamplesUIText(const std::shared_ptr<const online::IResultInfo>& record) {
    return record ? record->ToString() : "null";
}

bool BaaSSyncExamplesUIDone(const std::shared_ptr<const online::IResultInfo>& record) {
    return record && record->Status() == online::ResultStatus::Completed;
}

const char* BaaSSyncExamplesUIBool(bool value) { return value ? "True" : "False"; }

void BaaSSyncExamplesUIBind(const engine::Ref<engine::Button>& button, std::function<void()> handler) {
    if (button) button->onClick().AddListener(std::move(handler));
}

std::string BaaSSyncExamplesUISignLine(SignMode mode, bool explicitly, const char* what,
                                       const std::shared_ptr<const online::IResultInfo>& record) {
    return "sign mode: " + online::SignModeName(mode) + ", explicitly: " + BaaSSyncExamplesUIBool(explicitly) +
           ", " + what + " " + BaaSSyncExamplesUIText(record);
}

// Runs the output step when the task ends with a result; an exception ends the handler silently.
template <class T, class F>
void BaaSSyncExamplesUIWhenDone(engine::Ref<BaaSSyncExamplesUI> self, const async::Task<T>& task, F onResult) {
    task.ContinueWith([self, onResult](const async::Task<T>& done) {
        if (!self || !done.IsCompletedSuccessfully()) return;
        onResult(done.Result());
    });
}

} // namespace

void BaaSSyncExamplesUI::OutputHandlerResult(const std::string& handler, const std::string& text) {
    OutputResult("BaaSSyncExamplesUI->" + handler + ": " + text);
}

void BaaSSyncExamplesUI::InitUI() {
    if (serverNameInputField) serverNameInputField->set_text(defaultServerName);
    BaaSSyncExamplesUIBind(setupAsyncButton, [this] { SetupByUIAsync(); });

    InitEnumDropdown(authModeDropdown.get(), defaultAuthMode);
    if (authExplicitlyToggle) authExplicitlyToggle->set_isOn(defaultAuthExplicitly);
    BaaSSyncExamplesUIBind(authSignAsyncButton, [this] { SignInAndAuthByUIAsync(); });
    BaaSSyncExamplesUIBind(unAuthSignOutButton, [this] { UnAuthAndSignOutByUI(); });

    InitEnumDropdown(linkSignModeDropdown.get(), defaultLinkMode);
    if (linkSignExplicitlyToggle) linkSignExplicitlyToggle->set_isOn(defaultLinkExplicitly);
    BaaSSyncExamplesUIBind(linkSignAsyncButton, [this] { SignInAndLinkByUIAsync(); });
    BaaSSyncExamplesUIBind(unlinkSignOutAsyncButton, [this] { UnlinkAndSignOutByUIAsync(); });

    BaaSSyncExamplesUIBind(switchLinkButton, [this] { SwitchLinkByUIAsync(); });
    BaaSSyncExamplesUIBind(switchAuthButton, [this] { SwitchAuthByUIAsync(); });
}

bool BaaSSyncExamplesUI::TryGetAuthSignParametersByUI(SignParameters& parameters) {
    parameters.explicitly = authExplicitlyToggle && authExplicitlyToggle->isOn();
    const std::string caption = Caption(authModeDropdown.get());
    auto mode = BaaSExamplesParseEnum<SignMode>(caption);
    if (!mode) {
        OutputHandlerResult("TryGetAuthSignParametersByUI", "sign mode " + caption + " is invalid");
        return false;
    }
    parameters.mode = *mode;
    return true;
}

bool BaaSSyncExamplesUI::TryGetLinkSignParametersByUI(SignParameters& parameters) {
    parameters.explicitly = linkSignExplicitlyToggle && linkSignExplicitlyToggle->isOn();
    const std::string caption = Caption(linkSignModeDropdown.get());
    auto mode = BaaSExamplesParseEnum<SignMode>(caption);
    if (!mode) {
        OutputHandlerResult("TryGetLinkSignParametersByUI", "sign mode " + caption + " is invalid");
        return false;
    }
    parameters.mode = *mode;
    return true;
}

// --- set-up, sign-in and linking through the driver

void BaaSSyncExamplesUI::SetupByUIAsync() {
    if (!IsAllowed()) return;
    BaaSExamples& examples = *BaaSExamples::Instance();
    examples.FilterLogLevel(online::LogLevel::Verbose);
    for (SignMode mode : supportedSignModes) examples.RegisterSignMode(mode);
    auto task = examples.SetupAsync(serverNameInputField ? serverNameInputField->text() : std::string(), false);
    engine::Ref<BaaSSyncExamplesUI> self(this);
    BaaSSyncExamplesUIWhenDone(self, task, [self](auto info) {
        self->OutputHandlerResult("SetupByUIAsync", "result [" + BaaSSyncExamplesUIText(info) + "]");
    });
}

void BaaSSyncExamplesUI::SignInAndAuthByUIAsync() {
    SignParameters p;
    if (!IsAllowed() || !TryGetAuthSignParametersByUI(p)) return;
    auto task = BaaSExamples::Instance()->SignInAndAuthAsync(p.mode, p.explicitly, true);
    engine::Ref<BaaSSyncExamplesUI> self(this);
    BaaSSyncExamplesUIWhenDone(self, task, [self, p](auto info) {
        self->OutputHandlerResult("SignInAndAuthByUIAsync",
                                  BaaSSyncExamplesUISignLine(p.mode, p.explicitly, "result auth info", info));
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
    BaaSSyncExamplesUIWhenDone(self, task, [self, p](auto info) {
        self->OutputHandlerResult("SignInAndLinkByUIAsync",
                                  BaaSSyncExamplesUISignLine(p.mode, p.explicitly, "result link info", info));
    });
}

void BaaSSyncExamplesUI::UnlinkAndSignOutByUIAsync() {
    SignParameters p;
    if (!IsAllowed() || !TryGetLinkSignParametersByUI(p)) return;
    auto task = BaaSExamples::Instance()->UnlinkAndSignOutAsync(p.mode, p.explicitly);
    engine::Ref<BaaSSyncExamplesUI> self(this);
    BaaSSyncExamplesUIWhenDone(self, task, [self, p](auto info) {
        self->OutputHandlerResult("UnlinkAndSignOutByUIAsync",
                                  BaaSSyncExamplesUISignLine(p.mode, p.explicitly, "result unlink info", info));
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

async::Task<void> BaaSSyncExamplesUI::SwitchLink(engine::Ref<BaaSSyncExamplesUI> self, SignParameters p) {
    online::BaaSManager& manager = *online::BaaSManager::Instance();
    const std::string mode = online::SignModeName(p.mode);
    const std::function<void(const std::string&)> output = [self](const std::string& text) {
        if (self) self->OutputHandlerResult("SwitchLinkByUIAsync", text);
    };

    std::shared_ptr<online::ISignAuthInfo> signInfo = co_await manager.SignInAsync(p.mode, p.explicitly);
    if (!BaaSSyncExamplesUIDone(signInfo)) {
        output("sign mode: " + mode + ", sign in failed: " + BaaSSyncExamplesUIText(signInfo));
        co_return;
    }
    std::shared_ptr<online::IServerAccountInfo> current = co_await manager.GetAccountInfoAsync();
    if (!BaaSSyncExamplesUIDone(current)) {
        output("get current account info failed: sign mode: " + mode + ", account info: " +
               BaaSSyncExamplesUIText(current));
        co_return;
    }
    if (current->IsLinkedSign(signInfo)) {
        output("already linked with current account: sign mode: " + mode + ", account info: " +
               BaaSSyncExamplesUIText(current));
        co_return;
    }
    // A session of the account that owns the identity; none is made for an identity nobody holds.
    std::shared_ptr<online::IServerAuthInfo> other = co_await manager.AuthenticateAsync(signInfo, false);
    if (!BaaSSyncExamplesUIDone(other)) {
        output("auth other account failed: sign mode: " + mode + ", auth info: " + BaaSSyncExamplesUIText(other));
        co_return;
    }
    std::shared_ptr<online::IServerAccountInfo> otherAccount = co_await manager.GetAccountInfoAsync(other);
    if (!BaaSSyncExamplesUIDone(otherAccount)) {
        output("get other account info failed: sign mode: " + mode + ", account info: " +
               BaaSSyncExamplesUIText(otherAccount));
        co_return;
    }
    if (otherAccount->IsLastLinkedSign(signInfo)) {
        std::shared_ptr<online::ISignAuthInfo> fresh = co_await manager.SignInAsync(SignMode::DynamicAnonymous, true);
        std::shared_ptr<online::IServerAccountLinkInfo> freshLink = co_await manager.LinkAccountAsync(fresh, other);
        if (!BaaSSyncExamplesUIDone(freshLink)) {
            output("link inactive sign mode to other account failed: sign info: " + BaaSSyncExamplesUIText(fresh) +
                   ", link info: " + BaaSSyncExamplesUIText(freshLink));
            co_return;
        }
    }
    std::shared_ptr<online::IServerAccountUnlinkInfo> unlink = co_await manager.UnlinkAccountAsync(signInfo, other);
    if (!BaaSSyncExamplesUIDone(unlink)) {
        output("unlink from other account failed: sign mode: " + mode + ", unlink info: " +
               BaaSSyncExamplesUIText(unlink));
        co_return;
    }
    std::shared_ptr<online::IServerAccountLinkInfo> link = co_await manager.LinkAccountAsync(signInfo);
    output("link result: sign mode: " + mode + ", link info: " + BaaSSyncExamplesUIText(link));
}

async::Task<void> BaaSSyncExamplesUI::SwitchAuth(engine::Ref<BaaSSyncExamplesUI> self, SignParameters p) {
    online::BaaSManager& manager = *online::BaaSManager::Instance();
    const std::string mode = online::SignModeName(p.mode);
    const std::function<void(const std::string&)> output = [self](const std::string& text) {
        if (self) self->OutputHandlerResult("SwitchAuthByUIAsync", text);
    };

    std::shared_ptr<online::ISignAuthInfo> signInfo = co_await manager.SignInAsync(p.mode, p.explicitly);
    if (!BaaSSyncExamplesUIDone(signInfo)) {
        output("sign mode: " + mode + ", sign in failed: " + BaaSSyncExamplesUIText(signInfo));
        co_return;
    }
    std::shared_ptr<online::IServerAccountInfo> current = co_await manager.GetAccountInfoAsync();
    if (!BaaSSyncExamplesUIDone(current)) {
        output("get current account info failed: sign mode: " + mode + ", account info: " +
               BaaSSyncExamplesUIText(current));
        co_return;
    }
    if (current->IsLinkedSign(signInfo)) {
        output("already linked with current account: sign mode: " + mode + ", account info: " +
               BaaSSyncExamplesUIText(current));
        co_return;
    }
    std::shared_ptr<online::ISignAuthInfo> device = co_await manager.SignInAsync(SignMode::PersistentAnonymous, true);
    if (current->IsLinkedSign(device)) {
        if (current->IsLastLinkedSign(device)) {
            std::shared_ptr<online::ISignAuthInfo> fresh =
                co_await manager.SignInAsync(SignMode::DynamicAnonymous, true);
            std::shared_ptr<online::IServerAccountLinkInfo> freshLink = co_await manager.LinkAccountAsync(fresh);
            if (!BaaSSyncExamplesUIDone(freshLink)) {
                output("link inactive sign mode failed: sign info: " + BaaSSyncExamplesUIText(fresh) +
                       ", link info: " + BaaSSyncExamplesUIText(freshLink));
                co_return;
            }
        }
        std::shared_ptr<online::IServerAccountUnlinkInfo> unlink = co_await manager.UnlinkAccountAsync(device);
        if (!BaaSSyncExamplesUIDone(unlink)) {
            output("unlink from current account failed: sign info: " + BaaSSyncExamplesUIText(device) +
                   ", unlink info: " + BaaSSyncExamplesUIText(unlink));
            co_return;
        }
    }
    std::shared_ptr<online::IServerAuthInfo> other = co_await manager.AuthenticateAsync(signInfo, false);
    if (!BaaSSyncExamplesUIDone(other)) {
        output("auth other account failed: sign mode: " + mode + ", auth info: " + BaaSSyncExamplesUIText(other));
        co_return;
    }
    // The client saves the session on the device: later launches use the other account.
    manager.set_PreferredAuthInfo(other);
    std::shared_ptr<online::IServerAccountLinkInfo> link = co_await manager.LinkAccountAsync(device);
    output("link anonymous sign mode result: sign info: " + BaaSSyncExamplesUIText(device) +
           ", link info: " + BaaSSyncExamplesUIText(link));
}

} // namespace debug
