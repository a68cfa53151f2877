/*
 * Sets up gesture recognition on the component's own object and relays the results to injected
 * signals. OnRegister creates the recognizers and subscribes to them; each callback goes through
 * Pass, which asks EnableGesture at that moment, so a change in the conditions takes effect with
 * the next gesture. OnUnRegister undoes the subscriptions by position in the token list, which
 * ties the two methods together.
 */
#include "studio/ui/MirraFingerGestureController.h"

#include "runtime/engine/core/GameObject.h"
#include "studio/core/MirraMainController.h"

HF_REGISTER_COMPONENT(studio::MirraFingerGestureController)

namespace studio {

namespace {

// Shared setup for the recognizers proper; the finger-down and finger-up detectors are added
// without it. Message sending is switched off because results are taken from the event
// subscriptions made in OnRegister.
template <class R> R* AddRecognizer(engine::GameObject* go) {
    R* r = go->AddComponent<R>();
    r->sendMessages = false;
    r->exclusive = true;
    return r;
}

} // namespace

bool MirraFingerGestureController::EnableGesture() const {
    if (ForceEnable) {
        return true;
    }
    if (!m_EnableGestures || (modalityManager && modalityManager->IsModalPresent())) {
        return false;
    }
    // With no main controller there is no touch flag to consult, so gestures pass.
    const MirraMainController* main = MirraMainController::Instance();
    return main == nullptr || main->TouchEnable();
}

void MirraFingerGestureController::OnRegister() {
    fw::GameView::OnRegister();
    if (enableGestureController) {
        m_EnableListener =
            enableGestureController->AddListener([this](bool enable) { OnEnableGesture(enable); });
    }
    engine::GameObject* go = gameObject();
    auto* tap = AddRecognizer<gestures::TapRecognizer>(go);
    auto* swipe = AddRecognizer<gestures::SwipeRecognizer>(go);
    auto* drag = AddRecognizer<gestures::DragRecognizer>(go);
    auto* twoFingerDrag = AddRecognizer<gestures::DragRecognizer>(go);
    // Both drag recognizers sit on the same object and raise the same kind of event. The finger
    // count set here is what sets this one apart, and its events go to a separate signal.
    twoFingerDrag->set_RequiredFingerCount(2);
    auto* pinch = AddRecognizer<gestures::PinchRecognizer>(go);
    auto* twist = AddRecognizer<gestures::TwistRecognizer>(go);
    auto* down = go->AddComponent<gestures::FingerDownDetector>();
    auto* up = go->AddComponent<gestures::FingerUpDetector>();
    mTapRecognizer = engine::Ref<gestures::TapRecognizer>(tap);
    mSwipeRecognizer = engine::Ref<gestures::SwipeRecognizer>(swipe);
    mDragRecognizer = engine::Ref<gestures::DragRecognizer>(drag);
    mTwoFingerDragRecognizer = engine::Ref<gestures::DragRecognizer>(twoFingerDrag);
    mPinchRecognizer = engine::Ref<gestures::PinchRecognizer>(pinch);
    mTwistRecognizer = engine::Ref<gestures::TwistRecognizer>(twist);
    mFingeDown = engine::Ref<gestures::FingerDownDetector>(down);
    mFingeUp = engine::Ref<gestures::FingerUpDetector>(up);

    // The order here is a contract with OnUnRegister, which matches tokens to events by index:
    // tap, drag, pinch, swipe, two-finger drag, twist, down, up. It differs from the order of
    // creation above. The callbacks capture this, so they must not outlive the component.
    m_GestureTokens = {
        tap->OnTap.Subscribe([this](const gestures::TapGesture& g) { Pass(tapGestureSignal, g); }),
        drag->OnDrag.Subscribe([this](const gestures::DragGesture& g) { Pass(dragGestureSignal, g); }),
        pinch->OnPinch.Subscribe([this](const gestures::PinchGesture& g) { Pass(pinchGestureSignal, g); }),
        swipe->OnSwipe.Subscribe([this](const gestures::SwipeGesture& g) { Pass(swipeGestureSignal, g); }),
        twoFingerDrag->OnDrag.Subscribe(
            [this](const gestures::DragGesture& g) { Pass(twoFingerDragGestureSignal, g); }),
        twist->OnTwist.Subscribe([this](const gestures::TwistGesture& g) { Pass(twistGestureSignal, g); }),
        down->OnFingerDown.Subscribe(
            [this](const gestures::FingerDownEvent& e) { Pass(downEventSignal, e); }),
        up->OnFingerUp.Subscribe([this](const gestures::FingerUpEvent& e) { Pass(upEventSignal, e); }),
    };
}

void MirraFingerGestureController::OnUnRegister() {
    // An id of 0 means no listener was added.
    if (enableGestureController && m_EnableListener != 0) {
        enableGestureController->RemoveListener(m_EnableListener);
        m_EnableListener = 0;
    }
    // The tokens are used only as a complete set; before registration the list is empty and
    // indexing it would read out of bounds. Adding a subscription in OnRegister means changing
    // this count and adding a matching call below.
    if (m_GestureTokens.size() == 8) {
        std::size_t i = 0;
        auto off = [&](auto* recognizer, auto member) {
            if (recognizer != nullptr) {
                (recognizer->*member).Unsubscribe(m_GestureTokens[i]);
            }
            // The index advances even when a recognizer is gone, so later tokens stay paired with
            // their events. If the drag recognizer is missing, index 1 is skipped and pinch still
            // uses token 2.
            ++i;
        };
        off(mTapRecognizer.get(), &gestures::TapRecognizer::OnTap);
        off(mDragRecognizer.get(), &gestures::DragRecognizer::OnDrag);
        off(mPinchRecognizer.get(), &gestures::PinchRecognizer::OnPinch);
        off(mSwipeRecognizer.get(), &gestures::SwipeRecognizer::OnSwipe);
        off(mTwoFingerDragRecognizer.get(), &gestures::DragRecognizer::OnDrag);
        off(mTwistRecognizer.get(), &gestures::TwistRecognizer::OnTwist);
        off(mFingeDown.get(), &gestures::FingerDownDetector::OnFingerDown);
        off(mFingeUp.get(), &gestures::FingerUpDetector::OnFingerUp);
    }
    // An empty list makes a repeated call skip the block above.
    m_GestureTokens.clear();
    fw::GameView::OnUnRegister();
}

} // namespace studio
