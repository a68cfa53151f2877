#pragma once
// GameSignals: the class-wide signal hub of the care and training activities: the drawing tip, the
// dance and taming games, the training and activity progress bars, the feeding bucket and stir item
// and the stable cleaning. The signals are made on first use and kept for the running engine's world;
// every user adds its own listeners and removes them before it goes away. ShowMainStoreSignal and
// InterruptDrawSignal are declared for the store and the drawing tip but nothing sends them yet.
// Main thread only.

#include "runtime/engine/math/Vector3.h"
#include "runtime/inject/Signal.h"

// The gesture package's results, defined with its shape recognizers.
namespace gestures {
struct PointCloudGesture;
struct ShapeRecognitionResult;
} // namespace gestures

namespace game {

using gestures::PointCloudGesture;
using gestures::ShapeRecognitionResult;

class GameSignals {
public:
    // A drawn gesture missed.
    static inject::Signal<>& DrawMissSignal();
    // A gesture was recognised at the position; the flag tells whether it completed the trick.
    static inject::Signal<engine::Vector3, bool>& DrawSuccessSignal();
    // The dance asks the drawing tip for the drawing of this index.
    static inject::Signal<int>& PlayDrawSingal();
    static inject::Signal<PointCloudGesture>& DrawGestureSignal();
    static inject::Signal<bool>& DrawEnableSignal();
    static inject::Signal<>& InterruptDrawSignal();
    static inject::Signal<>& ShowMainStoreSignal();
    // Points added to the running activity's progress bar.
    static inject::Signal<int>& ProcessBarFill();
    // The progress bar starts again at 0.
    static inject::Signal<>& ProcessBarInit();
    static inject::Signal<ShapeRecognitionResult>& DrawNewGestureSignal();
    // The progress bar is full.
    static inject::Signal<>& ProcessBarFinish();
    // The bucket was poured for the horse.
    static inject::Signal<>& FeedSignal();
    // The taming game lost its last heart.
    static inject::Signal<>& TamingCompleteSignal();
    // One stirring move of the feeding game.
    static inject::Signal<>& RotateStainSignal();
    static inject::Signal<>& FruitGameLoseSignal();
};

} // namespace game
