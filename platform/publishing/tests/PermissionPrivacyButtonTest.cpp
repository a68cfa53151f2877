// The publishing buttons and notice that stand between the player and the SDK's own screens: the
// privacy button shown only under a consent the SDK can change, deciding again once per new SDK
// session; the not-connected notice laid out by the orientation and closed by its button.
#include "platform/LMKCore.h"
#include "platform/publishing/PrivacySettingsButton.h"
#include "platform/publishing/SocialNotConnectedCanvas.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/sdk/PublisherSdk.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace adspubtest {
namespace {

class PermissionPrivacyButtonTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Application::set_platform(engine::RuntimePlatform::Android);
        platform::LMKCore::Setup();
    }
    // A button with the game's own privacy-policy and terms objects, started.
    platform::PrivacySettingsButton* MakeButton() {
        policy_ = engine::GameObject::Create("PrivacyPolicy");
        terms_ = engine::GameObject::Create("TermsOfUse");
        auto* go = engine::GameObject::Create("PrivacySettingsButton");
        auto* button = go->AddComponent<platform::PrivacySettingsButton>();
        // Both references are filled in before the frame step below, in which the button starts
        // and switches these objects on or off.
        button->m_OriginPrivacyPolicy = engine::Ref<engine::GameObject>(policy_);
        button->m_OriginTermsofUes = engine::Ref<engine::GameObject>(terms_);
        StepFrames(1);
        return button;
    }
    // "button" or "game's own": what the player sees.
    std::string Shown(platform::PrivacySettingsButton* button) {
        // The game's own side counts as shown only with both of its objects active. Every mixed
        // state, such as the button beside an active policy object, comes out as "both" and fails
        // the comparisons.
        const bool own = policy_->activeSelf() && terms_->activeSelf();
        const bool sdk = button->gameObject()->activeSelf();
        return sdk && !policy_->activeSelf() && !terms_->activeSelf() ? "button"
                                                                      : (own && !sdk ? "game's own" : "both");
    }

    engine::GameObject* policy_ = nullptr;
    engine::GameObject* terms_ = nullptr;
};

TEST_F(PermissionPrivacyButtonTest, ShownOnlyUnderAConsentTheSdkScreenChanges) {
    // Values 1 and 2 bring the button. The others, including 9 beyond the run from 0 to 4, leave
    // the game's own objects in place.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "game's own"}, {1, "button"},     {2, "button"},
        {3, "game's own"}, {4, "game's own"}, {9, "game's own"},
    };
    for (const auto& [consent, shown] : cases) {
        SCOPED_TRACE(consent);
        // Set before the button is made, because the button reads the consent when it starts.
        sdk::PublisherSdk::Current().set_Consent(consent);
        platform::PrivacySettingsButton* button = MakeButton();
        EXPECT_EQ(Shown(button), shown);
        // MakeButton creates three new objects each time, so all three are removed before the next
        // case.
        engine::Object::DestroyImmediate(button->gameObject());
        engine::Object::DestroyImmediate(policy_);
        engine::Object::DestroyImmediate(terms_);
    }
}

TEST_F(PermissionPrivacyButtonTest, DecidesAgainOnceWhenTheSdkStartsASession) {
    auto& native = sdk::PublisherSdk::Current();
    // Starts from a consent that hides the button, so the change after the session is visible.
    native.set_Consent(4);
    platform::PrivacySettingsButton* button = MakeButton();
    EXPECT_EQ(Shown(button), "game's own");
    native.set_Consent(2);
    native.AnnounceSession();
    StepFrames(2);
    EXPECT_EQ(Shown(button), "button");
    ExpectLogContains("PrivacySettingsButton:: OnLpxReady: Adding button");
    // A consent of 0 would bring back the game's own objects if the button still listened, as the
    // table in the test above shows.
    native.set_Consent(0);
    native.AnnounceSession();
    StepFrames(2);
    EXPECT_EQ(Shown(button), "button"); // it left the event after the first session
    button->OnClick();
    // The click is proved by the journal: at least one call must go to the SDK's privacy settings.
    bool asked = false;
    for (const std::string& call : native.Calls()) {
        asked = asked || call.rfind("getPrivacySettings.", 0) == 0;
    }
    EXPECT_TRUE(asked);
}

TEST_F(PermissionPrivacyButtonTest, NoticeTakesTheMiddleByOrientationAndClosesItself) {
    struct Case {
        engine::ScreenOrientation orientation;
        engine::Vector2 min;
        engine::Vector2 max;
    };
    // Anchors are fractions of the parent's size. Upright, the panel spans 0.1 to 0.9 across and
    // 0.3 to 0.7 up, so 80% by 40%; in landscape 0.2 to 0.8 both ways, so 60% by 60%. Both are
    // centred on 0.5.
    for (const Case& c : {Case{engine::ScreenOrientation::Portrait, {0.1f, 0.3f}, {0.9f, 0.7f}},
                          Case{engine::ScreenOrientation::PortraitUpsideDown, {0.1f, 0.3f}, {0.9f, 0.7f}},
                          Case{engine::ScreenOrientation::LandscapeLeft, {0.2f, 0.2f}, {0.8f, 0.8f}}}) {
        SCOPED_TRACE(static_cast<int>(c.orientation));
        // The orientation and the panel reference must be in place before the first frame, when
        // the notice lays out its panel.
        engine::Screen::set_orientation(c.orientation);
        auto* go = engine::GameObject::Create("SocialNotConnectedCanvas");
        auto* panelObject = engine::GameObject::Create("Panel");
        auto* panel = panelObject->AddComponent<engine::RectTransform>();
        auto* notice = go->AddComponent<platform::SocialNotConnectedCanvas>();
        notice->mainPanelRectTransform = engine::Ref<engine::RectTransform>(panel);
        StepFrames(1);
        EXPECT_FLOAT_EQ(panel->anchorMin().x, c.min.x);
        EXPECT_FLOAT_EQ(panel->anchorMin().y, c.min.y);
        EXPECT_FLOAT_EQ(panel->anchorMax().x, c.max.x);
        EXPECT_FLOAT_EQ(panel->anchorMax().y, c.max.y);
        // Taken before the close, because the raw pointer cannot tell that its object is gone,
        // while the reference then reads as null.
        engine::Ref<engine::GameObject> noticeObject(go);
        notice->OnClickClose();
        StepFrames(1);
        EXPECT_EQ(noticeObject.get(), nullptr);
        // The panel was never made a child of the notice, so it outlives it and has to be
        // destroyed separately.
        engine::Object::DestroyImmediate(panelObject);
    }
}

} // namespace
} // namespace adspubtest
