#pragma once
// The finger-gesture signals, each a class of its own, bound as singletons of the game context
// (every listener is a game-context view). MirraFingerGestureController dispatches the eight
// gesture signals with the package's records, unchanged, while gestures are allowed;
// EnableFingerGestureSignal switches them on or off (nothing in the game sends it; scenes may).

#include "runtime/gestures/DragRecognizer.h"
#include "runtime/gestures/FingerDownDetector.h"
#include "runtime/gestures/FingerUpDetector.h"
#include "runtime/gestures/PinchRecognizer.h"
#include "runtime/gestures/SwipeRecognizer.h"
#include "runtime/gestures/TapRecognizer.h"
#include "runtime/gestures/TwistRecognizer.h"
#include "runtime/inject/Signal.h"

namespace studio {

class TapGestureSignal : public inject::Signal<gestures::TapGesture> {};
class DragGestureSignal : public inject::Signal<gestures::DragGesture> {};
class PinchGestureSignal : public inject::Signal<gestures::PinchGesture> {};
class SwipeGestureSignal : public inject::Signal<gestures::SwipeGesture> {};
class TwoFingerDragGestureSignal : public inject::Signal<gestures::DragGesture> {};
class TwistGestureSignal : public inject::Signal<gestures::TwistGesture> {};
class DownEventSignal : public inject::Signal<gestures::FingerDownEvent> {};
class UpEventSignal : public inject::Signal<gestures::FingerUpEvent> {};
class EnableFingerGestureSignal : public inject::Signal<bool> {};

} // namespace studio
