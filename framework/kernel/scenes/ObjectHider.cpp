/*
 * Hides configured objects on start and can show them again on destruction. GetDeactivations picks
 * them, Deactivate keeps handles to them, and Reactivate works from those handles alone rather
 * than searching again.
 */
#include "framework/kernel/scenes/ObjectHider.h"

#include "framework/core/logging/CoreLogger.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Tags.h"

namespace fw {

// An object matched by both a name and a tag, or by two names, is listed once for each match.
std::vector<engine::GameObject*> ObjectHider::GetDeactivations() const {
    std::vector<engine::GameObject*> found;
    for (const auto& name : deactivateByName) {
        if (engine::GameObject* go = engine::GameObject::Find(name)) {
            found.push_back(go);
        }
    }
    for (const auto& tag : deactivateByTag) {
        if (!engine::Tags::IsDefined(tag)) {
            continue;
        }
        for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(tag)) {
            found.push_back(go);
        }
    }
    return found;
}

void ObjectHider::Deactivate() {
    if (!deactivate) {
        return;
    }
    LoggerModules::Register();
    // Each run replaces the remembered set instead of adding to it.
    _deactivations.clear();
    // The whole list is gathered before the first object is hidden, so hiding a parent cannot keep
    // its children from being found.
    for (engine::GameObject* go : GetDeactivations()) {
        _deactivations.emplace_back(go);
        CoreLogger::LogInfo(LoggerModules::SceneManager, "SceneLoader deactivating " + go->name());
        go->SetActive(false);
    }
}

void ObjectHider::Reactivate() {
    if (!reactivate) {
        return;
    }
    LoggerModules::Register();
    for (const auto& ref : _deactivations) {
        if (engine::GameObject* go = ref.get()) {
            CoreLogger::LogInfo(LoggerModules::SceneManager, "SceneLoader reactivating " + go->name());
            go->SetActive(true);
        }
    }
}

void ObjectHider::Start() {
    Deactivate();
}

void ObjectHider::OnDestroy() {
    Reactivate();
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::ObjectHider)
