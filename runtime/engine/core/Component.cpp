/*
 * Answers a component's questions about its name, tag and transform through the owning game
 * object, and holds the on/off switch of Behaviour as well. The owner is looked up through the Ref
 * on every call, with a fallback for a component that has none. Switching a behaviour changes the
 * flag first and then lets the current engine work out which callback is due.
 */
#include "runtime/engine/core/Component.h"

#include "runtime/engine/core/Behaviour.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"

namespace engine {

namespace {
const std::string& EmptyString() {
    // tag() returns a reference, so the case without an owner needs a string that outlives the
    // call.
    static const std::string empty;
    return empty;
}
} // namespace

// The Ref to the owner is copied (and so remapped to the copied object during Instantiate); the
// lifecycle state is not.
Component::Component(const Component& other) : Object(other), gameObject_(other.gameObject_) {}

GameObject* Component::gameObject() const {
    return gameObject_.get();
}

Transform* Component::transform() const {
    GameObject* go = gameObject();
    return go ? go->transform() : nullptr;
}

const std::string& Component::name() const {
    GameObject* go = gameObject();
    return go ? go->name() : Object::name();
}

void Component::set_name(std::string name) {
    if (GameObject* go = gameObject()) {
        go->set_name(std::move(name));
    } else {
        Object::set_name(std::move(name));
    }
}

const std::string& Component::tag() const {
    GameObject* go = gameObject();
    return go ? go->tag() : EmptyString();
}

void Component::set_tag(const std::string& tag) {
    // A component stores no tag of its own, so without an owner the new tag is dropped.
    if (GameObject* go = gameObject()) {
        go->set_tag(tag);
    }
}

bool Component::CompareTag(std::string_view tag) const {
    GameObject* go = gameObject();
    return go != nullptr && go->CompareTag(tag);
}

void Behaviour::set_enabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // RefreshComponent compares the new flag with the callbacks already delivered. Without an
    // engine or an owner the flag alone changes.
    if (Engine* engine = Engine::Current(); engine != nullptr && gameObject() != nullptr) {
        engine->RefreshComponent(*this);
    }
}

bool Behaviour::isActiveAndEnabled() const {
    GameObject* go = gameObject();
    return enabled_ && go != nullptr && go->activeInHierarchy();
}

} // namespace engine
