#pragma once
// MirraFingerGestureController: turns the finger-gesture package's recognitions into the studio's
// gesture signals for the scenes that react to touches on the 3D world. It adds one recognizer per
// gesture kind (and the finger-down and finger-up detectors) to its own object when it registers,
// and passes each recognised gesture on, unchanged, while gestures are allowed: no modal popup
// open, the studio touch flag on, and not switched off by EnableFingerGestureSignal (ForceEnable
// passes whatever). Blocked gestures are dropped, not queued. Held by the studio main controller's
// template; owned by the engine, it lives as long as the controller.

#include "framework/kernel/injection/GameView.h"
#include "framework/services/KernelServices.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/inject/Signal.h"
#include "studio/ui/MirraFingerGestureSignals.h"

#include <memory>

namespace studio {

class MirraFingerGestureController : public fw::GameView {
    HF_COMPONENT(MirraFingerGestureController, "studio::MirraFingerGestureController")
    HF_INJECTABLE(MirraFingerGestureController, fw::GameView);

public:
    MirraFingerGestureController() = default;
    // The copy makes its own recognizers when it registers.
    MirraFingerGestureController(const MirraFingerGestureController& other)
        : fw::GameView(other), ForceEnable(other.ForceEnable) {}

    engine::Ref<gestures::TapRecognizer> mTapRecognizer;
    engine::Ref<gestures::DragRecognizer> mDragRecognizer;
    engine::Ref<gestures::DragRecognizer> mTwoFingerDragRecognizer;
    engine::Ref<gestures::PinchRecognizer> mPinchRecognizer;
    engine::Ref<gestures::SwipeRecognizer> mSwipeRecognizer;
    // Kept for scene data: no long-press recognizer is made.
    engine::Ref<gestures::GestureRecognizer> mPressRecognizer;
    engine::Ref<gestures::TwistRecognizer> mTwistRecognizer;
    engine::Ref<gestures::FingerDownDetector> mFingeDown;
    engine::Ref<gestures::FingerUpDetector> mFingeUp;

    HF_INJECT(std::shared_ptr<TapGestureSignal>, tapGestureSignal);
    HF_INJECT(std::shared_ptr<DragGestureSignal>, dragGestureSignal);
    HF_INJECT(std::shared_ptr<PinchGestureSignal>, pinchGestureSignal);
    HF_INJECT(std::shared_ptr<SwipeGestureSignal>, swipeGestureSignal);
    HF_INJECT(std::shared_ptr<TwoFingerDragGestureSignal>, twoFingerDragGestureSignal);
    HF_INJECT(std::shared_ptr<TwistGestureSignal>, twistGestureSignal);
    HF_INJECT(std::shared_ptr<DownEventSignal>, downEventSignal);
    HF_INJECT(std::shared_ptr<UpEventSignal>, upEventSignal);
    HF_INJECT(std::shared_ptr<EnableFingerGestureSignal>, enableGestureController);
    HF_INJECT(std::shared_ptr<fw::IModalityManager>, modalityManager);

    bool m_EnableGestures = true;
    // Scene data: gestures pass whatever the other conditions.
    bool ForceEnable = false;

    // Whether a recognised gesture is passed on now.
    bool EnableGesture() const;

protected:
    void OnRegister() override;
    void OnUnRegister() override;

private:
    void OnEnableGesture(bool enable) { m_EnableGestures = enable; }
    template <class S, class R> void Pass(const std::shared_ptr<S>& signal, const R& record) const {
        if (signal && EnableGesture()) {
            signal->Dispatch(record);
        }
    }

    inject::ListenerId m_EnableListener = 0;
    std::vector<base::EventToken> m_GestureTokens;
};

} // namespace studio
