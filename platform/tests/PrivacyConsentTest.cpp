// The game's privacy state follows the consent the publisher SDK reports: unknown until a known
// type arrives, an event only when the type changes, never back to unknown; non-personalised ads
// is no consent, NE is consent; a forget-me request reaches the listeners.
#include "platform/GameUserPrivacy.h"
#include "platform/tests/BridgeTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace platformtest {

using platform::ConsentType;

class PrivacyConsentTest : public BridgeTest {};

TEST_F(PrivacyConsentTest, ConsentFollowsTheSdkAndRaisesOnlyOnChange) {
    SetupBridge();
    platform::GameUserPrivacy privacy;
    privacy.Initialize();
    privacy.Initialize(); // a second call subscribes nothing more
    std::vector<bool> updates;
    int forgotten = 0;
    auto updateHook =
        privacy.OnConsentUpdated.SubscribeScoped([&](bool consent) { updates.push_back(consent); });
    auto forgetHook = privacy.OnForgetMe.SubscribeScoped([&] { ++forgotten; });

    struct Step {
        const char* name;
        int sdkConsent;
        const char* method;
        std::vector<bool> updates;
        bool ready;
        bool consent;
    };
    const Step steps[] = {
        {"unknown at mode ready", 4, "OnRemoteConsentModeReady", {}, false, false},
        {"personalised", 2, "OnRemoteConsentModeReady", {true}, true, true},
        {"non-personalised", 1, "OnConsentUpdate", {true, false}, true, false},
        {"non-personalised again", 1, "OnConsentUpdate", {true, false}, true, false},
        {"unknown never replaces a known type", 4, "OnConsentUpdate", {true, false}, true, false},
        {"out of range", 17, "OnConsentUpdate", {true, false}, true, false},
        {"NE is consent", 3, "OnConsentUpdate", {true, false, true}, true, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        native().set_Consent(s.sdkConsent);
        Deliver("PrivacySettingsDelegate", s.method, R"({"consentFormType":1})");
        EXPECT_EQ(updates, s.updates);
        EXPECT_EQ(privacy.IsReady(), s.ready);
        EXPECT_EQ(privacy.IsConsent(), s.consent);
    }
    EXPECT_EQ(privacy.Type(), ConsentType::NE);
    ExpectLogContains("consent type: 1 -> 4, ccpa: False");

    Deliver("PrivacySettingsDelegate", "OnForgetMe", "{}");
    EXPECT_EQ(forgotten, 1);
    ExpectLogContains("forget me");
}

} // namespace platformtest
