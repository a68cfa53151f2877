#pragma once
// Views over the camera and the pointer: SceneCamera frames a background from a distance that fits
// its size, ShaderProcessor draws a camera's image through a material, TouchUtils answers touch
// queries, and GestureController detects swipes. Components owned by the engine; main thread only,
// except subscribing to OnSwipeEvent, which is safe from any thread.

#include "framework/core/tasks/AtomicEvent.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/render/Material.h"

#include <functional>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class RenderTexture;
class Texture;
class Transform;
} // namespace engine

namespace fw {

// Places the camera of its object each frame at centre - distance * direction, the centre being the
// background's position (or the origin) and the direction the configured `normal` turned by the
// background's rotation. The rotation is applied to the configured direction afresh each frame.
class SceneCamera : public engine::MonoBehaviour {
    HF_COMPONENT(SceneCamera, "fw::SceneCamera")
public:
    void Update() override;

    engine::Ref<engine::GameObject> background;
    float orthographicSize = 10.0f;
    engine::Vector3 normal{0.0f, 0.0f, 1.0f};
};

// Draws the camera's image into the output through `material` (the image becomes its main texture);
// without a material it writes nothing. The engine hands it the images after the camera drew.
class ShaderProcessor : public engine::MonoBehaviour {
    HF_COMPONENT(ShaderProcessor, "fw::ShaderProcessor")
public:
    void OnRenderImage(engine::Texture* source, engine::RenderTexture* destination);

    engine::Ref<engine::Material> material;
};

class TouchUtils : public engine::MonoBehaviour {
    HF_COMPONENT(TouchUtils, "fw::TouchUtils")
public:
    // The default pointer, or the finger of any current touch, is over a UI element. Never throws:
    // a failure is logged and answers false.
    static bool IsTouchingUGUI();
    // The first touch on phones, the mouse elsewhere, as a world point at the camera's |z|.
    static engine::Vector3 TouchPointToWorldPoint(const engine::Camera* contentCamera);
};

// Fires OnSwipeEvent when a press moves more than dragThreshold (screen pixels): on phones when a
// touch ends away from where it began, elsewhere at most once per mouse press.
class GestureController : public engine::MonoBehaviour {
    HF_COMPONENT(GestureController, "fw::GestureController")
public:
    GestureController() = default;
    GestureController(const GestureController& other)
        : engine::MonoBehaviour(other), dragThreshold(other.dragThreshold) {}

    HandlerToken SubscribeOnSwipeEvent(std::function<void()> handler) {
        return _onSwipeEvent.Subscribe(std::move(handler));
    }
    void UnsubscribeOnSwipeEvent(HandlerToken token) { _onSwipeEvent.Unsubscribe(token); }

    void Start() override;
    void Update() override;

    float dragThreshold = 0.05f;
    // The positions of the touch being followed, oldest first.
    std::vector<engine::Vector3> touchPositions;

private:
    void CheckTouches();
    void CheckMouse();
    void FireSwipe();

    AtomicEvent<> _onSwipeEvent;
    engine::Vector3 _firstTouchPos;
    engine::Vector3 _lastTouchPosition;
    bool _isDrag = false;
    bool _isMouseDown = false;
};

} // namespace fw
