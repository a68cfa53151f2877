// The studio buttons under a running main controller (its touch flag and its UI basic module):
// press look and sound, clicks and trigger clicks, the data button's callback order, drag items
// returning with touch held off, the selectable look and the pulsing start button.
#include "framework/kernel/injection/GameView.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/inject/Context.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/audio/IMirraAudioData.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/ButtonStateData.h"
#include "studio/ui/MirraStartButton.h"
#include "studio/ui/MirraUIBasicModule.h"
#include "studio/ui/MirraUIDataButton.h"
#include "studio/ui/MirraUIDragButton.h"
#include "studio/ui/MirraUINormalButton.h"
#include "studio/ui/MirraUISelectableButton.h"
#include "testing/engine/EngineFixture.h"

#include "studio/ui/tests/BareControllerSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace buttontest {

// A store-item-like button carrying a number.
class NumberButton : public studio::MirraUIDataButton<NumberButton, int> {
    HF_COMPONENT(NumberButton, "buttontest::NumberButton")
    HF_INJECTABLE(NumberButton, studio::MirraUINormalButton);

public:
    // Has to be spelled out: declaring the copy constructor below stops the compiler from
    // supplying a default one.
    NumberButton() = default;
    NumberButton(const NumberButton& other) : studio::MirraUIDataButton<NumberButton, int>(other) {}
};

} // namespace buttontest

HF_REGISTER_COMPONENT(buttontest::NumberButton)

namespace {

using engine::Vector3;
using studio::MirraUIButtonClickSignal;
using studio::MirraUIButtonID;
using studio::MirraUIButtonIDProperty;
using studio::MirraUIButtonTriggerClickSignal;
using studio::MirraUINormalButton;

// The audio table as the buttons reach it: every sound played by id asks it for a name.
class RecordingAudioData : public studio::IMirraAudioData {
public:
    // Nothing to load, since GetAudioName answers without a table.
    void InitAudioDatas() override {}
    // Notes the id before answering. The answer is the same for all ids, so tests judge by which
    // ids were asked for and not by the clip name.
    std::string GetAudioName(int audioId) override {
        asked.push_back(audioId);
        return "clip";
    }
    // Ids in the order they were asked for. Tests clear it between cases, because it otherwise
    // grows over the whole test.
    std::vector<int> asked;
};

// Shared setup for the button tests: an injection context, a bare main controller and a recording
// audio table. The tests call the pointer handlers directly and read the results from the button,
// the signals or the recorded ids.
class StudioUIButtonTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        contextRoot_ = engine::GameObject::Create("ContextRoot");
        context_ = std::make_unique<inject::Context>(contextRoot_);
        // These bindings and the published context come before the controller is made, because its
        // UI module puts the button signals into this same binder.
        context_->injectionBinder().Bind<fw::StartSignal>().ToSingleton();
        context_->injectionBinder().Bind<fw::StartSceneSignal>().ToSingleton();
        context_->injectionBinder().Bind<fw::GameStateModel>().ToSingleton();
        studio::MirraRoot::set_Context(context_.get());
        // A controller without a game to start: its touch flag and its global UI module are what
        // the buttons use.
        controller_ = uitest::MakeBareController(&mask_);
        // Gives the new controller a frame before the tests rely on it being the current instance.
        StepFrames(1);
        ASSERT_EQ(studio::MirraMainController::Instance(), controller_);
        audio_ = std::make_shared<RecordingAudioData>();
        // The resolver captures this fixture, so TearDown has to take it out again before the
        // fixture goes away.
        studio::MirraAudio::SetServiceResolvers({}, [this] { return audio_; });
    }
    void TearDown() override {
        // Some tests pause the game. Resetting here rather than at the end of a test also covers
        // one that leaves early on a failed ASSERT.
        engine::Time::set_timeScale(1.0f);
        studio::MirraAudio::SetServiceResolvers({}, {});
        // The root holds a plain pointer to the context, so it is cleared before the context is
        // destroyed; the other order would leave it pointing at freed memory.
        studio::MirraRoot::set_Context(nullptr);
        context_.reset();
        hftest::EngineFixture::TearDown();
    }
    // A button whose scene data is set by `configure` before it wakes and registers.
    template <class T = MirraUINormalButton>
    T* MakeButton(const char* name, const std::function<void(T*)>& configure = {}) {
        auto* go = engine::GameObject::Create(name);
        go->SetActive(false);
        go->AddComponent<engine::RectTransform>();
        auto* button = go->AddComponent<T>();
        // The default argument is an empty function, and calling an empty std::function throws, so
        // it is tested first.
        if (configure) {
            configure(button);
        }
        // Waking happens here, after `configure`. Anything a test wants the button to see at
        // registration must be set in `configure`; later writes act on a button that is already
        // registered.
        go->SetActive(true);
        return button;
    }
    // Down, Up and Click each call one handler with default event data. None implies another: a
    // Click here comes without a press, so tests spell out the full sequence when it matters.
    void Down(MirraUINormalButton* b) {
        engine::PointerEventData data;
        b->OnPointerDown(data);
    }
    void Up(MirraUINormalButton* b) {
        engine::PointerEventData data;
        b->OnPointerUp(data);
    }
    void Click(MirraUINormalButton* b) {
        engine::PointerEventData data;
        b->OnPointerClick(data);
    }
    // Looks the signal up anew on each call. This gives the same object as long as the module's
    // binding exists, so a listener added through one call hears what a button dispatches later.
    std::shared_ptr<MirraUIButtonClickSignal> ClickSignal() {
        return studio::MirraRoot::GetInstance<MirraUIButtonClickSignal>();
    }
    // Names of the buttons that raise the click signal from now on.
    std::vector<std::string>& RecordClicks() {
        // Each call adds another listener, so a test calls this once or its clicks are recorded
        // twice. The returned reference is to the fixture's own list, which a test may clear
        // between cases.
        ClickSignal()->AddListener([this](MirraUINormalButton* const& b) { clicked_.push_back(b->name()); });
        return clicked_;
    }
    // The width just makes the sprites differ and has to fit the 64 pixel texture; tests compare
    // sprites by pointer.
    engine::Sprite* MakeSprite(int width) {
        return engine::Sprite::Create(engine::Texture2D::Create(64, 64), {0, 0, float(width), 8},
                                      {0.5f, 0.5f});
    }

    engine::GameObject* contextRoot_ = nullptr;
    engine::GameObject* mask_ = nullptr;
    std::unique_ptr<inject::Context> context_;
    studio::MirraMainController* controller_ = nullptr;
    // Shared with the audio resolver, so a test can read the ids while the buttons use the same
    // table.
    std::shared_ptr<RecordingAudioData> audio_;
    std::vector<std::string> clicked_;
};

// EXPECT_FLOAT_EQ allows only rounding differences, so an animation passes when it has landed on
// its end value, not when it is merely close to it.
void ExpectScale(const engine::Transform* t, float s, const char* when) {
    EXPECT_FLOAT_EQ(t->localScale().x, s) << when;
    EXPECT_FLOAT_EQ(t->localScale().y, s) << when;
    EXPECT_FLOAT_EQ(t->localScale().z, s) << when;
}

// ---- the base button

TEST_F(StudioUIButtonTest, TheControllersModuleBindsOneSharedInstanceOfEachSignalAndCleaningRemovesIt) {
    auto& binder = context_->injectionBinder();
    ASSERT_TRUE(controller_->HasModule<studio::MirraUIBasicModule>());
    // Two separate lookups must give the same object. With an instance per lookup, listeners would
    // sit on one signal while buttons dispatched another.
    EXPECT_EQ(ClickSignal(), ClickSignal());
    EXPECT_EQ(studio::MirraRoot::GetInstance<MirraUIButtonTriggerClickSignal>(),
              studio::MirraRoot::GetInstance<MirraUIButtonTriggerClickSignal>());

    // The bindings have to be gone as soon as this returns, while the module's object is looked
    // for after the next frame.
    controller_->CleanGlobalModules();
    EXPECT_FALSE(controller_->HasModule<studio::MirraUIBasicModule>());
    EXPECT_EQ(binder.GetBinding<MirraUIButtonClickSignal>(), nullptr);
    EXPECT_EQ(binder.GetBinding<MirraUIButtonTriggerClickSignal>(), nullptr);
    StepFrames(1);
    EXPECT_EQ(controller_->GetComponentInChildren<studio::MirraUIBasicModule>(true), nullptr)
        << "the module's object goes with it";
}

TEST_F(StudioUIButtonTest, APressScalesUpOnUnscaledTimeAndAReleaseEndsExactlyAtRest) {
    // The lambda is wrapped by hand because T cannot be deduced from a bare lambda. The rest scale
    // of 2 is set before the button wakes, and the expected 2.2 is 1.1 times that, so the press is
    // relative to the button's own scale.
    auto* button = MakeButton("Ok", std::function<void(MirraUINormalButton*)>([](MirraUINormalButton* b) {
                                  b->transform()->set_localScale({2, 2, 2});
                              }));
    engine::Transform* t = button->transform();
    engine::Time::set_timeScale(0.0f); // a paused game still shows presses

    struct Case {
        const char* name;
        bool touch;        // the touch flag at the press
        bool pressedFirst; // pressed (and held long enough) with touch on before
        float held;        // seconds between the press and the release
        // A negative value skips the check. The quick case is released after 1/60 s, while the
        // scale is still on its way, so there is no fixed value to compare with.
        float pressedScale;
    };
    const std::vector<Case> cases = {
        {"quick press and release", true, false, 1.0f / 60.0f, -1.0f},
        {"held press", true, false, 0.3f, 2.2f},
        {"press while touch is off", false, false, 0.3f, 2.0f},
        {"release after a refused press", false, true, 0.3f, 2.2f},
    };
    for (const Case& c : cases) {
        // Sets up a press that was accepted. With touch then turned off, the second Down is
        // refused and must leave the scale at 2.2 rather than reset it or enlarge it again to
        // 2.42.
        if (c.pressedFirst) {
            Down(button);
            StepSeconds(0.3f);
        }
        controller_->set_TouchEnable(c.touch);
        Down(button);
        StepSeconds(c.held);
        if (c.pressedScale > 0) {
            ExpectScale(t, c.pressedScale, c.name);
        }
        // The release comes while touch is still as the case set it. It has to work with touch off
        // too, or a button held at that moment would stay enlarged.
        Up(button);
        StepSeconds(0.3f);
        ExpectScale(t, 2.0f, c.name);
        // All cases share one button and one controller, so the flag is put back for the next.
        controller_->set_TouchEnable(true);
    }
}

TEST_F(StudioUIButtonTest, ThePressSpriteShowsWhilePressedAndAReleaseRestoresTheOriginal) {
    engine::Sprite* normal = MakeSprite(10);
    engine::Sprite* pressed = MakeSprite(20);
    engine::Image* image = nullptr;
    auto* button = MakeButton("Tab", std::function<void(MirraUINormalButton*)>([&](MirraUINormalButton* b) {
                                  // The main image is found among the children, inactive ones included.
                                  auto* child = engine::GameObject::Create("Icon", b->transform());
                                  child->SetActive(false);
                                  image = child->AddComponent<engine::Image>();
                                  image->set_sprite(normal);
                                  b->pressSprite = studio::MirraOptionalSpriteProperty(
                                      engine::Ref<engine::Sprite>(pressed));
                              }));
    // The image is on an inactive child and is found all the same. The test goes on to compare its
    // sprite, so a different image here would make the checks below meaningless.
    ASSERT_EQ(button->MainImage(), image);
    // No frame passes between the handlers and the checks: the sprite changes inside the call,
    // while the scale takes time to follow.
    Down(button);
    EXPECT_EQ(image->sprite().get(), pressed);
    Up(button);
    EXPECT_EQ(image->sprite().get(), normal);
}

TEST_F(StudioUIButtonTest, TheClickSoundPlaysOnThePressOrOnAHandledClickByIdOrByName) {
    using Play = MirraUINormalButton::AudioPlayType;
    struct Case {
        const char* name;
        Play playType;
        bool byName;
        bool handleClick;
        // Ids asked for after a press and release.
        std::vector<int> afterPress;
        // Ids asked for once the click has followed as well. The list is not cleared in between,
        // so a sound on the press is still counted here: {1} and {1} mean one sound in total.
        std::vector<int> afterClick;
    };
    const std::vector<Case> cases = {
        {"on press", Play::PressDown, false, true, {1}, {1}},
        {"on press, no click follows", Play::PressDown, false, false, {1}, {1}},
        {"on click", Play::Click, false, true, {}, {1}},
        {"on click, not handled", Play::Click, false, false, {}, {}},
        {"by name: the id table is not asked", Play::PressDown, true, true, {}, {}},
    };
    for (const Case& c : cases) {
        audio_->asked.clear();
        // A new button for each case. Those from earlier cases stay alive, but the handlers are
        // called on this one alone, so they add nothing to the list.
        auto* button =
            MakeButton("Sound", std::function<void(MirraUINormalButton*)>([&](MirraUINormalButton* b) {
                           b->audioPlayType = c.playType;
                           b->handleClick = c.handleClick;
                           if (c.byName) {
                               // Replaces the id with a clip name. The check is that the id table
                               // is left alone; the list does not show what was played.
                               b->clickAudio = studio::MirraUIButtonAudioProperty(std::string("pop"));
                           }
                       }));
        Down(button);
        Up(button);
        EXPECT_EQ(audio_->asked, c.afterPress) << c.name;
        Click(button);
        EXPECT_EQ(audio_->asked, c.afterClick) << c.name;
    }
    // Touch off: neither a press nor a click makes a sound.
    audio_->asked.clear();
    auto* button = MakeButton("Muted");
    button->audioPlayType = Play::Click;
    // Turned off after the button has woken, so the flag is evidently read when the press or click
    // arrives and not stored at registration.
    controller_->set_TouchEnable(false);
    Down(button);
    Click(button);
    EXPECT_TRUE(audio_->asked.empty());
}

TEST_F(StudioUIButtonTest, AClickDispatchesTheSignalThenTheButtonsOwnEventAndTouchOffDropsIt) {
    auto* button = MakeButton("Ok");
    button->set_ButtonID(MirraUIButtonID::Common_Ok);
    std::vector<std::string> calls;
    ClickSignal()->AddListener([&](MirraUINormalButton* const& clicked) {
        calls.push_back(clicked == button ? "signal" : "signal of another button");
    });
    auto handler = [&](MirraUINormalButton*) { calls.push_back("event"); };
    // Subscribe returns a token for that one subscription. The token is needed below, since the
    // same handler is added twice and could not be told apart otherwise.
    const auto first = button->OnClickEvent.Subscribe(handler);
    button->OnClickEvent.Subscribe(handler);
    Click(button);
    EXPECT_EQ(calls, (std::vector<std::string>{"signal", "event", "event"}))
        << "a subscriber added twice is called twice";

    calls.clear();
    // Takes out one of the two equal subscriptions; the other stays, which is why a single "event"
    // is expected once touch is back on.
    button->OnClickEvent.Unsubscribe(first);
    controller_->set_TouchEnable(false);
    // Both ways in are tried: the pointer handler and a direct OnButtonClick. The touch check has
    // to cover the two of them.
    Click(button);
    button->OnButtonClick();
    EXPECT_TRUE(calls.empty()) << "touch is off";
    controller_->set_TouchEnable(true);
    button->OnButtonClick();
    EXPECT_EQ(calls, (std::vector<std::string>{"signal", "event"}));

    calls.clear();
    // Touch is on again by now, so this flag is the one reason left for the click to be dropped.
    button->handleClick = false;
    Click(button);
    EXPECT_TRUE(calls.empty()) << "a button that does not handle clicks drops them";
}

TEST_F(StudioUIButtonTest, TheIdOrTheKeyIsInForceAsLastWritten) {
    auto* button = MakeButton("Button");
    EXPECT_FALSE(button->UseButtonID()) << "no id property yet";
    EXPECT_EQ(button->ButtonID(), MirraUIButtonID::None);
    EXPECT_EQ(button->ButtonKey(), "");
    button->set_ButtonID(MirraUIButtonID::Common_Back);
    EXPECT_TRUE(button->UseButtonID());
    EXPECT_EQ(button->ButtonID(), MirraUIButtonID::Common_Back);
    // Writing a key puts the key side in force and the id then reads as None, although Common_Back
    // was set before. Code that needs the identity should ask UseButtonID first.
    button->set_ButtonKey("Shop");
    EXPECT_FALSE(button->UseButtonID());
    EXPECT_EQ(button->ButtonKey(), "Shop");
    EXPECT_EQ(button->ButtonID(), MirraUIButtonID::None);
    button->set_UseButtonID(true); // only makes sure there is a property
    EXPECT_FALSE(button->UseButtonID());

    // The same switch on a button that has no property yet: the first write has to create one on
    // the key side, not an id property with a key added.
    auto* keyFirst = MakeButton("KeyFirst");
    keyFirst->set_ButtonKey("Close");
    EXPECT_FALSE(keyFirst->UseButtonID());
    EXPECT_EQ(keyFirst->ButtonKey(), "Close");
}

TEST_F(StudioUIButtonTest, ATriggerClicksOnlyTheButtonWithAnEqualIdOnTheSideInForceWhateverTheTouch) {
    auto* back = MakeButton("Back");
    back->set_ButtonID(MirraUIButtonID::Common_Back);
    auto* shop = MakeButton("Shop");
    shop->set_ButtonKey("Shop");
    auto* blank = MakeButton("Blank");
    blank->set_ButtonKey("");
    // Has no id property at all, so no trigger may reach it. Its name is missing from all the
    // expected lists.
    MakeButton("NoIdentity");
    std::vector<std::string>& clicked = RecordClicks();

    struct Case {
        MirraUIButtonIDProperty trigger;
        bool touch;
        std::vector<std::string> expected;
    };
    // The kind is compared as well as the value: the key "Common_Back" does not reach the button
    // whose id is Common_Back. The lists hold object names, not ids.
    const std::vector<Case> cases = {
        {MirraUIButtonIDProperty(MirraUIButtonID::Common_Back), true, {"Back"}},
        {MirraUIButtonIDProperty(MirraUIButtonID::Common_Back), false, {"Back"}},
        {MirraUIButtonIDProperty(std::string("Shop")), false, {"Shop"}},
        {MirraUIButtonIDProperty(std::string("Common_Back")), true, {}},
        {MirraUIButtonIDProperty(MirraUIButtonID::Common_Ok), true, {}},
        // An id never matches a key, not even the empty key against id None.
        {MirraUIButtonIDProperty(MirraUIButtonID::None), true, {}},
        {MirraUIButtonIDProperty(std::string("")), true, {"Blank"}},
    };
    auto trigger = studio::MirraRoot::GetInstance<MirraUIButtonTriggerClickSignal>();
    for (const Case& c : cases) {
        clicked.clear();
        // A trigger is a click made by code, so it goes through with touch off, where a pointer
        // click would be dropped.
        controller_->set_TouchEnable(c.touch);
        trigger->Dispatch(c.trigger);
        EXPECT_EQ(clicked, c.expected) << c.trigger.ToString();
    }
    controller_->set_TouchEnable(true);
    // handleClick still counts for triggers. A button that drops pointer clicks drops these too.
    back->handleClick = false;
    clicked.clear();
    trigger->Dispatch(MirraUIButtonIDProperty(MirraUIButtonID::Common_Back));
    EXPECT_TRUE(clicked.empty());

    // A destroyed button stops listening.
    engine::Object::Destroy(shop->gameObject());
    // Destroy takes effect at the end of the frame, so a frame has to pass before the button is
    // gone and its listener with it.
    StepFrames(1);
    trigger->Dispatch(MirraUIButtonIDProperty(std::string("Shop")));
    EXPECT_TRUE(clicked.empty());
}

TEST_F(StudioUIButtonTest, ADataButtonRaisesTheSignalAndTheEventBeforeItsTypedCallback) {
    auto* button = MakeButton<buttontest::NumberButton>("Item");
    button->set_ButtonData(7);
    std::vector<std::string> calls;
    ClickSignal()->AddListener([&](MirraUINormalButton* const&) { calls.push_back("signal"); });
    button->OnClickEvent.Subscribe([&](MirraUINormalButton*) { calls.push_back("event"); });
    // A single callback that is assigned, not subscribed, so a second assignment would replace the
    // first. It receives the concrete button type and can read ButtonData without a cast.
    button->OnClickAction = [&](buttontest::NumberButton* b) {
        calls.push_back("action " + std::to_string(b->ButtonData()));
    };
    Click(button);
    EXPECT_EQ(calls, (std::vector<std::string>{"signal", "event", "action 7"}));
}

TEST(ButtonStateDataTest, KeysAreKeptOnceUntilRemovedOrCleared) {
    studio::ButtonStateData& state = studio::ButtonStateData::Instance();
    // The instance is shared by the whole process, so whatever an earlier test left behind is
    // cleared first. The Clear at the end does the same for later tests.
    state.Clear();
    state.AddRelease("bucket");
    state.AddRelease("bucket");
    state.AddRelease("shower");
    // The second "bucket" is dropped and the order of first insertion is kept.
    EXPECT_EQ(state.m_ReleaseItemList, (std::vector<std::string>{"bucket", "shower"}));
    state.RemoveRelease("bucket");
    EXPECT_FALSE(state.IsReleased("bucket"));
    EXPECT_TRUE(state.IsReleased("shower"));
    state.Clear();
    EXPECT_FALSE(state.IsReleased("shower"));
}

// ---- drag buttons

class StudioUIDragButtonTest : public StudioUIButtonTest {
protected:
    studio::MirraUIDragButton* MakeDrag(const char* name, bool animated) {
        // The animation flag is set before the button wakes, like other scene data.
        auto* b = MakeButton<studio::MirraUIDragButton>(
            name, std::function<void(studio::MirraUIDragButton*)>(
                      [animated](studio::MirraUIDragButton* d) { d->m_EnableBackAnimation = animated; }));
        StepFrames(1);
        return b;
    }
    // Pressed, dragged `distance` units along x and let go.
    void DragAndDrop(studio::MirraUIDragButton* b, float distance) {
        engine::PointerEventData data;
        b->OnPointerDown(data);
        b->OnBeginDrag(data);
        // Moves the transform directly instead of sending drag events, so the distance is exact.
        // It comes after the press and the start of the drag, so the place to return to is still
        // the origin.
        b->transform()->set_localPosition({distance, 0, 0});
        // Ends the drag without a pointer release, so the item has to take its own pressed look
        // off.
        b->OnEndDrag(data);
    }
    float X(studio::MirraUIDragButton* b) { return b->transform()->localPosition().x; }
};

TEST_F(StudioUIDragButtonTest, WithoutAnimationItSnapsBackInTheSameFrame) {
    auto* item = MakeDrag("Bucket", false);
    RecordClicks();
    DragAndDrop(item, 60.0f);
    // No frame has been stepped since the drop, so the return has to happen inside the end of the
    // drag, without holding touch.
    EXPECT_FLOAT_EQ(X(item), 0.0f);
    EXPECT_FALSE(item->InDrag());
    EXPECT_TRUE(controller_->TouchEnable());
    ExpectScale(item->transform(), 1.0f, "the pressed look is off");
}

TEST_F(StudioUIDragButtonTest, ItFliesBack60UnitsInTwoSecondsWithTouchOffAndIgnoresPressesMeanwhile) {
    auto* item = MakeDrag("Shower", true);
    std::vector<std::string>& clicked = RecordClicks();
    // The signal listener and this one write to the same list, so a single emptiness check at the
    // end covers both.
    item->OnClickEvent.Subscribe([&](MirraUINormalButton*) { clicked.push_back("event"); });
    DragAndDrop(item, 60.0f);
    EXPECT_FALSE(controller_->TouchEnable());

    // 60 units in 2 s is 30 units a second, so half the way is left after 1 s. The tolerance of 1
    // unit is about 1/30 s of travel.
    StepSeconds(1.0f);
    EXPECT_NEAR(X(item), 30.0f, 1.0f);
    EXPECT_FALSE(controller_->TouchEnable());
    // A press on the way is ignored: no pressed look, the return point stays.
    Down(item);
    StepSeconds(0.5f);
    ExpectScale(item->transform(), 1.0f, "a press while returning");
    // The item was near x = 30 when pressed. Had the press been accepted, that spot could have
    // become the return point instead of 0.
    EXPECT_FLOAT_EQ(item->m_StartLocalPos.x, 0.0f);

    // Brings the total to 2.05 s, just past the 2 s flight. The position is then compared exactly,
    // so the item must be set on its start point and not merely stop near it.
    StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(X(item), 0.0f);
    EXPECT_FALSE(item->InDrag());
    EXPECT_TRUE(controller_->TouchEnable());
    StepSeconds(0.3f);
    ExpectScale(item->transform(), 1.0f, "arrived");

    // It never raises the base button's click signal or event.
    Click(item);
    // Touch is back on at this point, so the silence comes from the drag button itself and not
    // from the touch flag.
    item->OnButtonClick();
    EXPECT_TRUE(clicked.empty());
}

TEST_F(StudioUIDragButtonTest, TouchComesBackWhenTheItemDiesOnItsWayBack) {
    auto* item = MakeDrag("Collection", true);
    DragAndDrop(item, 60.0f);
    // A quarter of the 2 s flight, so the item is destroyed while it still holds touch off.
    StepSeconds(0.5f);
    ASSERT_FALSE(controller_->TouchEnable());
    engine::Object::Destroy(item->gameObject());
    StepFrames(2);
    EXPECT_TRUE(controller_->TouchEnable());
    // Touch is held off by a count, not a plain flag. A flying item adds a hold and has to give it
    // back even when it is destroyed; a hold left behind would keep the buttons dead.
    EXPECT_EQ(controller_->TouchHoldCount(), 0);
}

TEST_F(StudioUIDragButtonTest, TwoOverlappingReturnsKeepTouchOffUntilBothHaveArrived) {
    auto* far = MakeDrag("Far", true);
    auto* near = MakeDrag("Near", true);
    // The first to leave arrives first: it must not give touch back while the other still flies.
    DragAndDrop(near, 30.0f); // 1 s
    // Touch is already held off by the first item here. The drag still has to start its own return
    // and add a second hold.
    DragAndDrop(far, 60.0f);  // 2 s
    // The near item arrived after 1 s. The far one has covered 36 of its 60 units, so its hold
    // alone keeps touch off.
    StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(X(near), 0.0f);
    EXPECT_FALSE(controller_->TouchEnable()) << "the far item is still on its way";
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(X(far), 0.0f);
    EXPECT_TRUE(controller_->TouchEnable());
}

// ---- selectable and start buttons

TEST_F(StudioUIButtonTest, ASelectableButtonSelectedAtRegistrationShowsItsLookAtOnce) {
    engine::Sprite* selectNormal = MakeSprite(10);
    engine::Sprite* selectPressed = MakeSprite(20);
    engine::Sprite* mainPressed = MakeSprite(30);
    engine::Image* main = nullptr;
    engine::Image* selectImage = nullptr;
    engine::GameObject* selectGo = nullptr;
    auto* button = MakeButton<studio::MirraUISelectableButton>(
        "Tab", std::function<void(studio::MirraUISelectableButton*)>([&](studio::MirraUISelectableButton* b) {
            // The main image sits on the button's own object here, which decides how it can be
            // hidden: turning that object off would take the button and its selected look with it.
            main = b->gameObject()->AddComponent<engine::Image>();
            selectGo = engine::GameObject::Create("Selected", b->transform());
            selectImage = selectGo->AddComponent<engine::Image>();
            selectImage->set_sprite(selectNormal);
            b->m_SelectGo = engine::Ref<engine::GameObject>(selectGo);
            b->selectPressSprite =
                studio::MirraOptionalSpriteProperty(engine::Ref<engine::Sprite>(selectPressed));
            // The pressed look runs only while the base press sprite is in use.
            b->pressSprite = studio::MirraOptionalSpriteProperty(engine::Ref<engine::Sprite>(mainPressed));
            // Writes the field and not the setter, as loaded scene data would. The look therefore
            // has to be applied by registration, since no setter has run.
            b->m_IsSelected = true;
        }));
    EXPECT_TRUE(selectGo->activeSelf());
    EXPECT_FALSE(main->enabled()) << "the main image on the button's own object: its component only";
    EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_EQ(button->m_SelectImage.get(), selectImage);

    // While the button is selected, a press changes the sprite of the selected image; the main
    // image is hidden and must be left alone.
    Down(button);
    EXPECT_EQ(selectImage->sprite().get(), selectPressed);
    EXPECT_EQ(main->sprite().get(), nullptr) << "the hidden main image keeps its sprite";
    Up(button);
    EXPECT_EQ(selectImage->sprite().get(), selectNormal);

    // The setter swaps the two looks at once: the selected object goes off and the main image
    // component comes back on, with no frame in between.
    button->set_IsSelected(false);
    EXPECT_FALSE(selectGo->activeSelf());
    EXPECT_TRUE(main->enabled());
}

TEST_F(StudioUIButtonTest, AMainImageOnAChildIsHiddenWithItsObject) {
    engine::GameObject* icon = nullptr;
    auto* button = MakeButton<studio::MirraUISelectableButton>(
        "Swatch",
        std::function<void(studio::MirraUISelectableButton*)>([&](studio::MirraUISelectableButton* b) {
            icon = engine::GameObject::Create("Icon", b->transform());
            icon->AddComponent<engine::Image>();
        }));
    // The image is on a child, so the whole child object is switched off. Compare the test above,
    // where just the component is disabled because the image shares the button's object.
    button->set_IsSelected(true);
    EXPECT_FALSE(icon->activeSelf());
    button->set_IsSelected(false);
    EXPECT_TRUE(icon->activeSelf());
}

TEST_F(StudioUIButtonTest, TheStartButtonPulsesOnceShownAndItsClickEntersTheMapWithoutASound) {
    auto* start = MakeButton<studio::MirraStartButton>("Start");
    // The object is active, yet Show has not been called. Hide goes by whether the button was
    // shown, not by whether its object is active.
    start->Hide();
    EXPECT_TRUE(start->gameObject()->activeSelf()) << "hiding a button that is not shown does nothing";

    // Switched off by hand so that Show has to activate the object itself.
    start->gameObject()->SetActive(false);
    start->Show();
    EXPECT_TRUE(start->gameObject()->activeSelf());
    ExpectScale(start->transform(), 0.0f, "it pops up from nothing");
    // Stops partway through the pop-up, so that a second Show which started over would visibly put
    // the scale back to 0.
    StepSeconds(0.4f);
    const float popping = start->transform()->localScale().x;
    EXPECT_GT(popping, 0.0f);
    start->Show();
    EXPECT_FLOAT_EQ(start->transform()->localScale().x, popping) << "a second Show starts nothing";
    // 1.8 s after the first Show the pop-up is over and the pulse has taken the scale past 1.
    StepSeconds(1.4f);
    EXPECT_GT(start->transform()->localScale().x, 1.0f) << "pulsing towards 1.1";

    std::vector<std::string>& clicked = RecordClicks();
    audio_->asked.clear();
    // Drops what was logged so far, so the scene message below must come from this click.
    ClearLog();
    Click(start);
    ExpectLogContains("EnterScene is Map");
    EXPECT_TRUE(audio_->asked.empty());
    // The start button has its own click path: it enters the scene without the base button's click
    // signal, so listeners of that signal do not hear about it.
    EXPECT_TRUE(clicked.empty());
    StepSeconds(1.0f);
    // An exact 1 a full second later means that the pulse was ended and the rest scale restored,
    // not just caught at a low point.
    ExpectScale(start->transform(), 1.0f, "the pulse stopped");

    // Show and Hide with no frame between them: Hide has to cope with a pop-up that has barely
    // begun, and must clear InShow so that a later Show works again.
    start->Show();
    start->Hide();
    EXPECT_FALSE(start->gameObject()->activeSelf());
    EXPECT_FALSE(start->InShow);
}

} // namespace
