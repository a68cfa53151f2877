// The studio popup base: it grows on unscaled time and tells the show signal, closes once by the
// close button, the remove-popup signal or the back key (closed signal, then onClose), and ignores
// clicks while inactive.
#include "studio/ui/MirraGenericPopupBase.h"

#include "framework/services/modality/AppModalView.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"
#include "runtime/inject/Context.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MirraUINormalButton.h"
#include "testing/engine/EngineFixture.h"

#include "framework/services/tests/RecordingBackService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using fwtest::RecordingBackService;

// Opens popups on a bare injection context and records what they announce in one trace: the show
// signal, the closed signal and the onClose callback. Sharing a single list makes the order
// between the signals and the callback checkable, not just their number. Open builds a popup with
// its modal view and panel, ClickButton sends a click straight to the signal, and stepping time
// lets the grow and shrink tweens finish. The signals and the recording back service must be
// bound, and the context made the root, before any popup is opened.
class GenericPopupBaseTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        contextRoot_ = engine::GameObject::Create("ContextRoot");
        context_ = std::make_unique<inject::Context>(contextRoot_);
        auto& binder = context_->injectionBinder();
        binder.Bind<fw::StartSignal>().ToSingleton();
        binder.Bind<fw::StartSceneSignal>().ToSingleton();
        binder.Bind<fw::GameStateModel>().ToSingleton();
        binder.Bind<studio::MirraPopupShowSignal>().ToSingleton();
        binder.Bind<studio::MirraPopupClosedSignal>().ToSingleton();
        binder.Bind<studio::MirraRemovePopupSignal>().ToSingleton();
        binder.Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
        back_ = std::make_shared<RecordingBackService>();
        binder.Bind<fw::IBackButtonService>().ToValue(
            std::static_pointer_cast<fw::IBackButtonService>(back_));
        // Has to come before the first popup or button, as ClickButton and the tests reach the
        // signals through this root.
        studio::MirraRoot::set_Context(context_.get());
        binder.GetInstance<studio::MirraPopupShowSignal>()->AddListener(
            [this](const std::string& key) { trace_.push_back("shown " + key); });
        binder.GetInstance<studio::MirraPopupClosedSignal>()->AddListener(
            [this](const std::string& key) { trace_.push_back("closed " + key); });
    }
    void TearDown() override {
        // Cleared before the context is destroyed, so the root never points to a dead context.
        studio::MirraRoot::set_Context(nullptr);
        context_.reset();
        hftest::EngineFixture::TearDown();
    }
    struct Popup {
        studio::MirraGenericPopupBase* base;
        engine::Transform* panel;
        fw::AppModalView* modal;
    };
    // Key, scale parent and callback are filled in before the frame is stepped, because the popup
    // announces itself with its key during that frame. The returned pointers are plain references
    // to scene objects, not owned by the caller.
    Popup Open(const std::string& key) {
        auto* go = engine::GameObject::Create(key);
        auto* modal = go->AddComponent<fw::AppModalView>();
        modal->Open();
        // A child of the popup object: the tween scales this panel and leaves the popup's own
        // transform alone.
        auto* panel = engine::GameObject::Create("Panel", go->transform());
        auto* popup = go->AddComponent<studio::MirraGenericPopupBase>();
        popup->m_PopupKey = key;
        popup->m_ScaleParent = engine::Ref<engine::GameObject>(panel);
        popup->onClose = [this, key] { trace_.push_back("onClose " + key); };
        StepFrames(1);
        return {popup, panel->transform(), modal};
    }
    // Dispatches the click without any touch input, so it reaches whichever popups listen and not
    // one chosen popup; they have to sort it out by the button's id and their own state.
    void ClickButton(studio::MirraUIButtonID id) {
        auto* button = engine::GameObject::Create("Button")->AddComponent<studio::MirraUINormalButton>();
        button->set_ButtonID(id);
        studio::MirraRoot::GetInstance<studio::MirraUIButtonClickSignal>()->Dispatch(button);
    }

    engine::GameObject* contextRoot_ = nullptr;
    std::unique_ptr<inject::Context> context_;
    std::shared_ptr<RecordingBackService> back_;
    std::vector<std::string> trace_;
};

TEST_F(GenericPopupBaseTest, ItGrowsOnUnscaledTimeAndTheCloseButtonShrinksAndClosesItOnce) {
    // With time stopped, a tween on scaled time would never move, so reaching full size proves
    // that it runs on unscaled time.
    engine::Time::set_timeScale(0.0f);
    Popup popup = Open("Store");
    EXPECT_EQ(trace_, std::vector<std::string>{"shown Store"});
    EXPECT_LT(popup.panel->localScale().x, 0.5f) << "it starts from nothing";
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(popup.panel->localScale().x, 1.0f) << "the grow tween ignores the time scale";

    ClickButton(studio::MirraUIButtonID::Popup_Close);
    // A second request while it shrinks (the remove signal, the back key) changes nothing.
    studio::MirraRoot::GetInstance<studio::MirraRemovePopupSignal>()->Dispatch();
    // The closing popup still answers that it handled the key, so the press isn't passed on to
    // something else while it shrinks.
    EXPECT_TRUE(back_->Press()) << "the key is taken";
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(popup.panel->localScale().x, 0.0f);
    EXPECT_NE(popup.modal->State(), fw::AppModalView::States::Open) << "its modal view closes";
    // One more request, now after the popup has closed; the trace below must still hold one closed
    // signal and one callback.
    popup.base->ClosePopup();
    EXPECT_EQ(trace_, (std::vector<std::string>{"shown Store", "closed Store", "onClose Store"}));
    // The time scale is static and would otherwise stay at 0 for the tests that follow.
    engine::Time::set_timeScale(1.0f);
}

TEST_F(GenericPopupBaseTest, TheRemoveSignalClosesEveryPopupAndOtherIdsAreIgnored) {
    Open("A");
    Open("B");
    StepSeconds(0.6f);
    ClickButton(studio::MirraUIButtonID::Common_Ok);
    StepSeconds(0.6f);
    // The two entries are the show messages of A and B; a reaction to the other button would have
    // added more.
    EXPECT_EQ(trace_.size(), 2u) << "only the close id closes the base popup";
    studio::MirraRoot::GetInstance<studio::MirraRemovePopupSignal>()->Dispatch();
    StepSeconds(0.6f);
    // Each popup finishes its own pair of messages before the next one starts, in the order in
    // which they were opened.
    EXPECT_EQ(trace_, (std::vector<std::string>{"shown A", "shown B", "closed A", "onClose A", "closed B",
                                                "onClose B"}));
}

TEST_F(GenericPopupBaseTest, AnInactivePopupIgnoresClicksAndTheBackKeyGoesToTheNewestPopup) {
    Popup hidden = Open("Hidden");
    Popup newest = Open("Newest");
    // Deactivated, not closed: it must come through the click below unchanged and be usable again
    // later.
    hidden.base->gameObject()->SetActive(false);
    StepSeconds(0.6f);
    ClickButton(studio::MirraUIButtonID::Popup_Close);
    StepSeconds(0.6f);
    EXPECT_FALSE(hidden.base->isClosing());
    EXPECT_TRUE(newest.base->isClosing());

    // The modal layer takes the closed popup down; the other one is shown again.
    engine::Object::Destroy(newest.base->gameObject());
    hidden.base->gameObject()->SetActive(true);
    // Gives the destruction and the reactivation a frame to take effect before the key is pressed.
    StepFrames(1);
    // Drops the messages from opening and closing so far, so the trace below holds just what the
    // back key caused.
    trace_.clear();
    EXPECT_TRUE(back_->Press());
    StepSeconds(0.6f);
    EXPECT_EQ(trace_, (std::vector<std::string>{"closed Hidden", "onClose Hidden"}))
        << "a destroyed popup no longer takes the back key";
}

} // namespace
