/*
 * Keeps the buttons of the account section in step with the cloud-save bridge. Start launches
 * Init, which puts the buttons in their waiting look, awaits the bridge's start-up and a refresh
 * of the link statuses, then refreshes the buttons. These passes go through ExecuteButtonActions,
 * which also works out whether the parent of the sign buttons is shown. A press on a sign button
 * runs SwitchStatus, and a known result refreshes the whole row, since the last linked mode
 * decides which sign buttons show. After an await the code checks its Ref before touching members,
 * as the popup may be gone by then.
 */
#include "online/save/game/SettingPopupOptions.h"

#include "online/client/BaaSManager.h"
#include "online/client/BaaSUtil.h"
#include "online/save/BaaSSaveBridge.h"
#include "online/save/module/BaaSSaveManager.h"
#include "platform/LMKPrivacySettings.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/app/GUIUtility.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"

HF_REGISTER_COMPONENT(online::SettingPopupButton)
HF_REGISTER_COMPONENT(online::SettingSignButton)
HF_REGISTER_COMPONENT(online::SettingIdButton)
HF_REGISTER_COMPONENT(online::SettingPopupOptions)
HF_REGISTER_COMPONENT(online::PopupChangePrivacySettingsButton)
HF_REGISTER_COMPONENT(online::PopupFacebookSettingsButton)

namespace online {

namespace {

// Without a manager the answer is None, which GetUIStatus treats as not started, so the sign
// buttons stay disabled.
StartUpStatus CurrentStartUpStatus() {
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    return manager ? manager->StartUpStatus() : StartUpStatus::None;
}

const char* LinkStatusText(LinkStatus status) {
    switch (status) {
    case LinkStatus::Unknown: return "Unknown";
    case LinkStatus::NoSigned: return "NoSigned";
    case LinkStatus::NoLinked: return "NoLinked";
    case LinkStatus::LinkSelf: return "LinkSelf";
    case LinkStatus::LinkOther: return "LinkOther";
    }
    return "Unknown";
}

} // namespace

// --- sign button

bool SettingSignButton::IsTouchEnabled() const {
    return SettingPopupButton::IsTouchEnabled() && !_isDisabled;
}

void SettingSignButton::Init(SettingPopupOptions* options) {
    _options = engine::Ref<SettingPopupOptions>(options);
    RefreshActive();
    // Starts from Unknown whatever the bridge already knows; the first Refresh brings in the real
    // status.
    UpdateStatus(LinkStatus::Unknown, StartUpStatus::None);
}

// A hidden button keeps its old caption and status; they are brought up to date by the first
// Refresh that shows it again.
void SettingSignButton::Refresh() {
    if (RefreshActive()) {
        UpdateStatus(BaaSSaveBridge::GetSignLinkStatus(signMode), CurrentStartUpStatus());
    }
}

// With no last linked mode, every linkable mode shows its button. Once Facebook is the last linked
// mode, only a Facebook button passes the test and the others hide.
bool SettingSignButton::RefreshActive() {
    SignMode last = SignMode::None;
    if (BaaSSaveManager* manager = BaaSSaveManager::Instance()) {
        last = manager->LastLinkedSignMode();
    }
    const bool shown = BaaSSaveBridge::IsSignModeLinkable(signMode) && (last == SignMode::None || last == signMode);
    gameObject()->SetActive(shown);
    return shown;
}

// The link status picks the caption and the start-up status the lock: LinkSelf with start-up None
// gives the disconnect caption but disabled, and with Completed the same caption enabled. Unknown
// is disabled even after a completed start-up.
std::pair<std::string, bool> SettingSignButton::GetUIStatus(LinkStatus linkStatus, StartUpStatus startUpStatus) {
    const bool notStarted = startUpStatus != StartUpStatus::Completed;
    switch (linkStatus) {
    case LinkStatus::NoSigned:
    case LinkStatus::NoLinked:
    case LinkStatus::LinkOther:
        return {TEXT_KEY_CONNECT, notStarted};
    case LinkStatus::LinkSelf:
        return {TEXT_KEY_DISCONNECT, notStarted};
    case LinkStatus::Unknown:
        break;
    }
    return {TEXT_KEY_CHECK, true};
}

void SettingSignButton::UpdateStatus(LinkStatus linkStatus, StartUpStatus startUpStatus) {
    BaaSManager::Instance()->Logger().LogVerbose(base::Format(
        "{0}->{1}: sign mode: {2}, link status: {3}, startup Status: {4}", "SettingSignButton", "UpdateStatus",
        static_cast<int>(signMode), LinkStatusText(linkStatus), StartUpStatusName(startUpStatus)));
    _linkStatus = linkStatus;
    auto [key, disabled] = GetUIStatus(linkStatus, startUpStatus);
    if (engine::Text* text = statusText.get()) {
        text->set_text(studio::GameLocalization::Get(key));
    }
    _isDisabled = disabled;
    if (engine::GameObject* grey = greyGo.get()) {
        grey->SetActive(disabled);
    }
}

// A disabled button answers false even when its status is LinkSelf, so a link counts here only
// after the start-up completed.
bool SettingSignButton::IsLinkedSignMode(SignMode targetSignMode) const {
    return targetSignMode == signMode && !_isDisabled && _linkStatus == LinkStatus::LinkSelf;
}

void SettingSignButton::OnClick() {
    if (!_isDisabled && !_isSwitching) {
        // Runs on by itself; the button's state tells when it ended.
        async::Task<void> switching = SwitchStatus();
        (void)switching;
    }
    // The base handles the press even when no switch was started.
    SettingPopupButton::OnClick();
}

async::Task<void> SettingSignButton::SwitchStatus() {
    if (_isSwitching) {
        co_return;
    }
    // Set before the first await, so a second press during the switch starts nothing.
    _isSwitching = true;
    // Taken while the button surely exists. After the await, members are reached through the
    // pointer it yields and not through this.
    engine::Ref<SettingSignButton> self(this);
    async::Task<LinkStatus> switched = BaaSSaveBridge::SwitchSignLinkStatusAsync(signMode, LinkFromSource::SettingPopup);
    const LinkStatus status = co_await switched;
    SettingSignButton* button = self.get();
    if (button == nullptr) {
        co_return;
    }
    // Unknown means no usable answer: caption, lock and link status stay as they were, and only
    // the switching flag is cleared.
    if (status != LinkStatus::Unknown) {
        button->UpdateStatus(status, CurrentStartUpStatus());
        if (SettingPopupOptions* options = button->_options.get()) {
            options->RefreshButtons();
        }
    }
    button->_isSwitching = false;
}

// --- id button

void SettingIdButton::Init(SettingPopupOptions*) {
    InitId();
}

void SettingIdButton::Refresh() {
    InitId();
}

// Without an account id the id object is hidden and the text keeps its last value.
void SettingIdButton::InitId() {
    const std::string id = BaaSSaveBridge::AccountUserId().value_or("");
    if (engine::GameObject* go = idGo.get()) {
        go->SetActive(!id.empty());
    }
    if (!id.empty()) {
        if (engine::Text* text = idText.get()) {
            text->set_text(id);
        }
    }
}

// Copies the text as shown and does not ask the bridge again, so the clipboard matches what the
// player sees.
void SettingIdButton::CopyId() {
    if (engine::Text* text = idText.get()) {
        engine::GUIUtility::set_systemCopyBuffer(text->text());
    }
}

void SettingIdButton::OnClick() {
    CopyId();
    SettingPopupButton::OnClick();
}

// --- options

void SettingPopupOptions::Start() {
    async::Task<void> init = Init();
    (void)init;
}

async::Task<void> SettingPopupOptions::Init() {
    engine::Ref<SettingPopupOptions> self(this);
    ExecuteButtonActions([this](SettingPopupButton& button) { button.Init(this); });
    // Offline, the statuses the bridge already holds are shown at once, without waiting for the
    // start-up below to end.
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        RefreshButtons();
    }
    async::Task<std::shared_ptr<IServerAuthInfo>> started = BaaSSaveBridge::StartUpAsync(false, true);
    co_await started;
    if (!self) {
        co_return;
    }
    // Link statuses are asked for only after a completed start-up. Otherwise the refresh below
    // still runs and leaves the sign buttons disabled.
    if (CurrentStartUpStatus() == StartUpStatus::Completed) {
        async::Task<void> refreshed = BaaSSaveBridge::RefreshAllSignLinkStatusesAsync(false, LinkFromSource::SettingPopup);
        co_await refreshed;
    }
    // The second await can outlast the popup too, so the Ref is checked again.
    if (SettingPopupOptions* options = self.get()) {
        options->RefreshButtons();
        options->_initDone = true;
    }
}

void SettingPopupOptions::RefreshButtons() {
    if (_isDestroyed) {
        return;
    }
    ExecuteButtonActions([](SettingPopupButton& button) { button.Refresh(); });
}

void SettingPopupOptions::ExecuteButtonActions(const std::function<void(SettingPopupButton&)>& action) {
    bool anySign = false;
    for (const auto& ref : buttons) {
        SettingPopupButton* button = ref.get();
        if (button == nullptr) {
            continue;
        }
        // Runs before the active state is read, because Init and Refresh of a sign button may
        // switch its object on or off.
        action(*button);
        // activeSelf ignores the parent. A test that included the parent would stay false once
        // signParent was switched off, and the row could never come back.
        if (dynamic_cast<SettingSignButton*>(button) != nullptr && button->gameObject()->activeSelf()) {
            anySign = true;
        }
    }
    if (engine::GameObject* parent = signParent.get()) {
        parent->SetActive(anySign);
    }
    if (!anySign) {
        if (engine::Transform* left = m_LeftParent.get()) {
            engine::Vector3 p = left->localPosition();
            p.x = 0.0f;
            left->set_localPosition(p);
        }
    }
}

// --- privacy popup buttons

void PopupChangePrivacySettingsButton::Awake() {
    if (platform::LMKPrivacySettings::IsCcpaJurisdiction()) {
        gameObject()->SetActive(false);
    }
}

void PopupFacebookSettingsButton::OnClick() {
    engine::Application::OpenURL(FACEBOOK_APPS_SETTINGS_URL);
    game::GameUINormalButton::OnClick();
}

} // namespace online
