#pragma once
// ObjectPool: a component that reuses instances of template objects instead of creating and
// destroying them. Instances are grouped by template (compared by identity); a template can also be
// named by resource path, loaded once through the kernel's assets (KernelAssets) and remembered. Idle
// instances wait deactivated under the pool's own object and are reused first released, first taken. The main
// context shares the pool on the kernel's object; main thread only.

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Quaternion.h"
#include "runtime/engine/math/Vector3.h"

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace fw {

class ObjectPool : public engine::MonoBehaviour {
    HF_COMPONENT(ObjectPool, "fw::ObjectPool")
public:
    ObjectPool() = default;
    // A copy starts with empty pools: instances belong to the pool that made them.
    ObjectPool(const ObjectPool& other) : engine::MonoBehaviour(other) {}

    // An active instance of the template: the idle one released first, or a new one under the pool's
    // object. A path that loads nothing gives null (logged) and is not remembered.
    engine::GameObject* Allocate(const std::string& templatePath);
    engine::GameObject* Allocate(engine::GameObject* templateObject);
    // A reused instance gets exactly this world placement; a new one gets it relative to the pool.
    engine::GameObject* Allocate(engine::GameObject* templateObject, const engine::Vector3& position,
                                 const engine::Quaternion& rotation);
    // Returns the instance to its template's idle list; an instance this pool did not hand out is
    // destroyed, one that is idle already is left as it is (logged).
    void Release(engine::GameObject* instance);
    bool IsInstanceAllocated(engine::GameObject* instance) const;
    bool IsInPool(engine::GameObject* templateObject) const;
    bool IsInPool(const std::string& templatePath) const;
    // Makes `count` idle instances at the end of the template's list.
    void AddToPool(engine::GameObject* templateObject, int count);
    // Loads the template (every time), remembers it under the path, then AddToPool.
    void AddToPool(const std::string& templatePath, int count);
    // Forgets the template's handed-out instances and paths, destroys its idle ones.
    void RemoveFromPool(engine::GameObject* templateObject);
    void RemoveFromPool(const std::string& templatePath);
    // Destroys every idle and handed-out instance and forgets everything.
    void RemoveFromPoolAll();
    void DebugPrint() const;

    std::size_t IdleCount(engine::GameObject* templateObject) const;

private:
    struct Pool {
        engine::Ref<engine::GameObject> templateObject;
        std::vector<engine::Ref<engine::GameObject>> idle;
    };
    struct Allocation {
        engine::Ref<engine::GameObject> instance;
        int templateId;
    };

    Pool& PoolOf(engine::GameObject* templateObject);
    engine::GameObject* Allocate(engine::GameObject* templateObject, const engine::Vector3* position,
                                 const engine::Quaternion* rotation);
    engine::GameObject* MakeInstance(engine::GameObject* templateObject, const engine::Vector3* position,
                                     const engine::Quaternion* rotation);
    bool IsIdle(engine::GameObject* instance) const;

    std::map<int, Pool> _poolDictionary;            // by template instance id
    std::map<int, Allocation> _allocatedDictionary; // by instance id
    std::unordered_map<std::string, engine::Ref<engine::GameObject>> _prefabPathDictionary;
};

} // namespace fw
