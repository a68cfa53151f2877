#include "framework/kernel/injection/GameView.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/EventData.h"
#include "runtime/inject/Context.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MirraUIBasicModule.h"
#include "studio/ui/MirraUINormalButton.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using studio::MirraUIButtonClickSignal;
using studio::MirraUIButtonID;
using studio::MirraUIButtonIDProperty;
using studio::MirraUIButtonTriggerClickSignal;
using studio::MirraUINormalButton;

class StudioUIButtonTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        contextRoot_ = engine::GameObject::Create("ContextRoot");
        context_ = std::make_unique<inject::Context>(contextRoot_);
        context_->injectionBinder().Bind<fw::StartSignal>().ToSingleton();
        context_->injectionBinder().Bind<fw::StartSceneSignal>().ToSingleton();
        context_->injectionBinder().Bind<fw::GameStateModel>().ToSingleton();
        studio::MirraRoot::set_Context(context_.get());
        module_ = engine::GameObject::Create("UIModule")->AddComponent<studio::MirraUIBasicModule>();
        module_->Init(studio::ModuleId());
    }
    void TearDown() override {
        studio::MirraRoot::set_Context(nullptr);
        context_.reset();
        hftest::EngineFixture::TearDown();
    }
    // A registered button (its start has run).
    MirraUINormalButton* MakeButton(const char* name) {
        auto* button = engine::GameObject::Create(name)->AddComponent<MirraUINormalButton>();
        StepFrames(1);
        return button;
    }
    void Click(MirraUINormalButton* button) {
        engine::PointerEventData data;
        button->OnPointerClick(data);
    }
    std::shared_ptr<MirraUIButtonClickSignal> ClickSignal() {
        return studio::MirraRoot::GetInstance<MirraUIButtonClickSignal>();
    }

    engine::GameObject* contextRoot_ = nullptr;
    std::unique_ptr<inject::Context> context_;
    studio::MirraUIBasicModule* module_ = nullptr;
};

TEST_F(StudioUIButtonTest, TheModuleBindsOneSharedInstanceOfEachSignalAndCleanUnbindsThem) {
    auto& binder = context_->injectionBinder();
    ASSERT_NE(binder.GetBinding<MirraUIButtonClickSignal>(), nullptr);
    ASSERT_NE(binder.GetBinding<MirraUIButtonTriggerClickSignal>(), nullptr);
    EXPECT_EQ(ClickSignal(), ClickSignal());
    EXPECT_EQ(studio::MirraRoot::GetInstance<MirraUIButtonTriggerClickSignal>(),
              studio::MirraRoot::GetInstance<MirraUIButtonTriggerClickSignal>());
    module_->Clean();
    EXPECT_EQ(binder.GetBinding<MirraUIButtonClickSignal>(), nullptr);
    EXPECT_EQ(binder.GetBinding<MirraUIButtonTriggerClickSignal>(), nullptr);
}

TEST_F(StudioUIButtonTest, AClickDispatchesTheSignalThenTheButtonsOwnEvent) {
    auto* button = MakeButton("Ok");
    button->set_ButtonID(MirraUIButtonID::Common_Ok);
    std::vector<std::string> calls;
    ClickSignal()->AddListener([&](MirraUINormalButton* const& clicked) {
        calls.push_back(clicked == button ? "signal" : "signal of another button");
    });
    button->OnClickEvent.Subscribe([&](MirraUINormalButton*) { calls.push_back("event"); });
    Click(button);
    EXPECT_EQ(calls, (std::vector<std::string>{"signal", "event"}));

    calls.clear();
    button->handleClick = false;
    Click(button);
    EXPECT_TRUE(calls.empty()) << "a button that does not handle clicks drops them";
}

TEST_F(StudioUIButtonTest, TheIdOrTheKeyIsInForceAsLastWritten) {
    auto* button = MakeButton("Button");
    EXPECT_FALSE(button->UseButtonID()) << "no id property yet";
    button->set_ButtonID(MirraUIButtonID::Common_Back);
    EXPECT_TRUE(button->UseButtonID());
    EXPECT_EQ(button->ButtonID(), MirraUIButtonID::Common_Back);
    button->set_ButtonKey("Shop");
    EXPECT_FALSE(button->UseButtonID());
    EXPECT_EQ(button->ButtonKey(), "Shop");
    button->set_UseButtonID(true); // only makes sure there is a property
    EXPECT_FALSE(button->UseButtonID());
}

TEST_F(StudioUIButtonTest, ATriggerClicksOnlyTheButtonWithAnEqualIdOnTheSideInForce) {
    auto* back = MakeButton("Back");
    back->set_ButtonID(MirraUIButtonID::Common_Back);
    auto* shop = MakeButton("Shop");
    shop->set_ButtonKey("Shop");
    std::vector<std::string> clicked;
    ClickSignal()->AddListener([&](MirraUINormalButton* const& b) { clicked.push_back(b->name()); });

    struct Case {
        MirraUIButtonIDProperty trigger;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {MirraUIButtonIDProperty(MirraUIButtonID::Common_Back), {"Back"}},
        {MirraUIButtonIDProperty(std::string("Shop")), {"Shop"}},
        {MirraUIButtonIDProperty(std::string("Common_Back")), {}},
        {MirraUIButtonIDProperty(MirraUIButtonID::Common_Ok), {}},
    };
    auto trigger = studio::MirraRoot::GetInstance<MirraUIButtonTriggerClickSignal>();
    for (const Case& c : cases) {
        clicked.clear();
        trigger->Dispatch(c.trigger);
        EXPECT_EQ(clicked, c.expected);
    }
    back->handleClick = false;
    clicked.clear();
    trigger->Dispatch(MirraUIButtonIDProperty(MirraUIButtonID::Common_Back));
    EXPECT_TRUE(clicked.empty());

    // A destroyed button stops listening.
    engine::Object::Destroy(shop->gameObject());
    StepFrames(1);
    trigger->Dispatch(MirraUIButtonIDProperty(std::string("Shop")));
    EXPECT_TRUE(clicked.empty());
}

} // namespace
