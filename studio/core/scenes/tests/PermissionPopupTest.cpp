// The permission popup: its alert buttons close it; the back key stands for its default button
// while touch is on and is taken, without closing anything, while touch is off.
#include "framework/services/modality/AppModalView.h"
#include "studio/core/scenes/PermissionPopupControl.h"
#include "studio/core/scenes/tests/SceneFixture.h"
#include "studio/ui/MirraUINormalButton.h"

namespace scenetest {

class PermissionPopupTest : public StudioSceneSwitchTest {
protected:
    void SetUp() override {
        StudioSceneSwitchTest::SetUp();
        // Both listeners sit on signals of the fixture's context and write into members of this
        // fixture; a null button is recorded as "none", so a click without a button still counts.
        Signal<studio::MirraUIButtonClickSignal>()->AddListener(
            [this](studio::MirraUINormalButton* const& b) { clicked_.push_back(b ? b->name() : "none"); });
        Signal<studio::MirraPopupClosedSignal>()->AddListener(
            [this](const std::string& key) { closed_.push_back(key); });
    }
    // The key, scale parent and default button are set after AddComponent but before a frame is
    // stepped, so the popup has them from its first frame on.
    studio::PermissionPopupControl* Open() {
        auto* go = engine::GameObject::Create("Permission");
        go->AddComponent<fw::AppModalView>()->Open();
        auto* panel = engine::GameObject::Create("Panel", go->transform());
        auto* allow = engine::GameObject::Create("Allow", go->transform());
        auto* button = allow->AddComponent<studio::MirraUINormalButton>();
        button->set_ButtonKey("Allow");
        auto* popup = go->AddComponent<studio::PermissionPopupControl>();
        popup->m_PopupKey = "Permission";
        popup->m_ScaleParent = engine::Ref<engine::GameObject>(panel);
        popup->defaultButton = engine::Ref<studio::MirraUINormalButton>(button);
        StepSeconds(0.6f);
        return popup;
    }
    // Sends the click signal straight from a new button that is not a child of the popup, so the
    // key alone can link the click to it.
    void ClickKey(const std::string& key) {
        auto* button = engine::GameObject::Create(key)->AddComponent<studio::MirraUINormalButton>();
        button->set_ButtonKey(key);
        Signal<studio::MirraUIButtonClickSignal>()->Dispatch(button);
    }
    std::vector<std::string> clicked_;
    std::vector<std::string> closed_;
};

TEST_F(PermissionPopupTest, TheBackKeyClicksTheDefaultButtonAndClosesOnlyWhileTouchIsOn) {
    studio::PermissionPopupControl* popup = Open();
    controller_->set_TouchEnable(false);
    EXPECT_TRUE(popup->HandleBackButtonPress()) << "the key is taken while touch is off";
    // Time passes before the checks, so a click or close that came late would be caught as well.
    StepSeconds(0.6f);
    EXPECT_TRUE(clicked_.empty());
    EXPECT_TRUE(closed_.empty());
    EXPECT_FALSE(popup->isClosing());

    controller_->set_TouchEnable(true);
    EXPECT_TRUE(popup->HandleBackButtonPress());
    StepSeconds(0.6f);
    // Whole lists are compared: a second click or a second close would fail here.
    EXPECT_EQ(clicked_, std::vector<std::string>{"Allow"});
    EXPECT_EQ(closed_, std::vector<std::string>{"Permission"}) << "closed once";
}

TEST_F(PermissionPopupTest, EitherAlertButtonClosesItAndOtherKeysDoNot) {
    struct Case {
        const char* key;
        bool closes;
    };
    for (const Case c : {Case{"ShowAlertViewThree", false}, Case{"ShowAlertViewOne", true},
                         Case{"ShowAlertViewTwo", true}}) {
        closed_.clear();
        studio::PermissionPopupControl* popup = Open();
        ClickKey(c.key);
        StepSeconds(0.6f);
        EXPECT_EQ(popup->isClosing(), c.closes) << c.key;
        EXPECT_EQ(closed_.size(), c.closes ? 1u : 0u) << c.key;
        // The old popup must be gone before the next round. Still listening, the one from
        // ShowAlertViewThree would close on ShowAlertViewOne as well, and closed_ would hold 2
        // entries instead of 1.
        engine::Object::Destroy(popup->gameObject());
        StepFrames(1);
    }
}

} // namespace scenetest
