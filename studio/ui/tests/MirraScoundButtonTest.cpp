/*
 * Checks a button that flips the global sound switch and shows its state as an icon. The fixture
 * gives the studio root an injection context, starts the UI module and turns the sound on, so each
 * test begins from the same state. Tests create a button, let a frame pass for its start and send
 * clicks straight to its handler. The switch is shared by the whole process, so tear-down turns it
 * off again.
 */
#include "studio/ui/MirraScoundButton.h"
#include "framework/kernel/injection/GameView.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/inject/Context.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MirraUIBasicModule.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class StudioSoundButtonTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        contextRoot_ = engine::GameObject::Create("ContextRoot");
        context_ = std::make_unique<inject::Context>(contextRoot_);
        context_->injectionBinder().Bind<fw::StartSignal>().ToSingleton();
        context_->injectionBinder().Bind<fw::StartSceneSignal>().ToSingleton();
        context_->injectionBinder().Bind<fw::GameStateModel>().ToSingleton();
        // The root gets its context after the bindings are made and before the UI module is
        // initialised.
        studio::MirraRoot::set_Context(context_.get());
        engine::GameObject::Create("UIModule")->AddComponent<studio::MirraUIBasicModule>()->Init({});
        auto* texture = engine::Texture2D::Create(128, 64);
        // The two sprites differ in width, 40 against 24, so the size of the icon also tells which
        // one is shown.
        on_ = engine::Sprite::Create(texture, {0, 0, 40, 20}, {0.5f, 0.5f});
        off_ = engine::Sprite::Create(texture, {0, 0, 24, 12}, {0.5f, 0.5f});
        studio::MirraAudio::set_IsOn(true);
    }
    void TearDown() override {
        studio::MirraAudio::set_IsOn(false);
        // The root lets go of the context before it is destroyed, so it is not left with a
        // dangling pointer.
        studio::MirraRoot::set_Context(nullptr);
        context_.reset();
        hftest::EngineFixture::TearDown();
    }
    // A sound button whose icon is the image on its own object (none set in the template).
    studio::MirraScoundButton* MakeButton() {
        auto* go = engine::GameObject::Create("SoundButton");
        go->AddComponent<engine::RectTransform>();
        image_ = go->AddComponent<engine::Image>();
        auto* button = go->AddComponent<studio::MirraScoundButton>();
        // Both sprites are assigned before the frame below, in which the button starts and shows
        // one of them.
        button->OnSprite = engine::Ref<engine::Sprite>(on_);
        button->OffSprite = engine::Ref<engine::Sprite>(off_);
        StepFrames(1);
        return button;
    }
    void Click(studio::MirraScoundButton* button) {
        engine::PointerEventData data;
        button->OnPointerClick(data);
    }

    engine::GameObject* contextRoot_ = nullptr;
    std::unique_ptr<inject::Context> context_;
    engine::Sprite* on_ = nullptr;
    engine::Sprite* off_ = nullptr;
    engine::Image* image_ = nullptr;
};

TEST_F(StudioSoundButtonTest, StartTakesTheOwnImageAndShowsTheCurrentSwitch) {
    auto* button = MakeButton();
    EXPECT_EQ(button->m_IconImage.get(), image_);
    EXPECT_EQ(image_->sprite().get(), on_);
    EXPECT_FLOAT_EQ(image_->rectTransform()->sizeDelta().x, 40.0f) << "shown at the sprite's native size";
}

TEST_F(StudioSoundButtonTest, EachClickFlipsTheGlobalSwitchAndTheIconWithoutTheClickSignal) {
    auto* button = MakeButton();
    int signals = 0;
    int events = 0;
    // The listener sits on the shared signal and the next one on the button's own event, so both
    // ways of announcing a click are watched.
    studio::MirraRoot::GetInstance<studio::MirraUIButtonClickSignal>()->AddListener(
        [&](studio::MirraUINormalButton* const&) { ++signals; });
    button->OnClickEvent.Subscribe([&](studio::MirraUINormalButton*) { ++events; });

    Click(button);
    EXPECT_FALSE(studio::MirraAudio::IsOn());
    EXPECT_EQ(image_->sprite().get(), off_);
    EXPECT_FLOAT_EQ(image_->rectTransform()->sizeDelta().x, 24.0f);
    Click(button);
    EXPECT_TRUE(studio::MirraAudio::IsOn());
    EXPECT_EQ(image_->sprite().get(), on_);
    // Two clicks have flipped the switch off and on again, yet neither the signal nor the event
    // was raised.
    EXPECT_EQ(signals, 0);
    EXPECT_EQ(events, 0);
}

TEST_F(StudioSoundButtonTest, AButtonWithoutAnyImageStillSwitchesTheSound) {
    // This object has no Image and the button gets no sprites, so start and click both have to
    // cope without an icon.
    auto* button = engine::GameObject::Create("Bare")->AddComponent<studio::MirraScoundButton>();
    StepFrames(1);
    Click(button);
    EXPECT_FALSE(studio::MirraAudio::IsOn());
}

} // namespace
