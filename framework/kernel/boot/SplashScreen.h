#pragma once
// SplashScreen: a task queue that shows a series of pictures while its queued start-up tasks run,
// and raises Done once when the queue has run empty. The first scene's initializer queues the
// kernel's start-up in it. Between two pictures it can play a shader transition: before each switch
// the current view is captured into a texture, and the transition material on the camera (through
// a ShaderProcessor) blends from that texture to the new picture over the transition's duration.
// A second ManualStart is ignored (one display routine, one Done). Owned by the engine, with its
// scene; it owns its capture camera and its copy of the transition material.
#include "framework/core/tasks/AtomicEvent.h"
#include "framework/core/tasks/TaskQueue.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Camera;
class Material;
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace fw {

class CaptureCamera;
class ShaderProcessor;

struct SplashScreenSegment {
    engine::Ref<engine::Sprite> sprite;
    // Seconds the picture is shown at least.
    float delay = 0;
};

// What a SplashScreen holds once it runs; a clone of its template starts without it.
struct SplashScreenHeld {
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::SpriteRenderer> _renderer;
    std::unique_ptr<CaptureCamera> _captureCamera;
    engine::Ref<ShaderProcessor> _processor;
    engine::Ref<engine::Material> _material;
    // The picture shown; empty before the first and once that sprite is destroyed.
    engine::Ref<engine::Sprite> _shown;
    int _splashIndex = 0;
    float _switchTime = 0;
    int _loggerModule = 0;
    bool _displayStarted = false;
    AtomicEvent<> _done;
};

class SplashScreen : public TaskQueue,
                     private base::FreshOnCopyFields<SplashScreenHeld> {
    HF_COMPONENT(SplashScreen, "fw::SplashScreen")
public:
    struct Transition {
        // The transition shader's material; none means pictures change without a transition.
        engine::Ref<engine::Material> effect;
        // Seconds of the blend between two pictures.
        float duration = 2;
    };

    SplashScreen();
    SplashScreen(const SplashScreen& other);
    ~SplashScreen() override;

    void ManualStart() override;
    AtomicEvent<>& Done() { return _done; }
    bool TasksPending() const { return Count() > 0; }
    // Shows the segment; the seconds to wait before the next step.
    float SetSprite(const SplashScreenSegment& segment);
    // Fits the camera's orthographic size to half the height of the shown sprite.
    void AutoFit();

    engine::Camera* camera() const;
    ShaderProcessor* processor() const;
    // The splash screen's own copy of the transition material; none without an effect.
    engine::Material* transitionMaterial() const;
    CaptureCamera* captureCamera() const { return _captureCamera.get(); }

    bool autoFit = true;
    std::vector<SplashScreenSegment> segments;
    bool cyclic = false;
    Transition transition;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine Display();
    void SetUpCamera();
};

} // namespace fw
