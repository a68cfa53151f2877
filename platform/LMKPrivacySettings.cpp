#include "platform/LMKPrivacySettings.h"

#include "platform/LMKCore.h"
#include "platform/publishing/LMKImpl.h"
#include "runtime/sdk/PrivacyConsentSdk.h"
#include "runtime/sdk/PublisherSdk.h"

#include <optional>
#include <utility>

namespace platform {

namespace {

struct PrivacyState {
    std::optional<lmk::ImplKind> impl;
    std::function<void()> onClosed;
    base::Event<ConsentFormType> consentModeReady;
    base::Event<> forgetMe;
    base::Event<> consentUpdate;
    base::Event<> consentProcessDone;
};

PrivacyState& Privacy() {
    return lmk::State<PrivacyState>();
}

// Off the phone the privacy settings take the empty implementation; the age still reaches the
// privacy stand-in, which plays the stored answers of the editor.
lmk::ImplKind Impl() {
    auto& impl = Privacy().impl;
    if (!impl) {
        impl = lmk::Choose("LMKPrivacySettings", sdk::PublisherSdk::kPrivacySettings, lmk::ImplKind::None);
    }
    return *impl;
}

bool NativeBool(const char* method) {
    return Impl() == lmk::ImplKind::Native &&
           sdk::PublisherSdk::Current().CallBool(sdk::PublisherSdk::kPrivacySettings, method);
}

} // namespace

void LMKPrivacySettings::SetAge(int age) {
    if (Impl() == lmk::ImplKind::Native) {
        sdk::PublisherSdk::Current().Call(sdk::PublisherSdk::kPrivacySettings, "setAge",
                                          {static_cast<long long>(age)});
        return;
    }
    sdk::PrivacyConsentSdk::Current().SetAge(age);
}

ConsentType LMKPrivacySettings::CustomConsentGetConsent() {
    if (Impl() != lmk::ImplKind::Native) {
        return ConsentType::UNKNOWN;
    }
    const long long type = sdk::PublisherSdk::Current().CallInt(sdk::PublisherSdk::kPrivacySettings, "getConsent",
                                                                {}, static_cast<long long>(ConsentType::UNKNOWN));
    if (type < 0 || type > static_cast<long long>(ConsentType::UNKNOWN)) {
        return ConsentType::UNKNOWN;
    }
    return static_cast<ConsentType>(type);
}

bool LMKPrivacySettings::ShouldShowAgeGate() {
    return NativeBool("shouldShowAgeGate");
}

bool LMKPrivacySettings::IsCcpaJurisdiction() {
    return NativeBool("isCcpaJurisdiction");
}

void LMKPrivacySettings::ShowPrivacySettings(std::function<void()> onClosed) {
    Privacy().onClosed = std::move(onClosed);
    if (Impl() == lmk::ImplKind::Native) {
        sdk::PublisherSdk::Current().Call(sdk::PublisherSdk::kPrivacySettings, "showPrivacySettings");
    }
}

base::Event<ConsentFormType>& LMKPrivacySettings::OnRemoteConsentModeReadyEvent() {
    return Privacy().consentModeReady;
}
base::Event<>& LMKPrivacySettings::OnForgetMeEvent() {
    return Privacy().forgetMe;
}
base::Event<>& LMKPrivacySettings::onConsentUpdateEvent() {
    return Privacy().consentUpdate;
}
base::Event<>& LMKPrivacySettings::OnConsentProcessDoneEvent() {
    return Privacy().consentProcessDone;
}

void LMKPrivacySettings::NotifyPrivacySettingsClosed() {
    if (auto closed = std::exchange(Privacy().onClosed, nullptr)) {
        closed();
    }
}

} // namespace platform
