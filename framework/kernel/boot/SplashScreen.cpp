/*
 * Shows the configured pictures one after another for as long as the task queue still has tasks,
 * then raises Done. Start prepares the renderer and camera, and ManualStart launches the Display
 * routine together with the queue. Display captures the current view, lets SetSprite change the
 * picture and waits the time it returns, while Update feeds the elapsed time to the transition
 * material. A set _processor is the shared sign that transitions are in use.
 */
#include "framework/kernel/boot/SplashScreen.h"

#include "framework/core/extensions/CameraUtils.h"
#include "framework/core/extensions/InputViews.h"
#include "framework/core/extensions/SceneObjectExtensions.h"
#include "framework/core/logging/CoreLogger.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/RenderTexture.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/render/SpriteRenderer.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/time/Time.h"

#include <algorithm>

namespace fw {

// The constructors and the destructor are defined here because SplashScreenHeld has a unique_ptr
// to CaptureCamera, which the header only declares; destroying it needs the complete class.
SplashScreen::SplashScreen(const SplashScreen&) = default;

SplashScreen::SplashScreen() = default;

SplashScreen::~SplashScreen() = default;

engine::Camera* SplashScreen::camera() const {
    return _camera.get();
}

ShaderProcessor* SplashScreen::processor() const {
    return _processor.get();
}

engine::Material* SplashScreen::transitionMaterial() const {
    return _material.get();
}

void SplashScreen::Awake() {
    _loggerModule = CoreLogger::RegisterModule("SplashScreen");
}

void SplashScreen::Start() {
    _renderer = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
    // Comes before ManualStart so that Display finds the capture camera and the transition in
    // place for its first picture.
    SetUpCamera();
    if (autoStart) {
        ManualStart();
    }
}

void SplashScreen::SetUpCamera() {
    // A camera near the splash screen: under its parent (or, without one, under itself).
    engine::Transform* parent = transform()->parent();
    engine::GameObject* searchRoot = parent != nullptr ? parent->gameObject() : gameObject();
    engine::Camera* camera = searchRoot->GetComponentInChildren<engine::Camera>();
    if (camera == nullptr) {
        camera = GameObjectExtensions::AddMissingComponent<engine::Camera>(
            engine::GameObject::Create("Splash_Camera"));
    }
    // Applies to a camera that was found as well as to a new one, so an existing camera near the
    // splash screen is switched to orthographic and moved.
    camera->set_orthographic(true);
    camera->transform()->set_position(engine::Vector3(0, 0, -1));
    _camera = engine::Ref<engine::Camera>(camera);
    _captureCamera = std::make_unique<CaptureCamera>(camera);

    engine::Material* effect = transition.effect.get();
    if (effect == nullptr) {
        return;
    }
    auto* processor = GameObjectExtensions::AddMissingComponent<ShaderProcessor>(camera->gameObject());
    // Works on a copy, so the values set below do not change the material that other users of the
    // effect share.
    engine::Material* copy = engine::Material::Create(*effect);
    if (copy == nullptr) {
        return;
    }
    copy->SetTexture("_tex1", _captureCamera->Texture());
    copy->SetFloat("_startTime", 0);
    copy->SetFloat("_endTime", transition.duration);
    // Starts with the blend at its end: with a duration of 2, _endTime and _now are both 2 until
    // Update writes the time since a switch.
    copy->SetFloat("_now", transition.duration);
    processor->material = engine::Ref<engine::Material>(copy);
    _processor = engine::Ref<ShaderProcessor>(processor);
    _material = engine::Ref<engine::Material>(copy);
}

void SplashScreen::Update() {
    // _switchTime stays 0 until one picture replaces another, so the first picture appears without
    // a blend.
    if (_processor.get() == nullptr || _switchTime <= 0) {
        return;
    }
    if (engine::Material* material = _material.get()) {
        // A switch at 10 s gives 0.5 at 10.5 s. The value keeps growing past _endTime until the
        // next switch.
        material->SetFloat("_now", engine::Time::time() - _switchTime);
    }
}

void SplashScreen::ManualStart() {
    if (_displayStarted) {
        CoreLogger::LogNotice(_loggerModule, "splash screen already started - ignored");
        return;
    }
    // Not cleared again in this class, which is what keeps it to one Display routine and one Done
    // per instance.
    _displayStarted = true;
    StartCoroutine(Display(), "SplashScreen");
    TaskQueue::ManualStart();
}

void SplashScreen::AutoFit() {
    engine::Camera* camera = _camera.get();
    engine::Sprite* shown = _shown.get();
    if (camera == nullptr || shown == nullptr) {
        return;
    }
    // The orthographic size is half the height of the view, so a sprite 10 units high gives 5 and
    // fills the view vertically. The width is not considered.
    camera->set_orthographicSize(shown->bounds().size().y * 0.5f);
}

float SplashScreen::SetSprite(const SplashScreenSegment& segment) {
    engine::Sprite* sprite = segment.sprite.get();
    if (sprite != nullptr && _shown.get() == sprite) {
        // The picture is already up, so there is nothing to wait for. A null sprite does not take
        // this way out: it clears the renderer and still gets its delay.
        return 0;
    }
    CoreLogger::LogDebug(_loggerModule, "setting new sprite");
    _shown = engine::Ref<engine::Sprite>(sprite);
    if (engine::SpriteRenderer* renderer = _renderer.get()) {
        renderer->set_sprite(sprite);
    }
    if (autoFit) {
        AutoFit();
    }
    // With a transition the wait is at least as long as the blend: a delay of 1 and a duration of
    // 2 give 2, and without a processor 1.
    return _processor.get() != nullptr ? std::max(segment.delay, transition.duration) : segment.delay;
}

engine::Routine SplashScreen::Display() {
    _shown.Reset();
    if (engine::SpriteRenderer* renderer = _renderer.get()) {
        renderer->set_sprite(nullptr);
    }
    // Tasks queued before the runner starts are counted once it has had a frame.
    co_yield nullptr;
    const int taskCount = Count();
    CoreLogger::LogDebug(_loggerModule, base::Format("starting with {0} sprites and {1} tasks...",
                                                     static_cast<int>(segments.size()), taskCount));
    if (segments.empty()) {
        // Without pictures the routine only waits for the queue, so Done is still raised once the
        // tasks are finished.
        while (TasksPending()) {
            co_yield engine::WaitForEndOfFrame{};
        }
        CoreLogger::LogDebug(_loggerModule, base::Format("finished with 0 sprites and {0} tasks", taskCount));
        _done.Raise();
        co_return;
    }
    int shown = 0;
    const int n = static_cast<int>(segments.size());
    // The queue is checked only between pictures, so one that runs empty during a wait lets the
    // current picture finish its time first. If it is already empty here, no picture is shown at
    // all.
    while (TasksPending()) {
        // The last frame of the old picture, for the transition to blend from.
        if (_captureCamera) {
            _captureCamera->Capture();
        }
        if (_shown.IsAlive()) {
            _switchTime = engine::Time::time();
        }
        // This is the one yield that each pass is sure to reach. Without it the loop would spin
        // inside a single frame whenever SetSprite returns 0, and the tasks could not advance.
        co_yield nullptr;
        const float wait = SetSprite(segments[static_cast<std::size_t>(_splashIndex)]);
        if (wait > 0) {
            co_yield engine::WaitForSeconds{wait};
        }
        ++shown;
        // With three pictures a cyclic run goes 0, 1, 2, 0, while the other stays at 2. From then
        // on SetSprite returns 0 for the unchanged sprite and the loop just polls the queue.
        _splashIndex = cyclic ? (_splashIndex + 1) % n : std::min(_splashIndex + 1, n - 1);
    }
    CoreLogger::LogDebug(_loggerModule, base::Format("done showing {0} sprites out of {1}, with {2} tasks",
                                                     shown, n, taskCount));
    _done.Raise();
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::SplashScreen)
