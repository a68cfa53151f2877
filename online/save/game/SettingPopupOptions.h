/*
 * Declares the popup component, its buttons and the two privacy popup buttons. SettingPopupOptions
 * holds the account buttons and drives them through the virtual Init and Refresh of
 * SettingPopupButton, so a new kind of button needs only these overrides and a place in the list.
 * A sign button keeps a Ref back to the options and asks for a refresh of all buttons after a
 * switch. The hand-written copy constructors take over the references set up with the popup and
 * leave the running state at its defaults.
 */
#pragma once
// The account section of the settings popup: one button per social sign mode with its connect
// state, the game-server account id with a copy button, and two small buttons of the privacy
// popups (privacy settings, hidden under the California jurisdiction; the social network's app
// settings). Sign buttons start as "check" and disabled and become pressable once a start-up
// completed. Owned by the engine with the popup.

#include "game/ui/GameUINormalButton.h"
#include "online/client/SignMode.h"
#include "online/save/module/BaaSSaveEnums.h"
#include "online/save/module/LinkInfo.h"
#include "runtime/async/Task.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace online {

class SettingPopupOptions;

class SettingPopupButton : public game::GameUINormalButton {
    HF_COMPONENT(SettingPopupButton, "online::SettingPopupButton")
    HF_INJECTABLE(SettingPopupButton, game::GameUINormalButton);

public:
    SettingPopupButton() = default;
    SettingPopupButton(const SettingPopupButton&) = default;
    // Called once per Init pass of the options, before any Refresh from that pass. The base
    // ignores it, so a button without account state needs no override.
    virtual void Init(SettingPopupOptions* options) { (void)options; }
    virtual void Refresh() {}
};

class SettingSignButton : public SettingPopupButton {
    HF_COMPONENT(SettingSignButton, "online::SettingSignButton")
    HF_INJECTABLE(SettingSignButton, SettingPopupButton);

public:
    static constexpr const char* TEXT_KEY_CONNECT = "txt_baas_connect_button";
    static constexpr const char* TEXT_KEY_DISCONNECT = "txt_baas_connect_button_disconnect";
    static constexpr const char* TEXT_KEY_CHECK = "txt_baas_connect_button_check";

    SettingSignButton() = default;
    // Leaves out _options, the link status and both flags: a copy made during a switch would
    // otherwise stay marked as switching, with no task of its own to clear it.
    SettingSignButton(const SettingSignButton& other)
        : SettingPopupButton(other), signMode(other.signMode), statusText(other.statusText), greyGo(other.greyGo) {}

    SignMode signMode = SignMode::Facebook;
    engine::Ref<engine::Text> statusText;
    // Shown exactly while the button is disabled, as UpdateStatus sets both together.
    engine::Ref<engine::GameObject> greyGo;

    bool IsTouchEnabled() const override;
    void OnClick() override;
    void Init(SettingPopupOptions* options) override;
    void Refresh() override;
    // Shows or hides the button's object and returns whether it is shown; Refresh skips the status
    // update on false.
    bool RefreshActive();
    // Stores the status and applies caption, lock and grey object in one go. The texts and objects
    // may be unset; the state is kept all the same.
    void UpdateStatus(LinkStatus linkStatus, StartUpStatus startUpStatus);
    // The caption key and whether the button is disabled.
    static std::pair<std::string, bool> GetUIStatus(LinkStatus linkStatus, StartUpStatus startUpStatus);
    bool IsLinkedSignMode(SignMode targetSignMode) const;
    bool IsDisabled() const { return _isDisabled; }
    // True from the press until the bridge has answered and the buttons were refreshed.
    bool IsSwitching() const { return _isSwitching; }
    LinkStatus ShownStatus() const { return _linkStatus; }

private:
    async::Task<void> SwitchStatus();

    // A Ref, since the options may be destroyed while a switch is still awaited.
    engine::Ref<SettingPopupOptions> _options;
    // The last status applied, which can lag behind the bridge until the next Refresh.
    LinkStatus _linkStatus = LinkStatus::Unknown;
    bool _isSwitching = false;
    // False only until Init, which applies Unknown and so disables the button.
    bool _isDisabled = false;
};

class SettingIdButton : public SettingPopupButton {
    HF_COMPONENT(SettingIdButton, "online::SettingIdButton")
    HF_INJECTABLE(SettingIdButton, SettingPopupButton);

public:
    SettingIdButton() = default;
    SettingIdButton(const SettingIdButton&) = default;
    // Hidden while there is no account id.
    engine::Ref<engine::GameObject> idGo;
    engine::Ref<engine::Text> idText;

    void OnClick() override;
    void Init(SettingPopupOptions* options) override;
    void Refresh() override;

private:
    void InitId();
    void CopyId();
};

class SettingPopupOptions : public engine::MonoBehaviour {
    HF_COMPONENT(SettingPopupOptions, "online::SettingPopupOptions")
public:
    SettingPopupOptions() = default;
    // Leaves out _isDestroyed and _initDone, so a copy runs its own Init and can refresh even if
    // its source was already destroyed.
    SettingPopupOptions(const SettingPopupOptions& other)
        : engine::MonoBehaviour(other), buttons(other.buttons), signParent(other.signParent),
          m_LeftParent(other.m_LeftParent) {}

    // Empty or destroyed entries are skipped on every pass.
    std::vector<engine::Ref<SettingPopupButton>> buttons;
    // Active only while at least one sign button is.
    engine::Ref<engine::GameObject> signParent;
    // Moved to x = 0 when no sign button shows; y and z keep their values.
    engine::Ref<engine::Transform> m_LeftParent;

    async::Task<void> Init();
    void RefreshButtons();
    void ExecuteButtonActions(const std::function<void(SettingPopupButton&)>& action);
    // The start-up and refresh of Init have ended.
    bool IsInitDone() const { return _initDone; }

protected:
    void Start() override;
    void OnDestroy() override { _isDestroyed = true; }

private:
    // Makes a late RefreshButtons call do nothing once the engine has destroyed the component.
    bool _isDestroyed = false;
    bool _initDone = false;
};

class PopupChangePrivacySettingsButton : public engine::MonoBehaviour {
    HF_COMPONENT(PopupChangePrivacySettingsButton, "online::PopupChangePrivacySettingsButton")
public:
    PopupChangePrivacySettingsButton() = default;
    PopupChangePrivacySettingsButton(const PopupChangePrivacySettingsButton& other) = default;

protected:
    void Awake() override;
};

class PopupFacebookSettingsButton : public game::GameUINormalButton {
    HF_COMPONENT(PopupFacebookSettingsButton, "online::PopupFacebookSettingsButton")
    HF_INJECTABLE(PopupFacebookSettingsButton, game::GameUINormalButton);

public:
    static constexpr const char* FACEBOOK_APPS_SETTINGS_URL = "https://m.facebook.com/settings/apps_and_websites";
    PopupFacebookSettingsButton() = default;
    PopupFacebookSettingsButton(const PopupFacebookSettingsButton&) = default;
    void OnClick() override;
};

} // namespace online
