#pragma once
// PrivacyConsentSdk: the stand-in of the publisher SDK's privacy settings. The SDK settles the
// remote consent mode once (it is then ready), reports the user's consent type whenever it is
// known or changes, and passes on the user's forget-me request. Consent types are the SDK's small
// integers; their meaning belongs to the caller. Tests and the program script every answer. One
// instance per engine world; main thread only.
//
//     auto& consent = sdk::PrivacyConsentSdk::Current();
//     consent.ReportReady(2);      // remote consent mode settled with type 2
//     consent.ReportConsent(1);    // the user changed the consent
//     consent.ReportForgetMe();

#include "runtime/base/Event.h"

namespace sdk {

class PrivacyConsentSdk {
public:
    static PrivacyConsentSdk& Current();

    bool IsRemoteConsentModeReady() const { return ready_; }
    // The last reported consent type; -1 while none was reported.
    int ConsentType() const { return type_; }

    base::Event<>& RemoteConsentModeReady() { return readyEvent_; }
    base::Event<int>& ConsentUpdated() { return consentUpdated_; }
    base::Event<>& ForgetMe() { return forgetMe_; }

    // The player's age in years as the game last gave it; -1 while none was given.
    void SetAge(int age) { age_ = age; }
    int Age() const { return age_; }

    // --- Script ---
    // The remote consent mode settles with the type: ready, then the consent is reported.
    void ReportReady(int type);
    void ReportConsent(int type);
    void ReportForgetMe() { forgetMe_.Invoke(); }

private:
    bool ready_ = false;
    int type_ = -1;
    int age_ = -1;
    base::Event<> readyEvent_;
    base::Event<int> consentUpdated_;
    base::Event<> forgetMe_;
};

} // namespace sdk
