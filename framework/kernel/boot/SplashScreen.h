#pragma once
// SplashScreen: a task queue that shows a series of pictures while its queued start-up tasks run,
// and raises Done once when the queue has run empty. The first scene's initializer queues the
// kernel's start-up in it. A second ManualStart is ignored (one display routine, one Done). Owned
// by the engine, with its scene.
#include "framework/core/tasks/AtomicEvent.h"
#include "framework/core/tasks/TaskQueue.h"
#include "runtime/engine/core/Ref.h"

#include <vector>

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace fw {

struct SplashScreenSegment {
    engine::Ref<engine::Sprite> sprite;
    // Seconds the picture is shown at least.
    float delay = 0;
};

struct SplashTransition {
    // Seconds of the blend between two pictures (used when an effect is set).
    float duration = 2;
    bool hasEffect = false;
};

class SplashScreen : public TaskQueue {
    HF_COMPONENT(SplashScreen, "fw::SplashScreen")
public:
    SplashScreen() = default;
    SplashScreen(const SplashScreen& other)
        : TaskQueue(other), autoFit(other.autoFit), segments(other.segments), cyclic(other.cyclic),
          transition(other.transition) {}

    void ManualStart() override;
    AtomicEvent<>& Done() { return _done; }
    bool TasksPending() const { return Count() > 0; }
    // Shows the segment; the seconds to wait before the next step.
    float SetSprite(const SplashScreenSegment& segment);

    bool autoFit = true;
    std::vector<SplashScreenSegment> segments;
    bool cyclic = false;
    SplashTransition transition;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Display();
    engine::SpriteRenderer* _renderer = nullptr;
    engine::Sprite* _shown = nullptr;
    int _splashIndex = 0;
    float _switchTime = 0;
    int _loggerModule = 0;
    bool _displayStarted = false;
    AtomicEvent<> _done;
};

} // namespace fw
