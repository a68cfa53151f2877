#pragma once
// LMKPrivacySettings: the privacy-settings facade of the publisher SDK bridge: the player's age,
// the consent the SDK holds, the age gate and jurisdiction questions, the SDK's privacy screen and
// the events PrivacySettingsDelegate raises (consent mode ready, consent updated, consent process
// done, forget me). Static; state per engine world. Without an implementation the consent is
// UNKNOWN, the questions answer false and the privacy screen does not open (its callback is kept).
// Off the phone the privacy stand-in (runtime/sdk/PrivacyConsentSdk.h) plays the SDK's answers.

#include "runtime/base/Event.h"

#include <cstdint>
#include <functional>

namespace platform {

enum class ConsentType : std::int32_t { UA = 0, NPA = 1, PA = 2, NE = 3, UNKNOWN = 4 };
enum class ConsentFormType : std::int32_t { NONE = 0, ANY = 1, NO_PURCHASE = 2 };
enum class AudienceMode : std::int32_t {
    NON_CHILDREN = 0,
    CHILDREN = 1,
    MIXED_NON_CHILDREN = 2,
    MIXED_CHILDREN = 3,
    MIXED_UNKNOWN = 4
};

class LMKPrivacySettings {
public:
    // Gives the age in years to the SDK's privacy settings.
    static void SetAge(int age);
    static ConsentType CustomConsentGetConsent();
    static bool ShouldShowAgeGate();
    static bool IsCcpaJurisdiction();
    // Keeps the callback (the latest one) and opens the SDK's privacy screen.
    static void ShowPrivacySettings(std::function<void()> onClosed);

    // Whether the consent mode settled before anyone listened (known off the phone only; on the
    // phone the SDK's message tells).
    static bool IsRemoteConsentModeReady();

    static base::Event<ConsentFormType>& OnRemoteConsentModeReadyEvent();
    static base::Event<>& OnForgetMeEvent();
    static base::Event<>& onConsentUpdateEvent();
    static base::Event<>& OnConsentProcessDoneEvent();

    // The receiver's side: the privacy screen closed.
    static void NotifyPrivacySettingsClosed();
};

} // namespace platform
