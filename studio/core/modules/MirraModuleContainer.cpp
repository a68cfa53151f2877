/*
 * Backs the container templates with the parts that need no registration type: the process-wide
 * main container, the count, the run-time type check and the parenting. The main container is kept
 * twice, as a plain pointer and as a Ref, and set_Main writes both so that Main can compare them.
 * ProbeType runs before a by-name add creates its object, and Adopt runs before the module is
 * bound and initialised.
 */
#include "studio/core/modules/MirraModuleContainer.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Transform.h"
#include "studio/core/util/TransformUtil.h"

namespace studio {

namespace {

engine::Ref<engine::Object>& MainRef() {
    static engine::Ref<engine::Object> main;
    return main;
}
MirraModuleContainer*& MainPtr() {
    static MirraModuleContainer* main = nullptr;
    return main;
}

} // namespace

MirraModuleContainer* MirraModuleContainer::Main() {
    // The Ref must still name the same live container (it may be from an engine gone by).
    if (MainPtr() != nullptr && dynamic_cast<MirraModuleContainer*>(MainRef().get()) == MainPtr()) {
        return MainPtr();
    }
    return nullptr;
}

void MirraModuleContainer::set_Main(MirraModuleContainer* container) {
    MainPtr() = container;
    MainRef() = engine::Ref<engine::Object>(container);
}

std::size_t MirraModuleContainer::ModuleCount() const {
    std::size_t count = 0;
    for (const auto& [type, byKey] : m_TypeModuleDic) {
        for (const auto& [key, module] : byKey) {
            // A module destroyed without RemoveModule leaves its entry behind with a dead Ref,
            // which must not count.
            count += module.get() != nullptr ? 1 : 0;
        }
    }
    return count;
}

std::string MirraModuleContainer::ContainerName() const {
    return inject::ShortTypeName(typeid(*this));
}

bool MirraModuleContainer::ProbeType(const std::string& typeName, bool (*test)(engine::Component*)) {
    const engine::ComponentTypeInfo* info = engine::ComponentTypes::Find(typeName);
    if (info == nullptr || !info->factory) {
        return false;
    }
    std::unique_ptr<engine::Component> probe = info->factory();
    return probe != nullptr && test(probe.get());
}

void MirraModuleContainer::Adopt(MirraModuleBase* module) {
    engine::Transform* t = module->transform();
    // A module already directly under the container keeps its local transform.
    if (t != nullptr && t->parent() != transform()) {
        t->SetParent(transform(), false);
        TransformUtil::Reset(t);
    }
}

} // namespace studio
