// The in-game alert popup: one or two buttons, a press counted once and only while shown, the
// action hearing the pressed text before the popup closes, and the back key's choice of button.
#include "platform/native/SimpleAlertView.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Text.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platformtest {
namespace {

class SimpleAlertViewTest : public hftest::EngineFixture {
protected:
    // The callback keeps a reference to pressed, so the caller's vector must outlive the popup.
    // Two frames pass before the view is returned, so tests act on a popup that is already shown.
    platform::SimpleAlertView* Open(const std::string& otherButton, std::vector<std::string>& pressed) {
        auto* templ = engine::Resources::Load<engine::GameObject>(platform::SimpleAlertView::TemplatePath);
        EXPECT_NE(templ, nullptr);
        auto* copy = engine::Object::Instantiate(templ);
        auto* view = copy->GetComponent<platform::SimpleAlertView>();
        view->Fill("Title", "Message", "OK", otherButton,
                   [&pressed](const std::string& text) { pressed.push_back(text); });
        StepFrames(2);
        return view;
    }
};

TEST_F(SimpleAlertViewTest, APressIsHeardOnceWithItsTextAndTheBackKeyPicksTheButton) {
    struct Case {
        std::string other;
        bool otherShown;
        std::vector<std::string> afterBack;
    };
    // The back key stands for the other button when there is one, so "Later" is heard; with a
    // single button it falls back to "OK".
    for (const Case& c : {Case{"", false, {"OK"}}, Case{"Later", true, {"Later"}}}) {
        std::vector<std::string> pressed;
        platform::SimpleAlertView* view = Open(c.other, pressed);
        EXPECT_EQ(view->_otherButton->gameObject()->activeSelf(), c.otherShown) << c.other;
        EXPECT_TRUE(view->IsShowed());
        view->TriggerCloseButton();
        // The popup has already taken the back key's press, so this click must add nothing:
        // pressed keeps one entry.
        view->OnButtonClick();
        StepFrames(3);
        EXPECT_EQ(pressed, c.afterBack) << "the back key's button, and nothing more";
    }

    std::vector<std::string> pressed;
    platform::SimpleAlertView* view = Open("Later", pressed);
    // Closing may destroy the object, so it is held through a Ref, which can be tested afterwards
    // where a raw pointer could dangle. Either outcome, destroyed or merely inactive, counts as
    // closed.
    engine::Ref<engine::GameObject> object(view->gameObject());
    view->_button->onClick().Invoke();
    StepFrames(3);
    EXPECT_EQ(pressed, std::vector<std::string>{"OK"});
    EXPECT_TRUE(!object || !object->activeSelf()) << "the popup closed";
}

// The fixture sets up no modality manager, so Show must neither create a view nor call the action.
TEST_F(SimpleAlertViewTest, ShowWithoutAModalityManagerOpensNothing) {
    std::vector<std::string> pressed;
    platform::SimpleAlertView::Show("Title", "Message", "OK", "",
                                    [&](const std::string& t) { pressed.push_back(t); });
    StepFrames(2);
    EXPECT_EQ(engine::Object::FindObjectOfType<platform::SimpleAlertView>(), nullptr);
    EXPECT_TRUE(pressed.empty());
}

} // namespace
} // namespace platformtest
