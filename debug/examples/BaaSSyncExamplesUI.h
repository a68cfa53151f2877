#pragma once
// BaaSSyncExamplesUI: the example screen for moving identities between game-server accounts, for an
// identity chosen on this device that already belongs to another account. Besides set-up, sign-in
// with authentication, linking and unlinking through BaaSExamples it offers two switches that talk
// to the client facade directly:
//   - switch link: take the chosen identity from the account that owns it and link it here;
//   - switch auth: take this device's anonymous identity from the current account, make the account
//     that owns the chosen identity the current one and link the device identity to it.
// An account never loses its last identity: a fresh DynamicAnonymous one is linked to it first.
// Developer screen; nothing in the game opens it.

#include "debug/examples/BaaSExamplesUIBase.h"
#include "runtime/async/Task.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/engine/ui/Toggle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace online {
class ISignAuthInfo;
class IServerAccountInfo;
} // namespace online

namespace debug {

class BaaSSyncExamplesUI : public BaaSExamplesUIBase {
    HF_COMPONENT(BaaSSyncExamplesUI, "debug::BaaSSyncExamplesUI")
public:
    BaaSSyncExamplesUI() = default;
    BaaSSyncExamplesUI(const BaaSSyncExamplesUI& other) = default;

    engine::Ref<engine::InputField> serverNameInputField;
    engine::Ref<engine::Button> setupAsyncButton;
    std::string defaultServerName = "test";
    std::vector<online::SignMode> supportedSignModes = {online::SignMode::PersistentAnonymous,
                                                        online::SignMode::Facebook, online::SignMode::Apple,
                                                        online::SignMode::DynamicAnonymous};

    engine::Ref<engine::Dropdown> authModeDropdown;
    engine::Ref<engine::Toggle> authExplicitlyToggle;
    engine::Ref<engine::Button> authSignAsyncButton;
    engine::Ref<engine::Button> unAuthSignOutButton;
    online::SignMode defaultAuthMode = online::SignMode::PersistentAnonymous;
    bool defaultAuthExplicitly = true;

    engine::Ref<engine::Dropdown> linkSignModeDropdown;
    engine::Ref<engine::Toggle> linkSignExplicitlyToggle;
    engine::Ref<engine::Button> linkSignAsyncButton;
    engine::Ref<engine::Button> unlinkSignOutAsyncButton;
    online::SignMode defaultLinkMode = online::SignMode::Facebook;
    bool defaultLinkExplicitly = true;

    engine::Ref<engine::Button> switchLinkButton;
    engine::Ref<engine::Button> switchAuthButton;

    void InitUI() override;

    void SetupByUIAsync();
    void SignInAndAuthByUIAsync();
    void UnAuthAndSignOutByUI();
    void SignInAndLinkByUIAsync();
    void UnlinkAndSignOutByUIAsync();
    void SwitchLinkByUIAsync();
    void SwitchAuthByUIAsync();

private:
    struct SignParameters {
        online::SignMode mode = online::SignMode::None;
        bool explicitly = false;
    };
    bool TryGetAuthSignParametersByUI(SignParameters& parameters);
    bool TryGetLinkSignParametersByUI(SignParameters& parameters);
    void OutputHandlerResult(const std::string& handler, const std::string& text);

    // The chosen identity, signed in, and the current account, which does not hold it yet.
    struct SwitchSource {
        std::shared_ptr<online::ISignAuthInfo> signInfo;
        std::shared_ptr<online::IServerAccountInfo> current;
    };
    // The first steps of both switches. Empty (and said through `output`) when the sign-in or the
    // account read failed or the current account already holds the identity.
    static async::Task<SwitchSource> SignInForSwitch(SignParameters parameters,
                                                     std::function<void(const std::string&)> output);

    static async::Task<void> SwitchLink(engine::Ref<BaaSSyncExamplesUI> self, SignParameters parameters);
    static async::Task<void> SwitchAuth(engine::Ref<BaaSSyncExamplesUI> self, SignParameters parameters);
};

} // namespace debug
