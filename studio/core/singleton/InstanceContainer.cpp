/*
 * Keeps two maps in step, one from a type to the instance that serves it and one from an instance
 * to its types, so lookups work by type and removal works by instance. The templates in the header
 * reduce their arguments to addresses and type indexes before calling in here. Destroyed engine
 * objects are not announced to the container; binding and lookup notice them and clear their
 * entries on the way.
 */
#include "studio/core/singleton/InstanceContainer.h"

#include "runtime/engine/core/Debug.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>

namespace studio {

namespace {

struct BoundType {
    const void* identity = nullptr;
    // The address already converted to the bound type. With multiple inheritance it can differ
    // from identity, and Get<T> casts it straight back to T*, so identity can't stand in for it.
    void* pointer = nullptr;
};

struct BoundInstance {
    InstanceContainer::InstanceInfo info;
    std::set<std::type_index> types;
};

// The two maps of the container for one engine world; a type is in an instance's set exactly when
// typeInstanceMaps maps it to that instance.
struct ContainerState {
    std::map<std::type_index, BoundType> typeInstanceMaps;
    std::map<const void*, BoundInstance> instanceTypeMaps;

    // A bound engine object that was destroyed is unbound here, the first time anyone looks.
    bool IsDead(const BoundInstance& bound) const {
        // Plain instances never count as dead, so their bindings stay until they are unbound.
        return bound.info.isEngineObject && !bound.info.object.IsAlive();
    }
    void Drop(const void* identity) {
        auto it = instanceTypeMaps.find(identity);
        if (it == instanceTypeMaps.end()) {
            return;
        }
        // The types go first because the set that lists them lives in the entry erased below.
        for (const auto& type : it->second.types) {
            typeInstanceMaps.erase(type);
        }
        instanceTypeMaps.erase(it);
    }
};

ContainerState& State() {
    return detail::World<ContainerState>();
}

} // namespace

void InstanceContainer::BindErased(const InstanceInfo& info, bool force,
                                   const std::vector<TypedSlot>& slots) {
    ContainerState& s = State();
    auto found = s.instanceTypeMaps.find(info.identity);
    if (found != s.instanceTypeMaps.end() && s.IsDead(found->second)) {
        // The address now belongs to a new object; forget the destroyed one's bindings.
        s.Drop(info.identity);
    }
    auto [self, inserted] = s.instanceTypeMaps.try_emplace(info.identity);
    if (inserted) {
        self->second.info = info;
    }
    for (const auto& slot : slots) {
        // Binding the same type again is a silent no-op. Past this check, any holder found below
        // is a different instance.
        if (self->second.types.count(slot.type) != 0) {
            continue;
        }
        auto held = s.typeInstanceMaps.find(slot.type);
        if (held != s.typeInstanceMaps.end()) {
            auto other = s.instanceTypeMaps.find(held->second.identity);
            if (other != s.instanceTypeMaps.end() && s.IsDead(other->second)) {
                s.Drop(other->first);
            } else if (!force) {
                engine::Debug::LogWarning(
                    "InstanceContainer->Bind: can NOT bind type [" + inject::ShortTypeName(slot.type) +
                    "] to instance [" + info.typeName + "], because type ALREADY bind to other instance [" +
                    (other != s.instanceTypeMaps.end() ? other->second.info.typeName : "") + "]");
                // Only this type is refused. If A holds X, binding B under X and Y still gives B
                // the type Y.
                continue;
            } else {
                // Takes just this type from the holder: A bound under X and Y keeps Y, while A
                // bound under X alone loses its entry.
                UnbindTypes(held->second.identity, {slot.type});
            }
        }
        // The instance's own entry may have been touched by the drops above; look it up again.
        auto& mine = s.instanceTypeMaps[info.identity];
        s.typeInstanceMaps[slot.type] = BoundType{info.identity, slot.pointer};
        mine.types.insert(slot.type);
        self = s.instanceTypeMaps.find(info.identity);
    }
    // Every type was refused, so the entry added above must not stay behind without types.
    if (self->second.types.empty()) {
        s.instanceTypeMaps.erase(self);
    }
}

void InstanceContainer::UnbindTypes(const void* identity, const std::vector<std::type_index>& types) {
    ContainerState& s = State();
    auto it = s.instanceTypeMaps.find(identity);
    if (it == s.instanceTypeMaps.end()) {
        return;
    }
    for (const auto& type : types) {
        // A type held by another instance is not in this set, so its mapping is left alone.
        if (it->second.types.erase(type) != 0) {
            s.typeInstanceMaps.erase(type);
        }
    }
    if (it->second.types.empty()) {
        s.instanceTypeMaps.erase(it);
    }
}

void InstanceContainer::UnbindAllOf(const void* identity) {
    State().Drop(identity);
}

void* InstanceContainer::Get(std::type_index type) {
    ContainerState& s = State();
    auto it = s.typeInstanceMaps.find(type);
    if (it == s.typeInstanceMaps.end()) {
        return nullptr;
    }
    auto inst = s.instanceTypeMaps.find(it->second.identity);
    if (inst == s.instanceTypeMaps.end()) {
        return nullptr;
    }
    if (s.IsDead(inst->second)) {
        // Clears every type of the destroyed object, not just the one asked for.
        s.Drop(inst->first);
        return nullptr;
    }
    return it->second.pointer;
}

std::vector<std::type_index> InstanceContainer::TypesOfIdentity(const void* identity) {
    ContainerState& s = State();
    auto it = s.instanceTypeMaps.find(identity);
    if (it == s.instanceTypeMaps.end()) {
        return {};
    }
    return {it->second.types.begin(), it->second.types.end()};
}

} // namespace studio
