#pragma once
// MirraModuleContainer: holds studio modules by registration type and id. Adding a module makes it
// a child of the container, binds it in the game context as a value of its registration type
// (named by its id, so injected properties of that type receive it), runs its Init and keeps it;
// removing runs its Clean, unbinds it and destroys its object. Two modules of one registration type
// cannot share an id; modules of different types can. The studio main controller is the one
// container of the process (Main()). The engine owns the component; the container owns the
// modules it added (they are its child objects).

#include "framework/kernel/injection/GameView.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/modules/MirraModuleBase.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/modules/ModuleId.h"
#include "studio/core/util/MirraLoad.h"

#include <map>
#include <string>
#include <typeindex>

namespace studio {

class MirraModuleContainer : public fw::GameView {
    HF_INJECTABLE(MirraModuleContainer, fw::GameView);

public:
    MirraModuleContainer() = default;
    MirraModuleContainer(const MirraModuleContainer& other) : fw::GameView(other) {}

    // The container that sub-modules go to (the studio main controller); null before it starts.
    static MirraModuleContainer* Main();
    static void set_Main(MirraModuleContainer* container);

    // Adds an existing module under T; none (logged) when the id is taken under T.
    template <class T> T* AddModule(T* module, const ModuleId& id = {}) {
        static_assert(std::is_base_of_v<MirraModuleBase, T>, "modules derive from MirraModuleBase");
        if (module == nullptr) {
            return nullptr;
        }
        auto& byKey = m_TypeModuleDic[typeid(T)];
        if (auto found = byKey.find(id.Key()); found != byKey.end() && found->second.get() != nullptr) {
            engine::Debug::LogError(ContainerName() + "->AddModule: can NOT add module [" + id.ToString() +
                                    "<" + module->ClassName() +
                                    ">], because the one with same id already exists!");
            return nullptr;
        }
        Adopt(module);
        MirraRoot::BindValue<T>(module, id);
        module->Init(id);
        m_TypeModuleDic[typeid(T)][id.Key()] = engine::Ref<MirraModuleBase>(module);
        return module;
    }
    // A module of T instantiated from the template at the path (an empty object with a new T when
    // there is none) under the container; the new object is destroyed when adding fails.
    template <class T> T* AddModule(const std::string& assetPath, const ModuleId& id = {}) {
        return AddModule<T, T>(assetPath, id);
    }
    // As above, the component looked up or added being a U (a subclass of T), registered as T.
    template <class T, class U> T* AddModule(const std::string& assetPath, const ModuleId& id = {}) {
        static_assert(std::is_base_of_v<T, U>, "the module type must derive from the registration type");
        if (IsTaken<T>(id)) {
            RefuseTaken(id, inject::ShortTypeName<U>());
            return nullptr;
        }
        U* module =
            MirraLoad::InstantiateOrCreate<U>(assetPath, transform(), MirraLoad::TransStayOption::Non);
        return AddCreated<T>(module, id);
    }
    // The module type is a registered component name ("game::TrainingSceneModule"); empty means T.
    // A type that is not a module is refused with a log line.
    template <class T>
    T* AddModule(const std::string& moduleType, const std::string& assetPath, const ModuleId& id) {
        if (moduleType.empty()) {
            return AddModule<T>(assetPath, id);
        }
        if (!IsModuleType<T>(moduleType)) {
            engine::Debug::LogError(ContainerName() + "->AddModule: can NOT add module [" + id.ToString() +
                                    "<" + moduleType + ">], because the type is NOT module!");
            return nullptr;
        }
        if (IsTaken<T>(id)) {
            RefuseTaken(id, moduleType);
            return nullptr;
        }
        engine::GameObject* go =
            MirraLoad::InstantiateOrCreate(assetPath, transform(), MirraLoad::TransStayOption::Non);
        engine::Component* component = go ? MirraLoad::GetOrAddComponent(go, moduleType) : nullptr;
        return AddCreated<T>(dynamic_cast<T*>(component), id, go);
    }

    // The module of T under the id; none (logged as a warning) when missing.
    template <class T> T* GetModule(const ModuleId& id = {}) {
        if (T* found = Find<T>(id)) {
            return found;
        }
        engine::Debug::LogWarning(ContainerName() + "->GetModule: can NOT get module [" + id.ToString() +
                                  "<" + inject::ShortTypeName<T>() + ">], because id don't exist!");
        return nullptr;
    }
    template <class T> bool HasModule(const ModuleId& id = {}) { return Find<T>(id) != nullptr; }

    // Cleans, unbinds and destroys the module of T under the id (its object goes at the end of the
    // frame); a warning when there is none.
    template <class T> void RemoveModule(const ModuleId& id = {}) {
        auto typeIt = m_TypeModuleDic.find(typeid(T));
        T* module = Find<T>(id);
        if (module == nullptr) {
            if (typeIt != m_TypeModuleDic.end()) {
                typeIt->second.erase(id.Key());
            }
            engine::Debug::LogWarning(ContainerName() + "->RemoveModule: NOT need remove module [" +
                                      id.ToString() + "<" + inject::ShortTypeName<T>() +
                                      ">], because id don't exist!");
            return;
        }
        module->Clean();
        MirraRoot::Unbind<T>(id);
        typeIt->second.erase(id.Key());
        engine::Object::Destroy(module->gameObject());
    }

    // The modules added, over all registration types (tests and tools).
    std::size_t ModuleCount() const;

protected:
    std::string ContainerName() const;

private:
    template <class T> T* Find(const ModuleId& id) {
        auto typeIt = m_TypeModuleDic.find(typeid(T));
        if (typeIt == m_TypeModuleDic.end()) {
            return nullptr;
        }
        auto it = typeIt->second.find(id.Key());
        return it == typeIt->second.end() ? nullptr : dynamic_cast<T*>(it->second.get());
    }
    template <class T> bool IsTaken(const ModuleId& id) { return Find<T>(id) != nullptr; }
    void RefuseTaken(const ModuleId& id, const std::string& className) {
        engine::Debug::LogError(ContainerName() + "->AddModule: can NOT add module [" + id.ToString() + "<" +
                                className + ">], because the one with same id already exists!");
    }
    template <class T> T* AddCreated(T* module, const ModuleId& id, engine::GameObject* created = nullptr) {
        engine::GameObject* go = created ? created : (module ? module->gameObject() : nullptr);
        T* added = module ? AddModule<T>(module, id) : nullptr;
        if (added == nullptr && go != nullptr) {
            engine::Object::Destroy(go);
        }
        return added;
    }
    template <class T> static bool IsModuleType(const std::string& typeName) {
        return ProbeType(typeName, [](engine::Component* c) { return dynamic_cast<T*>(c) != nullptr; });
    }
    // Builds a detached instance of the registered type to test what it derives from.
    static bool ProbeType(const std::string& typeName, bool (*test)(engine::Component*));
    // Makes the module's object a direct child with a reset local transform.
    void Adopt(MirraModuleBase* module);

    std::map<std::type_index, std::map<std::string, engine::Ref<MirraModuleBase>>> m_TypeModuleDic;
};

template <class T> T* MirraModuleBase::BindSubModule(const std::string& assetPath, const ModuleId& id) {
    MirraModuleContainer* main = MirraModuleContainer::Main();
    return main ? main->AddModule<T>(assetPath, id) : nullptr;
}
template <class T, class U>
T* MirraModuleBase::BindSubModule(const std::string& assetPath, const ModuleId& id) {
    MirraModuleContainer* main = MirraModuleContainer::Main();
    return main ? main->AddModule<T, U>(assetPath, id) : nullptr;
}
template <class T>
T* MirraModuleBase::BindSubModule(const std::string& moduleType, const std::string& assetPath,
                                  const ModuleId& id) {
    MirraModuleContainer* main = MirraModuleContainer::Main();
    return main ? main->AddModule<T>(moduleType, assetPath, id) : nullptr;
}
template <class T> T* MirraModuleBase::BindSubModule(T* module, const ModuleId& id) {
    MirraModuleContainer* main = MirraModuleContainer::Main();
    return main ? main->AddModule<T>(module, id) : nullptr;
}
template <class T> void MirraModuleBase::UnbindSubModule(const ModuleId& id) {
    if (MirraModuleContainer* main = MirraModuleContainer::Main()) {
        main->RemoveModule<T>(id);
    }
}

} // namespace studio
