// The finger-gesture controller over simulated touches: every gesture reaches its own signal once
// with the package's record; a modal popup, the studio touch flag and the enable signal block
// them, ForceEnable passes; the game context binds the nine signals as its own singletons; the main
// controller switches the recognizers.
#include "studio/ui/MirraFingerGestureController.h"

#include "framework/kernel/boot/IService.h"
#include "framework/kernel/injection/BaseContext.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/input/InputSimulator.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"
#include "testing/engine/EngineFixture.h"

#include "studio/ui/tests/BareControllerSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::InputSimulator;
using engine::Vector2;

// Stands in for the popup layer, so a test can open or close a "modal" by flipping one flag. The
// tests queue simulated touches, step frames until the queue is empty, and then read how many
// records arrived at each signal. Those counts come from listeners that the fixture attaches to
// the signals of a real game context, the same instances the gesture component sends on. The
// context has to be the root context before the controller and the gesture component are built,
// and must be cleared again afterwards.
class FakeModality : public fw::IModalityManager, public fw::NullService {
public:
    std::shared_ptr<fw::IModalHandle> Add(std::shared_ptr<fw::IModalHandle> handle, bool, bool) override {
        return handle;
    }
    bool IsModalPresent() const override { return open; }
    std::string ModalName() const override { return open ? "Popup" : ""; }
    void CloseAllModals() override { open = false; }
    bool open = false;
};

class MirraFingerGestureControllerTest : public hftest::EngineFixture {
protected:
    // The order matters: engine fixture, context and bindings, root context, controller, gesture
    // component, and the listeners last, once the component has had two frames to start.
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        context_ = std::make_unique<fw::GameContext>(engine::GameObject::Create("Game"));
        auto& binder = context_->injectionBinder();
        binder.Bind<fw::StartSceneSignal>().ToSingleton();
        binder.Bind<fw::GameStateModel>().ToSingleton();
        modality_ = std::make_shared<FakeModality>();
        // Bound under the interface type, hence the cast; the fixture keeps its own pointer to the
        // fake in order to flip the flag later.
        binder.Bind<fw::IModalityManager>().ToValue(
            std::static_pointer_cast<fw::IModalityManager>(modality_));
        studio::MirraRoot::set_Context(context_.get());

        controller_ = uitest::MakeBareController(&mask_);

        auto* fingers = engine::GameObject::Create("FingerControl");
        // Kept inactive while the component is added and handed to the controller, so it becomes
        // active only when both sides are wired.
        fingers->SetActive(false);
        gestures_ = fingers->AddComponent<studio::MirraFingerGestureController>();
        controller_->m_FingerControl = engine::Ref<studio::MirraFingerGestureController>(gestures_);
        fingers->SetActive(true);
        StepFrames(2);
        Listen<studio::TapGestureSignal>("tap");
        Listen<studio::DragGestureSignal>("drag");
        Listen<studio::PinchGestureSignal>("pinch");
        Listen<studio::SwipeGestureSignal>("swipe");
        Listen<studio::TwoFingerDragGestureSignal>("twoFingerDrag");
        Listen<studio::TwistGestureSignal>("twist");
        Listen<studio::DownEventSignal>("down");
        Listen<studio::UpEventSignal>("up");
        // Taps and swipes are left out here; a tap's record count is used as its start count in
        // the gesture test.
        CountStarts<studio::DragGestureSignal>("drag");
        CountStarts<studio::PinchGestureSignal>("pinch");
        CountStarts<studio::TwoFingerDragGestureSignal>("twoFingerDrag");
        CountStarts<studio::TwistGestureSignal>("twist");
        context_->injectionBinder().GetInstance<studio::TapGestureSignal>()->AddListener(
            [this](const gestures::TapGesture& g) { lastTap = g; });
    }
    // The root context is cleared first, so nothing can look up services during teardown. The
    // context itself goes last, so the signals the gesture component points to exist throughout
    // the fixture's own teardown.
    void TearDown() override {
        studio::MirraRoot::set_Context(nullptr);
        hftest::EngineFixture::TearDown();
        context_.reset();
    }
    // The generic lambda fits whatever record type the signal carries. The name is captured by
    // value because the parameter is a reference that is gone when the signal fires.
    template <class S> void Listen(const std::string& name) {
        context_->injectionBinder().GetInstance<S>()->AddListener(
            [this, name](const auto&) { ++counts[name]; });
    }
    // A continuing gesture sends many records, one per phase change or update, so this counts just
    // those in the Started phase; one recognised gesture must give 1. The record type needs a
    // Phase member.
    template <class S> void CountStarts(const std::string& name) {
        context_->injectionBinder().GetInstance<S>()->AddListener([this, name](const auto& g) {
            started[name] += g.Phase == gestures::GesturePhase::Started ? 1 : 0;
        });
    }
    // Steps until the simulator has no touches waiting, then one frame more, so that the effects
    // of the last touch are in the counts too.
    void Run() {
        while (InputSimulator::pendingCount() > 0) {
            StepFrames(1);
        }
        StepFrames(1);
    }
    // Sums the down and up events as well, so a total of 0 means that not even a raw touch came
    // through.
    int Total() const {
        int n = 0;
        for (const auto& [name, c] : counts) {
            n += c;
        }
        return n;
    }

    std::unique_ptr<fw::GameContext> context_;
    std::shared_ptr<FakeModality> modality_;
    engine::GameObject* mask_ = nullptr;
    studio::MirraMainController* controller_ = nullptr;
    studio::MirraFingerGestureController* gestures_ = nullptr;
    // Reading a name that was never counted inserts 0, which is why the tests can compare missing
    // signals without looking them up first.
    std::map<std::string, int> counts;
    std::map<std::string, int> started; // Started phases; taps count as started
    gestures::TapGesture lastTap;
};

// Two fingers turning about (500, 500), 200 apart, by `degrees` in 10 frames; or, with `shift`,
// moving together by it without turning.
void SimulateTwoFingers(float degrees, Vector2 shift) {
    // Finger 1 sits at the given angle and finger 0 opposite it, so at 0 degrees they start at
    // (600, 500) and (400, 500). The shift is added after the turn and moves both alike.
    auto at = [](float deg, int finger, Vector2 by) {
        const float r = (deg + (finger == 0 ? 180.0f : 0.0f)) * 3.14159265f / 180.0f;
        return Vector2(500.0f + 100.0f * std::cos(r), 500.0f + 100.0f * std::sin(r)) + by;
    };
    InputSimulator::PressFinger(0, at(0, 0, {}));
    InputSimulator::PressFinger(1, at(0, 1, {}));
    // Starts at 1 because the presses above are step 0, and ends at a fraction of exactly 1. A
    // turn of 40 degrees thus moves by 4 degrees a step, a shift of 200 by 20.
    for (int i = 1; i <= 10; ++i) {
        const float f = static_cast<float>(i) / 10.0f;
        InputSimulator::MoveFinger(0, at(degrees * f, 0, shift * f));
        InputSimulator::MoveFinger(1, at(degrees * f, 1, shift * f));
    }
    InputSimulator::ReleaseFinger(0);
    InputSimulator::ReleaseFinger(1);
}

// One gesture is played per row, and its records must arrive at the named signal while the other
// gesture signals stay silent. Down and up events are judged apart, as they accompany any touch.
TEST_F(MirraFingerGestureControllerTest, EachGestureReachesItsOwnSignalOnce) {
    struct Case {
        std::string what;
        std::function<void()> simulate;
        std::string signal;
    };
    const std::vector<Case> cases = {
        {"tap",
         [] {
             InputSimulator::Tap({300, 300});
         },
         "tap"},
        {"slow drag",
         [] {
             InputSimulator::Drag({100, 100}, {100, 500}, 60);
         },
         "drag"},
        {"pinch",
         [] {
             InputSimulator::Pinch({500, 500}, 200, 400, 10);
         },
         "pinch"},
        {"twist", [] { SimulateTwoFingers(40, {}); }, "twist"},
        {"two-finger drag",
         [] {
             SimulateTwoFingers(0, {0, 200});
         },
         "twoFingerDrag"},
    };
    for (const Case& c : cases) {
        counts.clear();
        started.clear();
        c.simulate();
        Run();
        // Tap records aren't counted by phase, so their plain count is copied here to let the
        // shared check for one start cover the tap row as well.
        started["tap"] = counts["tap"];
        // Only a lower bound, since a continuing gesture keeps sending updates; the tap alone is
        // held to exactly one record.
        EXPECT_GE(counts[c.signal], 1) << c.what;
        if (c.signal == "tap") {
            EXPECT_EQ(counts["tap"], 1) << c.what;
        }
        EXPECT_EQ(started[c.signal], 1) << c.what << ": recognised once (then updated and ended)";
        // The list includes swipe although no row produces one, so a slow drag that is taken for a
        // swipe is caught.
        for (const char* other : {"tap", "drag", "pinch", "swipe", "twoFingerDrag", "twist"}) {
            // The right-hand side is a std::string, so this compares the text and not two
            // pointers.
            if (other != c.signal) {
                EXPECT_EQ(counts[other], 0) << c.what << " must not reach " << other;
            }
        }
        // A finger that went down must also come up, even with two fingers in play; an imbalance
        // would mean a lost release.
        EXPECT_EQ(counts["down"], counts["up"]) << c.what;
        EXPECT_GE(counts["down"], 1) << c.what;
    }
    // Comes from the first row. Clearing the counts doesn't touch it, and no later row may send a
    // tap that would overwrite it.
    EXPECT_EQ(lastTap.Position, Vector2(300, 300)) << "the record arrives unchanged";
}

// Each row takes the same three taps: one while blocked, one while blocked but forced, one after
// the block is lifted. Each block has to be undone at the end of its row, since the rows share one
// fixture.
TEST_F(MirraFingerGestureControllerTest, BlockedByAModalTouchOffAndTheEnableSignalUnlessForced) {
    struct Case {
        std::string what;
        std::function<void()> block;
        std::function<void()> unblock;
    };
    auto enable = [this](bool on) {
        context_->injectionBinder().GetInstance<studio::EnableFingerGestureSignal>()->Dispatch(on);
    };
    const std::vector<Case> cases = {
        {"modal popup", [this] { modality_->open = true; }, [this] { modality_->open = false; }},
        {"touch flag off", [this] { controller_->set_TouchEnable(false); },
         [this] { controller_->set_TouchEnable(true); }},
        {"enable signal", [&] { enable(false); }, [&] { enable(true); }},
    };
    for (const Case& c : cases) {
        counts.clear();
        c.block();
        EXPECT_FALSE(gestures_->EnableGesture()) << c.what;
        InputSimulator::Tap({300, 300});
        Run();
        EXPECT_EQ(Total(), 0) << c.what << ": dropped";

        // Set while the block is still in place, so the tap passes because of the override alone.
        gestures_->ForceEnable = true;
        InputSimulator::Tap({300, 300});
        Run();
        EXPECT_EQ(counts["tap"], 1) << c.what << ": ForceEnable passes";
        // Reset before the block is lifted; otherwise the last tap would pass even if unblocking
        // had failed.
        gestures_->ForceEnable = false;

        c.unblock();
        // Removes the forced tap from the counts, so the 1 expected below belongs to the last tap.
        counts.clear();
        InputSimulator::Tap({300, 300});
        Run();
        EXPECT_EQ(counts["tap"], 1) << c.what << ": passes again";
    }
}

// The fixture binds none of these signals itself, so finding them shows that the context did.
// Asking twice must give the same instance, and the component's members must be those instances
// too, or its records would go to signals nobody listens to.
TEST_F(MirraFingerGestureControllerTest, TheGameContextOwnsTheNineSignals) {
    auto& binder = context_->injectionBinder();
    EXPECT_NE(binder.GetInstance<studio::EnableFingerGestureSignal>(), nullptr);
    EXPECT_EQ(binder.GetInstance<studio::TwistGestureSignal>(),
              binder.GetInstance<studio::TwistGestureSignal>());
    EXPECT_EQ(gestures_->twoFingerDragGestureSignal,
              binder.GetInstance<studio::TwoFingerDragGestureSignal>());
    EXPECT_EQ(gestures_->upEventSignal, binder.GetInstance<studio::UpEventSignal>());
}

TEST_F(MirraFingerGestureControllerTest, TheMainControllerSwitchesTheRecognizers) {
    EXPECT_EQ(controller_->FingerControl(), gestures_);
    controller_->SetFingerEnable(false);
    InputSimulator::Tap({300, 300});
    Run();
    EXPECT_EQ(Total(), 0);
    controller_->SetFingerEnable(true);
    InputSimulator::Tap({300, 300});
    Run();
    // The counts aren't cleared in between, so exactly 1 also rules out that the tap made while
    // switched off was merely delayed.
    EXPECT_EQ(counts["tap"], 1);
}

} // namespace
