#include "framework/core/extensions/InputViews.h"

#include "framework/core/logging/CoreLogger.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/input/Input.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/Graphics.h"
#include "runtime/engine/render/RenderTexture.h"
#include "runtime/engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

namespace fw {

namespace {
bool OnPhone() {
    const auto p = engine::Application::platform();
    return p == engine::RuntimePlatform::Android || p == engine::RuntimePlatform::IPhonePlayer;
}
engine::Vector3 ToVector3(const engine::Vector2& v) {
    return engine::Vector3(v.x, v.y, 0.0f);
}
} // namespace

void SceneCamera::Update() {
    auto* camera = GetComponent<engine::Camera>();
    if (camera == nullptr) {
        return;
    }
    engine::Vector3 centre(0.0f, 0.0f, 0.0f);
    engine::Vector3 direction = normal;
    if (engine::GameObject* bg = background.get()) {
        centre = bg->transform()->position();
        direction = bg->transform()->rotation() * normal;
    }
    const float t = std::tan(camera->fieldOfView() * 0.017453292f);
    const float distance =
        std::max(camera->aspect() * orthographicSize * 0.5f * t, orthographicSize * 0.5f * t);
    camera->transform()->set_position(centre - direction * distance);
}

void ShaderProcessor::OnRenderImage(engine::Texture* source, engine::RenderTexture* destination) {
    if (engine::Material* m = material.get()) {
        engine::Graphics::Blit(source, destination, m);
    }
}

bool TouchUtils::IsTouchingUGUI() {
    try {
        engine::EventSystem* events = engine::EventSystem::current();
        if (events == nullptr) {
            return false;
        }
        if (events->IsPointerOverGameObject()) {
            return true;
        }
        if (engine::Input::touchCount() == 0) {
            return false;
        }
        for (const engine::Touch& touch : engine::Input::touches()) {
            if (events->IsPointerOverGameObject(touch.fingerId)) {
                return true;
            }
        }
        return false;
    } catch (const std::exception& e) {
        CoreLogger::LogError(std::string("TouchUtils"), std::string(e.what()));
        return false;
    }
}

engine::Vector3 TouchUtils::TouchPointToWorldPoint(const engine::Camera* contentCamera) {
    engine::Vector3 screen = OnPhone() && engine::Input::touchCount() > 0
                                 ? ToVector3(engine::Input::GetTouch(0).position)
                                 : engine::Input::mousePosition();
    screen.z = std::fabs(contentCamera->transform()->position().z);
    return contentCamera->ScreenToWorldPoint(screen);
}

void GestureController::Start() {
    _isDrag = false;
    _isMouseDown = false;
}

void GestureController::Update() {
    if (OnPhone()) {
        CheckTouches();
    } else {
        CheckMouse();
    }
}

void GestureController::CheckTouches() {
    for (const engine::Touch& touch : engine::Input::touches()) {
        const engine::Vector3 position = ToVector3(touch.position);
        if (touch.phase == engine::TouchPhase::Began) {
            touchPositions.clear();
        }
        touchPositions.push_back(position);
        if (touch.phase != engine::TouchPhase::Ended) {
            continue;
        }
        _firstTouchPos = touchPositions.front();
        _lastTouchPosition = touchPositions.back();
        touchPositions.clear();
        engine::Debug::Log("Last touch pos: " + _lastTouchPosition.ToString() +
                           " , first touch pos: " + _firstTouchPos.ToString());
        if (std::fabs(_lastTouchPosition.x - _firstTouchPos.x) > dragThreshold ||
            std::fabs(_lastTouchPosition.y - _firstTouchPos.y) > dragThreshold) {
            engine::Debug::Log("Gesture Controller : Swipe Detected");
            FireSwipe();
        }
    }
}

void GestureController::CheckMouse() {
    const engine::Vector3 mouse = engine::Input::mousePosition();
    if (!_isMouseDown) {
        if (engine::Input::GetMouseButtonDown(0)) {
            _isMouseDown = true;
            _firstTouchPos = mouse;
        }
        return;
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        _isMouseDown = false;
        _isDrag = false;
        return;
    }
    if (!_isDrag && engine::Vector3::Distance(_firstTouchPos, mouse) > dragThreshold) {
        _isDrag = true;
        engine::Debug::Log("GestureController.OnBeginDrag");
        FireSwipe();
    }
}

void GestureController::FireSwipe() {
    engine::Debug::Log("Swipe detected");
    _onSwipeEvent.Raise();
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::SceneCamera)
HF_REGISTER_COMPONENT(fw::ShaderProcessor)
HF_REGISTER_COMPONENT(fw::TouchUtils)
HF_REGISTER_COMPONENT(fw::GestureController)
