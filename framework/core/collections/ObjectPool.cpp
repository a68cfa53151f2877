/*
 * Reuses instances of template objects instead of creating and destroying them each time. Idle
 * instances wait in a list per template, keyed by the template's instance ID, and a second table
 * records each instance handed out with the ID of its template. Allocate moves an instance from
 * the first to the second, making one when none is idle, and Release moves it back. A third table
 * remembers which template a path loaded, so the path overloads end in the same code as the object
 * overloads.
 */
#include "framework/core/collections/ObjectPool.h"

#include "framework/core/extensions/KernelAssets.h"
#include "framework/core/logging/CoreLogger.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Transform.h"

#include <algorithm>

namespace fw {

namespace {
const char* kModule = "ObjectPool";

} // namespace

// Creates the pool on first use. Allocate and AddToPool both come through here, so the template
// reference is set again on each call.
ObjectPool::Pool& ObjectPool::PoolOf(engine::GameObject* templateObject) {
    Pool& pool = _poolDictionary[templateObject->GetInstanceID()];
    pool.templateObject = templateObject;
    return pool;
}

engine::GameObject* ObjectPool::Allocate(const std::string& templatePath) {
    // The remembered template counts only while its reference is still set; otherwise the path is
    // loaded again and the entry replaced.
    if (auto it = _prefabPathDictionary.find(templatePath); it != _prefabPathDictionary.end() && it->second) {
        return Allocate(it->second.get());
    }
    engine::GameObject* templateObject = KernelAssets::Load(templatePath);
    if (templateObject == nullptr) {
        CoreLogger::LogError(kModule, "no template to allocate at " + templatePath);
        return nullptr;
    }
    _prefabPathDictionary[templatePath] = templateObject;
    return Allocate(templateObject);
}

engine::GameObject* ObjectPool::Allocate(engine::GameObject* templateObject) {
    return Allocate(templateObject, nullptr, nullptr);
}

engine::GameObject* ObjectPool::Allocate(engine::GameObject* templateObject, const engine::Vector3& position,
                                         const engine::Quaternion& rotation) {
    return Allocate(templateObject, &position, &rotation);
}

// Position and rotation go together: a non-null position means rotation is dereferenced too.
// Either way the new instance becomes a child of the pool's own transform.
engine::GameObject* ObjectPool::MakeInstance(engine::GameObject* templateObject,
                                             const engine::Vector3* position,
                                             const engine::Quaternion* rotation) {
    engine::GameObject* instance = position
                                       ? engine::Object::Instantiate(templateObject, *position, *rotation)
                                       : engine::Object::Instantiate(templateObject);
    instance->transform()->SetParent(transform(), false);
    return instance;
}

engine::GameObject* ObjectPool::Allocate(engine::GameObject* templateObject, const engine::Vector3* position,
                                         const engine::Quaternion* rotation) {
    if (templateObject == nullptr) {
        CoreLogger::LogError(kModule, "Allocate needs a template object");
        return nullptr;
    }
    Pool& pool = PoolOf(templateObject);
    engine::GameObject* instance = nullptr;
    // Entries destroyed from outside are skipped and dropped.
    while (!pool.idle.empty() && instance == nullptr) {
        instance = pool.idle.front().get();
        // An object whose destruction is pending can still be reached through its reference, so
        // the null test alone would hand it out.
        if (instance != nullptr && instance->IsDestroyPending()) {
            instance = nullptr;
        }
        if (instance != nullptr && position != nullptr) {
            instance->transform()->set_position(*position);
            instance->transform()->set_rotation(*rotation);
        }
        // The front entry leaves the list whether it was usable or not, which also ends the loop.
        // Instances are reused in release order: with A released before B, A goes out first.
        pool.idle.erase(pool.idle.begin());
    }
    if (instance == nullptr) {
        instance = MakeInstance(templateObject, position, rotation);
    }
    // This record is what lets Release find the right pool from the instance alone.
    _allocatedDictionary[instance->GetInstanceID()] = Allocation{instance, templateObject->GetInstanceID()};
    instance->SetActive(true);
    return instance;
}

// Searches every pool, because an instance that isn't allocated has no record of its template.
// Release calls it only for such instances.
bool ObjectPool::IsIdle(engine::GameObject* instance) const {
    for (const auto& [id, pool] : _poolDictionary) {
        for (const auto& ref : pool.idle) {
            if (ref.get() == instance) {
                return true;
            }
        }
    }
    return false;
}

void ObjectPool::Release(engine::GameObject* instance) {
    if (instance == nullptr) {
        return;
    }
    auto it = _allocatedDictionary.find(instance->GetInstanceID());
    if (it == _allocatedDictionary.end()) {
        if (IsIdle(instance)) {
            // Destroying it would leave a destroyed object queued for the next Allocate.
            CoreLogger::LogWarning(kModule,
                                   "instance " + instance->name() + " released twice; it is idle already");
            return;
        }
        // Neither allocated nor idle, so no pool owns it: it is destroyed instead of kept.
        // Instances still out when RemoveFromPool dropped their template end here too.
        engine::Object::Destroy(instance);
        return;
    }
    // Copied before the erase, which invalidates the iterator.
    const int templateId = it->second.templateId;
    _allocatedDictionary.erase(it);
    Pool& pool = _poolDictionary[templateId];
    instance->SetActive(false);
    instance->transform()->SetParent(transform(), false);
    pool.idle.emplace_back(instance);
}

bool ObjectPool::IsInstanceAllocated(engine::GameObject* instance) const {
    return instance != nullptr && _allocatedDictionary.count(instance->GetInstanceID()) > 0;
}

// True once a pool entry exists, even when its idle list is empty because every instance is out.
bool ObjectPool::IsInPool(engine::GameObject* templateObject) const {
    return templateObject != nullptr && _poolDictionary.count(templateObject->GetInstanceID()) > 0;
}

bool ObjectPool::IsInPool(const std::string& templatePath) const {
    auto it = _prefabPathDictionary.find(templatePath);
    return it != _prefabPathDictionary.end() && it->second && IsInPool(it->second.get());
}

// Adds count new instances to those already idle; a count of zero or less adds none. After
// AddToPool(t, 3) and two Allocate(t) calls, IdleCount(t) is 1, and one Release makes it 2.
void ObjectPool::AddToPool(engine::GameObject* templateObject, int count) {
    if (templateObject == nullptr) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        engine::GameObject* instance = MakeInstance(templateObject, nullptr, nullptr);
        // Recorded as allocated first, since Release would destroy an instance it has no record
        // of.
        _allocatedDictionary[instance->GetInstanceID()] =
            Allocation{instance, templateObject->GetInstanceID()};
        // Release reaches the pool by ID only, so the template reference has to be set here.
        PoolOf(templateObject);
        Release(instance);
    }
}

void ObjectPool::AddToPool(const std::string& templatePath, int count) {
    engine::GameObject* templateObject = KernelAssets::Load(templatePath);
    if (templateObject == nullptr) {
        CoreLogger::LogError(kModule, "no template to pool at " + templatePath);
        return;
    }
    _prefabPathDictionary[templatePath] = templateObject;
    AddToPool(templateObject, count);
}

// Destroys the idle instances only. Those handed out stay alive but are forgotten, along with
// every path that led to this template.
void ObjectPool::RemoveFromPool(engine::GameObject* templateObject) {
    if (templateObject == nullptr) {
        return;
    }
    const int id = templateObject->GetInstanceID();
    std::erase_if(_allocatedDictionary, [id](const auto& entry) { return entry.second.templateId == id; });
    std::erase_if(_prefabPathDictionary,
                  [templateObject](const auto& entry) { return entry.second == templateObject; });
    if (auto it = _poolDictionary.find(id); it != _poolDictionary.end()) {
        for (auto& ref : it->second.idle) {
            engine::Object::Destroy(ref.get());
        }
        _poolDictionary.erase(it);
    }
}

void ObjectPool::RemoveFromPool(const std::string& templatePath) {
    if (auto it = _prefabPathDictionary.find(templatePath); it != _prefabPathDictionary.end()) {
        // The call erases the entry the iterator points to, so the iterator must not be used
        // afterwards.
        RemoveFromPool(it->second.get());
    }
}

// Unlike removal of a single template, this also destroys the instances still handed out.
void ObjectPool::RemoveFromPoolAll() {
    for (auto& [id, pool] : _poolDictionary) {
        for (auto& ref : pool.idle) {
            engine::Object::Destroy(ref.get());
        }
    }
    for (auto& [id, allocation] : _allocatedDictionary) {
        engine::Object::Destroy(allocation.instance.get());
    }
    _poolDictionary.clear();
    _allocatedDictionary.clear();
    _prefabPathDictionary.clear();
}

void ObjectPool::DebugPrint() const {
    engine::Debug::Log("============DebugPrint");
    for (const auto& [id, pool] : _poolDictionary) {
        const engine::GameObject* t = pool.templateObject.get();
        engine::Debug::Log("=========" + (t ? t->ToString() : std::string("null")) + " " +
                           std::to_string(pool.idle.size()));
    }
}

// A null or unknown template gives 0. The count is the raw list size, so entries destroyed from
// outside are included until Allocate drops them.
std::size_t ObjectPool::IdleCount(engine::GameObject* templateObject) const {
    auto it = templateObject ? _poolDictionary.find(templateObject->GetInstanceID()) : _poolDictionary.end();
    return it == _poolDictionary.end() ? 0 : it->second.idle.size();
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::ObjectPool)
