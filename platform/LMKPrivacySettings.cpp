#include "platform/LMKPrivacySettings.h"

#include "platform/LMKCore.h"
#include "platform/publishing/LMKImpl.h"
#include "runtime/sdk/PrivacyConsentSdk.h"
#include "runtime/sdk/PublisherSdk.h"

#include <optional>
#include <utility>
#include <vector>

namespace platform {

namespace {

// impl stays empty until the first use. The relays are declared last and so are destroyed first,
// before the events they invoke.
struct PrivacyState {
    std::optional<lmk::ImplKind> impl;
    std::function<void()> onClosed;
    base::Event<ConsentFormType> consentModeReady;
    base::Event<> forgetMe;
    base::Event<> consentUpdate;
    base::Event<> consentProcessDone;
    std::vector<base::Subscription> relays;
};

PrivacyState& Privacy() {
    return lmk::State<PrivacyState>();
}

// Off the phone the privacy settings are simulated by the privacy stand-in (the editor's stored
// answers): its reports are relayed to the facade's events, as the receiver relays the SDK's.
lmk::ImplKind LMKPrivacySettingsImpl() {
    PrivacyState& state = Privacy();
    // Runs once per state; later calls find impl set, so the relays are never subscribed twice.
    if (!state.impl) {
        state.impl =
            lmk::Choose("LMKPrivacySettings", sdk::PublisherSdk::kPrivacySettings, lmk::ImplKind::Simulated);
        if (*state.impl == lmk::ImplKind::Simulated) {
            auto& simulated = sdk::PrivacyConsentSdk::Current();
            PrivacyState* target = &state;
            state.relays.push_back(simulated.RemoteConsentModeReady().SubscribeScoped(
                [target] { target->consentModeReady.Invoke(ConsentFormType::ANY); }));
            // The number sent with the report is dropped; listeners read the consent through
            // CustomConsentGetConsent.
            state.relays.push_back(simulated.ConsentUpdated().SubscribeScoped(
                [target](int) { target->consentUpdate.Invoke(); }));
            state.relays.push_back(
                simulated.ForgetMe().SubscribeScoped([target] { target->forgetMe.Invoke(); }));
        }
    }
    return *state.impl;
}

bool LMKPrivacySettingsNativeBool(const char* method) {
    // Any kind but Native answers false without reaching the SDK.
    return LMKPrivacySettingsImpl() == lmk::ImplKind::Native &&
           sdk::PublisherSdk::Current().CallBool(sdk::PublisherSdk::kPrivacySettings, method);
}

} // namespace

void LMKPrivacySettings::SetAge(int age) {
    if (LMKPrivacySettingsImpl() == lmk::ImplKind::Native) {
        sdk::PublisherSdk::Current().Call(sdk::PublisherSdk::kPrivacySettings, "setAge",
                                          {static_cast<long long>(age)});
        return;
    }
    sdk::PrivacyConsentSdk::Current().SetAge(age);
}

ConsentType LMKPrivacySettings::CustomConsentGetConsent() {
    // UNKNOWN is the answer for None and also the fallback handed to the native call.
    long long type = static_cast<long long>(ConsentType::UNKNOWN);
    switch (LMKPrivacySettingsImpl()) {
    case lmk::ImplKind::Native:
        type =
            sdk::PublisherSdk::Current().CallInt(sdk::PublisherSdk::kPrivacySettings, "getConsent", {}, type);
        break;
    case lmk::ImplKind::Simulated:
        type = sdk::PrivacyConsentSdk::Current().ConsentType();
        break;
    case lmk::ImplKind::None:
        break;
    }
    // Checked before the cast, so a number outside the enum never gets out: 2 becomes PA, while 7
    // or -1 becomes UNKNOWN.
    if (type < 0 || type > static_cast<long long>(ConsentType::UNKNOWN)) {
        return ConsentType::UNKNOWN;
    }
    return static_cast<ConsentType>(type);
}

bool LMKPrivacySettings::ShouldShowAgeGate() {
    return LMKPrivacySettingsNativeBool("shouldShowAgeGate");
}

bool LMKPrivacySettings::IsCcpaJurisdiction() {
    return LMKPrivacySettingsNativeBool("isCcpaJurisdiction");
}

void LMKPrivacySettings::ShowPrivacySettings(std::function<void()> onClosed) {
    // Stored before the screen opens, so the close notice finds it. A callback still waiting from
    // an earlier call is replaced without being run.
    Privacy().onClosed = std::move(onClosed);
    if (LMKPrivacySettingsImpl() == lmk::ImplKind::Native) {
        sdk::PublisherSdk::Current().Call(sdk::PublisherSdk::kPrivacySettings, "showPrivacySettings");
    }
}

base::Event<ConsentFormType>& LMKPrivacySettings::OnRemoteConsentModeReadyEvent() {
    LMKPrivacySettingsImpl();
    return Privacy().consentModeReady;
}
base::Event<>& LMKPrivacySettings::OnForgetMeEvent() {
    LMKPrivacySettingsImpl();
    return Privacy().forgetMe;
}
base::Event<>& LMKPrivacySettings::onConsentUpdateEvent() {
    LMKPrivacySettingsImpl();
    return Privacy().consentUpdate;
}
base::Event<>& LMKPrivacySettings::OnConsentProcessDoneEvent() {
    LMKPrivacySettingsImpl();
    return Privacy().consentProcessDone;
}

bool LMKPrivacySettings::IsRemoteConsentModeReady() {
    return LMKPrivacySettingsImpl() == lmk::ImplKind::Simulated && sdk::PrivacyConsentSdk::Current().IsRemoteConsentModeReady();
}

void LMKPrivacySettings::NotifyPrivacySettingsClosed() {
    // The slot is emptied before the callback runs, so a second notice does nothing, and a
    // callback that opens the screen again keeps its new callback.
    if (auto closed = std::exchange(Privacy().onClosed, nullptr)) {
        closed();
    }
}

} // namespace platform
