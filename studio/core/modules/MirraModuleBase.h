#pragma once
// MirraModuleBase: the base of every studio module, a component that binds its signals, data and
// objects into the game's injection context when it is added and unbinds them when it is removed.
// The base fixes the order: Init runs InitSignals, StuffSignals, InitDatas, StuffDatas,
// InitObjects, StuffObjects, InitSubModules, StuffSubModules; Clean runs CleanSubModules,
// CleanObjects, CleanDatas, CleanSignals (the Stuff steps have no clean step). Every hook is empty
// here. Modules are added and owned by a MirraModuleContainer (in practice the studio main
// controller, whose object is their parent); the engine owns the component.

#include "framework/kernel/injection/GameView.h"
#include "runtime/base/FreshOnCopy.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/modules/ModuleId.h"

#include <string>

namespace studio {

// What a module is given by its Init; a clone of its template starts without it.
struct MirraModuleBaseHeld {
    ModuleId m_ID;
};

class MirraModuleBase : public fw::GameView, private base::FreshOnCopyFields<MirraModuleBaseHeld> {
    HF_COMPONENT(MirraModuleBase, "studio::MirraModuleBase")
    HF_INJECTABLE(MirraModuleBase, fw::GameView);

public:
    MirraModuleBase() = default;
    MirraModuleBase(const MirraModuleBase&) = default;

    const ModuleId& ID() const { return m_ID; }
    // Sets the id (renaming the object "Module_<class>[_<id>]"), then runs the Init and Stuff steps.
    void Init(const ModuleId& id);
    void Clean();

    // The module's class name without namespace ("GameStartModule").
    std::string ClassName() const;

    // Never called by the studio; for the game's own use.
    virtual void StartModule() {}

protected:
    virtual void InitSignals() {}
    virtual void CleanSignals() {}
    virtual void StuffSignals() {}
    virtual void InitDatas() {}
    virtual void CleanDatas() {}
    virtual void StuffDatas() {}
    virtual void InitObjects() {}
    virtual void CleanObjects() {}
    virtual void StuffObjects() {}
    virtual void InitSubModules() {}
    virtual void CleanSubModules() {}
    virtual void StuffSubModules() {}

    // The MirraRoot operations, named by this module's id.
    template <class T> inject::Binding* Bind() { return MirraRoot::Bind<T>(m_ID); }
    template <class T, class U> inject::Binding* BindType() { return MirraRoot::BindType<T, U>(m_ID); }
    template <class T> inject::Binding* BindType(const std::string& typeName) {
        return MirraRoot::BindType<T>(typeName, m_ID);
    }
    template <class T, class V> inject::Binding* BindValue(V&& value) {
        return MirraRoot::BindValue<T>(std::forward<V>(value), m_ID);
    }
    template <class T> bool Unbind() { return MirraRoot::Unbind<T>(m_ID); }
    template <class T> inject::Binding* StuffBind() { return MirraRoot::StuffBind<T>(m_ID); }
    template <class T, class U> inject::Binding* StuffBindType() {
        return MirraRoot::StuffBindType<T, U>(m_ID);
    }
    template <class T> inject::Binding* StuffBindType(const std::string& typeName) {
        return MirraRoot::StuffBindType<T>(typeName, m_ID);
    }
    template <class T, class V> inject::Binding* StuffBindValue(V&& value) {
        return MirraRoot::StuffBindValue<T>(std::forward<V>(value), m_ID);
    }
    template <class S, class C> inject::CommandBinding* BindCommand() {
        return MirraRoot::BindCommand<S, C>();
    }

    // Sub-modules go to the studio main controller's container, not to this module; defined in
    // MirraModuleContainer.h. They answer the added module, or none.
    template <class T> T* BindSubModule(const std::string& assetPath, const ModuleId& id = {});
    template <class T, class U> T* BindSubModule(const std::string& assetPath, const ModuleId& id = {});
    template <class T>
    T* BindSubModule(const std::string& moduleType, const std::string& assetPath, const ModuleId& id);
    template <class T> T* BindSubModule(T* module, const ModuleId& id = {});
    template <class T> void UnbindSubModule(const ModuleId& id = {});

private:
    void set_ID(const ModuleId& id);
};

} // namespace studio
