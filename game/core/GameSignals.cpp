/*
 * Gives unrelated parts of the game shared signals to meet on, without knowing each other. Each
 * accessor returns a reference to one member of a single Signals struct, which All() fetches from
 * the engine world's storage. Sender and listener therefore reach the same object as long as they
 * run in the same world.
 */
#include "game/core/GameSignals.h"

#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {

// One member per accessor; a new signal needs a member here as well as its accessor. The gesture
// types are only forward-declared in the header, so code that sends or reads those payloads must
// include their definitions.
struct Signals {
    inject::Signal<> drawMiss;
    inject::Signal<engine::Vector3, bool> drawSuccess;
    inject::Signal<int> playDraw;
    inject::Signal<PointCloudGesture> drawGesture;
    inject::Signal<bool> drawEnable;
    inject::Signal<> interruptDraw;
    inject::Signal<> showMainStore;
    inject::Signal<int> processBarFill;
    inject::Signal<> processBarInit;
    inject::Signal<ShapeRecognitionResult> drawNewGesture;
    inject::Signal<> processBarFinish;
    inject::Signal<> feed;
    inject::Signal<> tamingComplete;
    inject::Signal<> rotateStain;
    inject::Signal<> fruitGameLose;
};

// Looked up on every call instead of being kept in a static, so the accessors follow a change of
// world. For the same reason a returned reference should not outlive its world.
Signals& All() {
    return studio::detail::World<Signals>();
}

} // namespace

inject::Signal<>& GameSignals::DrawMissSignal() {
    return All().drawMiss;
}
inject::Signal<engine::Vector3, bool>& GameSignals::DrawSuccessSignal() {
    return All().drawSuccess;
}
inject::Signal<int>& GameSignals::PlayDrawSingal() {
    return All().playDraw;
}
inject::Signal<PointCloudGesture>& GameSignals::DrawGestureSignal() {
    return All().drawGesture;
}
inject::Signal<bool>& GameSignals::DrawEnableSignal() {
    return All().drawEnable;
}
inject::Signal<>& GameSignals::InterruptDrawSignal() {
    return All().interruptDraw;
}
inject::Signal<>& GameSignals::ShowMainStoreSignal() {
    return All().showMainStore;
}
inject::Signal<int>& GameSignals::ProcessBarFill() {
    return All().processBarFill;
}
inject::Signal<>& GameSignals::ProcessBarInit() {
    return All().processBarInit;
}
// Separate from DrawGestureSignal and with a different payload: a listener on one does not hear
// the other.
inject::Signal<ShapeRecognitionResult>& GameSignals::DrawNewGestureSignal() {
    return All().drawNewGesture;
}
inject::Signal<>& GameSignals::ProcessBarFinish() {
    return All().processBarFinish;
}
inject::Signal<>& GameSignals::FeedSignal() {
    return All().feed;
}
inject::Signal<>& GameSignals::TamingCompleteSignal() {
    return All().tamingComplete;
}
inject::Signal<>& GameSignals::RotateStainSignal() {
    return All().rotateStain;
}
inject::Signal<>& GameSignals::FruitGameLoseSignal() {
    return All().fruitGameLose;
}

} // namespace game
