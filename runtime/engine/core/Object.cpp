/*
 * Destroys, clones, lists and keeps objects across scene loads, working through the current
 * Engine. InstantiateObject goes in stages: reserve a handle for every copy, copy under a handle
 * remap, attach the new root to a parent, the template list or a scene, set its pose, and only
 * then list its components and refresh the hierarchy. Without an engine, cloning throws, while
 * LoadedObjects returns an empty list.
 */
#include "runtime/engine/core/Object.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/Quaternion.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/scenes/SceneSystem.h"

#include <stdexcept>
#include <unordered_map>

namespace engine {

namespace {
Engine& ObjectRequireEngine(const char* what) {
    Engine* engine = Engine::Current();
    if (engine == nullptr) {
        throw std::logic_error(std::string(what) + " needs an engine: create an engine::Engine first");
    }
    return *engine;
}

// A null target fails both casts and gives null, so callers need only one check.
GameObject* OwnerObject(Object* target) {
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        return go;
    }
    if (auto* c = dynamic_cast<Component*>(target)) {
        return c->gameObject();
    }
    return nullptr;
}
} // namespace

std::string Object::ToString() const {
    std::string type = GetTypeName();
    // Only the part after the last "::" is kept: an "engine::GameObject" named "Door" reads "Door
    // (GameObject)".
    if (auto pos = type.rfind("::"); pos != std::string::npos) {
        type = type.substr(pos + 2);
    }
    return name() + " (" + type + ")";
}

void Object::Destroy(Object* obj, float t) {
    // Tested before the engine is looked up, so destroying null does nothing even when no engine
    // exists.
    if (obj == nullptr) {
        return;
    }
    ObjectRequireEngine("Object::Destroy").QueueDestroy(*obj, t);
}

void Object::DestroyImmediate(Object* obj) {
    if (obj == nullptr) {
        return;
    }
    ObjectRequireEngine("Object::DestroyImmediate").DestroyNow(*obj);
}

void Object::DontDestroyOnLoad(Object* target) {
    Engine& engine = ObjectRequireEngine("Object::DontDestroyOnLoad");
    GameObject* go = OwnerObject(target);
    if (go == nullptr || go->transform() == nullptr) {
        Debug::LogWarning("DontDestroyOnLoad needs a game object or a component on one");
        return;
    }
    // Scenes list only roots, so the whole hierarchy moves: passing a child also keeps its root
    // and everything else below that root.
    Transform* root = go->transform()->root();
    GameObject* rootGo = root->gameObject();
    SceneSystem& scenes = engine.scenes();
    if (rootGo->isTemplate_) {
        Debug::LogError("DontDestroyOnLoad: '" + rootGo->name() + "' is a template; instantiate it first",
                        rootGo);
        return;
    }
    if (rootGo->sceneHandle_ == scenes.persistentHandle()) {
        return;
    }
    // The root leaves its old siblings while its handle still names the old scene; the subtree's
    // handle changes next, and then the persistent scene lists the root.
    root->RemoveFromSiblings();
    Transform::SetSubtreeScene(*root, scenes.persistentHandle(), false);
    scenes.AddRoot(scenes.persistentHandle(), *root);
}

Object* Object::InstantiateObject(const Object* original, Transform* parent, bool worldPositionStays,
                                  const Vector3* position, const Quaternion* rotation) {
    Engine& engine = ObjectRequireEngine("Object::Instantiate");
    if (original == nullptr) {
        Debug::LogError("The Object you want to instantiate is null.");
        return nullptr;
    }
    const auto* sourceComponent = dynamic_cast<const Component*>(original);
    const GameObject* source =
        sourceComponent ? sourceComponent->gameObject() : dynamic_cast<const GameObject*>(original);
    if (source == nullptr || source->transform() == nullptr) {
        Debug::LogError("Instantiate: " + original->ToString() +
                        " is neither a game object nor a component on one");
        return nullptr;
    }

    ObjectRegistry& registry = engine.registry();
    // Inactive objects are copied too. The source comes first in this list, which is why
    // copies.front() is later taken as the new root.
    const std::vector<GameObject*> nodes = source->Descendants(true);
    // Every copy's handle is known before the first copy is made, so Refs inside the hierarchy
    // can be redirected whatever order they are copied in.
    std::unordered_map<std::uint32_t, ObjectHandle> remap;
    std::vector<ObjectHandle> reserved;
    for (GameObject* node : nodes) {
        remap[node->handle().slot] = reserved.emplace_back(registry.Reserve());
        for (const auto& c : node->components_) {
            // Empty refs are skipped here and again in the copy loop. The two loops must agree,
            // since remap.at throws for a slot that was not reserved.
            if (c) {
                remap[c.handle().slot] = reserved.emplace_back(registry.Reserve());
            }
        }
    }
    std::vector<GameObject*> copies;
    std::vector<Component*> copiedComponents;
    // The registry is given a pointer to the local map, so EndRemap has to run on the failure path
    // as well as on success, before the map goes away.
    registry.BeginRemap(&remap);
    try {
        for (GameObject* node : nodes) {
            auto* copy = static_cast<GameObject*>(
                registry.Emplace(remap.at(node->handle().slot), std::make_unique<GameObject>(*node)));
            copies.push_back(copy);
            for (const auto& cref : node->components_) {
                if (Component* c = cref.get()) {
                    copiedComponents.push_back(static_cast<Component*>(
                        registry.Emplace(remap.at(c->handle().slot), c->CloneComponent())));
                }
            }
        }
    } catch (const std::exception& e) {
        registry.EndRemap();
        // Goes through every reserved handle, including those whose copy was not made before the
        // exception.
        for (ObjectHandle h : reserved) {
            registry.Free(h);
            registry.Unreserve(h);
        }
        Debug::LogError("Instantiate of '" + source->name() + "' failed while copying: " + e.what());
        return nullptr;
    }
    registry.EndRemap();

    const Vector3 sourcePosition = source->transform()->position();
    const Quaternion sourceRotation = source->transform()->rotation();
    GameObject* root = copies.front();
    root->set_name(source->name() + "(Clone)");
    Transform* rootTransform = root->transform();
    // The source's parent is not among the copied nodes, so the new root must not keep a link to
    // it.
    rootTransform->parent_.Reset();
    SceneSystem& scenes = engine.scenes();
    // A copy under a parent takes that parent's scene and template flag. With no parent it becomes
    // a template root while templates are being built, or else a root of the scene chosen for new
    // objects.
    if (parent != nullptr && parent->gameObject() != nullptr) {
        rootTransform->parent_ = Ref<Transform>(parent);
        parent->children_.emplace_back(rootTransform);
        GameObject* parentGo = parent->gameObject();
        Transform::SetSubtreeScene(*rootTransform, parentGo->sceneHandle_, parentGo->isTemplate_);
    } else if (engine.templateBuildDepth_ > 0) {
        Transform::SetSubtreeScene(*rootTransform, 0, true);
        engine.templateRoots_.push_back(root->handle());
    } else {
        const int scene = scenes.SceneForNewObjects();
        Transform::SetSubtreeScene(*rootTransform, scene, false);
        scenes.AddRoot(scene, *rootTransform);
    }
    // Placement: an explicit pose wins; without a parent, or when asked, the world pose is kept;
    // else the local pose is kept under the new parent.
    if (position != nullptr && rotation != nullptr) {
        rootTransform->SetPositionAndRotation(*position, *rotation);
    } else if (parent == nullptr || worldPositionStays) {
        // Take a source at local x 1 under an unrotated, unscaled parent at x 10. Cloned without a
        // parent it lands at x 11, not 1; cloned under a new parent with worldPositionStays false
        // it skips this and keeps local x 1.
        rootTransform->SetPositionAndRotation(sourcePosition, sourceRotation);
    }
    for (Component* c : copiedComponents) {
        engine.ListForPhases(*c);
    }
    // Comes after parenting and posing, so that Awake and OnEnable see the copy in its final
    // place.
    engine.RefreshHierarchy(*root);
    if (parent != nullptr) {
        parent->OnChildrenChanged();
    }

    // The result matches what was passed in: cloning through a component copies its whole object
    // and children but returns the matching component of the copy.
    if (sourceComponent != nullptr) {
        return registry.Resolve(remap.at(sourceComponent->handle().slot));
    }
    return registry.Resolve(root->handle());
}

std::vector<Object*> Object::LoadedObjects(bool includeInactive) {
    std::vector<Object*> out;
    Engine* engine = Engine::Current();
    if (engine == nullptr) {
        return out;
    }
    SceneSystem& scenes = engine->scenes();
    for (int handle : scenes.SearchHandles()) {
        for (const auto& rootRef : scenes.Get(handle)->roots) {
            Transform* root = rootRef.get();
            // A listed root whose transform no longer resolves is skipped.
            if (root == nullptr) {
                continue;
            }
            for (GameObject* go : root->gameObject()->Descendants(includeInactive)) {
                out.push_back(go);
                for (const auto& c : go->components_) {
                    if (c) {
                        out.push_back(c.get());
                    }
                }
            }
        }
    }
    return out;
}

} // namespace engine
