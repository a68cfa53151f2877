/*
 * Creates objects from templates or as empty ones, and finds, adds or removes components by type
 * name. The path forms turn a path into a template through a loader and then join the template
 * forms, so parenting and the stay option are handled in one place. Callers with another resource
 * source pass their own loader to the With forms; the plain path forms use LoadTemplate.
 */
#include "studio/core/util/ObjectUtil.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/resources/Resources.h"

namespace studio {

// Looks for an existing component first, so repeated calls do not stack up duplicates. A null
// object gives null silently, while a failed add is logged under the owner's name and also gives
// null, so callers must check the result.
engine::Component* ObjectUtil::GetOrAddComponentAs(engine::GameObject* go, std::string_view typeName,
                                                   std::string_view owner) {
    if (go == nullptr) {
        return nullptr;
    }
    if (engine::Component* found = go->GetComponent(typeName)) {
        return found;
    }
    engine::Component* added = go->AddComponent(typeName);
    if (added == nullptr) {
        engine::Debug::LogError(std::string(owner) + "->GetOrAddComponent: component [" +
                                std::string(typeName) + "] can NOT be added.");
    }
    return added;
}

void ObjectUtil::RemoveComponent(engine::GameObject* go, std::string_view typeName) {
    if (go != nullptr) {
        // Destroys just the one component the lookup returns; with none found, nothing happens.
        if (engine::Component* found = go->GetComponent(typeName)) {
            engine::Object::Destroy(found);
        }
    }
}

engine::GameObject* ObjectUtil::Instantiate(const engine::GameObject* original, engine::Transform* parent,
                                            TransformUtil::StayOption option) {
    if (original == nullptr) {
        return nullptr;
    }
    // The engine call takes only a keep-world-pose flag, so World passes true and both other
    // options pass false. Reset then needs the extra step below to clear the copied local values,
    // while Local keeps them.
    engine::GameObject* copy =
        engine::Object::Instantiate(original, parent, option == TransformUtil::StayOption::World);
    if (copy != nullptr && option == TransformUtil::StayOption::Reset) {
        TransformUtil::Reset(copy->transform());
    }
    return copy;
}

engine::GameObject* ObjectUtil::LoadTemplate(const std::string& path) {
    return engine::Resources::Load<engine::GameObject>(path);
}

engine::GameObject* ObjectUtil::Instantiate(const std::string& path, engine::Transform* parent,
                                            TransformUtil::StayOption option) {
    return InstantiateWith(&LoadTemplate, path, parent, option);
}

engine::GameObject* ObjectUtil::InstantiateWith(const TemplateLoader& loader, const std::string& path,
                                                engine::Transform* parent, TransformUtil::StayOption option) {
    // An empty path returns before the loader is called. A loader that finds nothing hands null to
    // Instantiate, which answers null too, so a missing template never produces an object here.
    if (path.empty()) {
        return nullptr;
    }
    return Instantiate(loader(path), parent, option);
}

engine::GameObject* ObjectUtil::CreateEmpty(engine::Transform* parent, TransformUtil::StayOption option) {
    auto* go = engine::GameObject::Create();
    // A new object has no template values to keep, but it still goes through the same option
    // handling as it is placed under the parent.
    TransformUtil::SetParent(go->transform(), parent, option);
    return go;
}

engine::GameObject* ObjectUtil::InstantiateOrCreate(const engine::GameObject* original,
                                                    engine::Transform* parent,
                                                    TransformUtil::StayOption option) {
    if (original != nullptr) {
        return Instantiate(original, parent, option);
    }
    return CreateEmpty(parent, option);
}

engine::GameObject* ObjectUtil::InstantiateOrCreate(const std::string& path, engine::Transform* parent,
                                                    TransformUtil::StayOption option) {
    return InstantiateOrCreateWith(&LoadTemplate, path, parent, option);
}

engine::GameObject* ObjectUtil::InstantiateOrCreateWith(const TemplateLoader& loader, const std::string& path,
                                                        engine::Transform* parent,
                                                        TransformUtil::StayOption option) {
    // An empty path skips the loader and is treated like a template that was not found: both leave
    // the pointer null, and the call below then makes an empty object, where InstantiateWith would
    // answer null.
    engine::GameObject* original = path.empty() ? nullptr : loader(path);
    return InstantiateOrCreate(original, parent, option);
}

} // namespace studio
