/*
 * Scene helpers that act on the engine's current state and keep nothing between calls. Missing
 * input ends in a quiet fallback: a null transform or object is ignored, and a failed probe or
 * absent touch gives zeros. Only a date that fails to parse is logged. Destruction goes through
 * the engine's deferred Destroy, so objects outlive the call that removes them.
 */
#include "game/core/ToolUnit.h"

#include "game/ui/ComPopupManager.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/LayerMask.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/input/Input.h"
#include "runtime/engine/physics/Collider.h"
#include "runtime/engine/physics/Physics.h"
#include "runtime/engine/ui/EventSystem.h"
#include "studio/core/singleton/SingletonUtil.h"

#include <string>

namespace game {

void ToolUnit::RemoveAllChildrenImmediate(engine::Transform* parent) {
    if (parent == nullptr) {
        return;
    }
    // Detaching shrinks the parent's child list, so walking it by index while detaching would skip
    // every second child. The children are therefore collected first.
    std::vector<engine::Ref<engine::Transform>> children;
    children.reserve(static_cast<std::size_t>(parent->childCount()));
    for (int i = 0; i < parent->childCount(); ++i) {
        children.emplace_back(parent->GetChild(i));
    }
    for (auto& ref : children) {
        if (engine::Transform* child = ref.get()) {
            // Destroy takes effect only at the end of the frame; detaching first makes
            // childCount() drop now, so new children can be added in the same frame.
            child->SetParent(nullptr);
            engine::Object::Destroy(child->gameObject());
        }
    }
}

void ToolUnit::DestroyGameObject(engine::GameObject* target) {
    if (target != nullptr) {
        engine::Object::Destroy(target);
    }
}

std::pair<engine::Vector3, engine::Vector3> ToolUnit::GetGroundPos(float x, float y, float z) {
    std::pair<engine::Vector3, engine::Vector3> result{engine::Vector3(0, 0, 0), engine::Vector3(0, 0, 0)};
    engine::RaycastHit hit;
    // Starting above the point finds ground slightly higher than it. With y = 10 the ray runs from
    // 13 down to 8, so ground up to 2 units below is found too.
    const engine::Vector3 origin(x, y + 3.0f, z);
    if (engine::Physics::Raycast(origin, engine::Vector3(0, -1, 0), hit, 5.0f,
                                 engine::LayerMask::GetMask({"ground"}))) {
        result = {hit.point, hit.normal};
    }
    return result;
}

bool ToolUnit::IsUITouched() {
    // The popup manager is asked only when it exists: reading its Instance would create one.
    if (auto* popups = studio::SingletonUtil::Get<ComPopupManager>()) {
        if (popups->PopupCount() > 0) {
            return true;
        }
    }
    engine::EventSystem* events = engine::EventSystem::current();
    if (events == nullptr) {
        return false;
    }
    // Without a touch there is no finger id to pass, so the mouse pointer is tested instead.
    if (engine::Application::isEditor() || engine::Input::touchCount() == 0) {
        return events->IsPointerOverGameObject();
    }
    return events->IsPointerOverGameObject(engine::Input::GetTouch(0).fingerId);
}

engine::Vector2 ToolUnit::TouchPosition() {
    if (engine::Input::touchCount() == 0) {
        return engine::Vector2(0, 0);
    }
    return engine::Input::GetTouch(0).position;
}

base::DateTime ToolUnit::DecodeTime(std::string_view text, std::string_view format) {
    base::DateTime result;
    if (!base::DateTime::TryParseExact(text, format, result)) {
        engine::Debug::LogError("ToolUnit->DecodeTime: [" + std::string(text) +
                                "] does not match the format [" + std::string(format) + "]");
        return base::DateTime::MinValue;
    }
    return result;
}

} // namespace game
