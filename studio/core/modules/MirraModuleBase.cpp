/*
 * Runs a module's setup in fixed layers, signals, data, objects and then submodules, each
 * initialised and then stuffed before the next. Clean goes through the layers in reverse, so later
 * layers go before those set up ahead of them.
 */
#include "studio/core/modules/MirraModuleBase.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/inject/TypeName.h"

namespace studio {

std::string MirraModuleBase::ClassName() const {
    // Dereferencing this yields the derived class's name, not the base's.
    return inject::ShortTypeName(typeid(*this));
}

void MirraModuleBase::set_ID(const ModuleId& id) {
    m_ID = id;
    std::string name = "Module_" + ClassName();
    if (!id.IsNone()) {
        name += "_" + id.ToString();
    }
    if (engine::GameObject* go = gameObject()) {
        go->set_name(name);
    }
}

void MirraModuleBase::Init(const ModuleId& id) {
    set_ID(id);
    InitSignals();
    StuffSignals();
    InitDatas();
    StuffDatas();
    InitObjects();
    StuffObjects();
    InitSubModules();
    StuffSubModules();
}

void MirraModuleBase::Clean() {
    CleanSubModules();
    CleanObjects();
    CleanDatas();
    CleanSignals();
}

} // namespace studio

HF_REGISTER_COMPONENT(studio::MirraModuleBase)
