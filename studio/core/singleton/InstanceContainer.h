#pragma once
// InstanceContainer: the registry of singleton instances by type. A type maps to at most one
// instance; an instance may be bound under several types (its own and, say, an interface it
// implements). Instances that are engine objects are kept as Refs, so a destroyed one reads as
// unbound. The container does not own plain instances (SingletonUtil::Adopt does). One container
// per engine world (see SingletonWorld.h); main thread only.

#include "runtime/engine/core/Object.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/inject/TypeName.h"

#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace studio {

class InstanceContainer {
public:
    // One instance as the container sees it: its identity (the address of the whole object), the
    // name of its runtime type for messages, and its Ref when it is an engine object.
    struct InstanceInfo {
        const void* identity = nullptr;
        std::string typeName;
        engine::Ref<engine::Object> object;
        bool isEngineObject = false;
    };
    // A type to bind under, with the instance's address converted to that type.
    struct TypedSlot {
        std::type_index type;
        void* pointer;
    };

    // Binds under the instance's own runtime type; a type already bound elsewhere is refused with a
    // warning. Null is ignored.
    template <class I> static void Bind(I* instance) { BindTypes(instance, false, {SelfSlot(instance)}); }
    // Binds under each of the given types (the instance must be one of each).
    template <class... Ts, class I> static void BindAs(I* instance) {
        static_assert(sizeof...(Ts) > 0);
        BindTypes(instance, false, {Slot<Ts>(instance)...});
    }
    // The same, moving a type bound to another instance over to this one.
    template <class I> static void Rebind(I* instance) { BindTypes(instance, true, {SelfSlot(instance)}); }
    template <class... Ts, class I> static void RebindAs(I* instance) {
        static_assert(sizeof...(Ts) > 0);
        BindTypes(instance, true, {Slot<Ts>(instance)...});
    }
    template <class I> static void Unbind(I* instance) {
        if (instance != nullptr) {
            UnbindTypes(Identity(instance), {SelfType(instance)});
        }
    }
    template <class... Ts, class I> static void UnbindAs(I* instance) {
        if (instance != nullptr) {
            UnbindTypes(Identity(instance), {std::type_index(typeid(Ts))...});
        }
    }
    template <class I> static void UnbindAll(I* instance) {
        if (instance != nullptr) {
            UnbindAllOf(Identity(instance));
        }
    }

    // The instance bound to T, or null (also when it was a destroyed engine object).
    template <class T> static T* Get() { return static_cast<T*>(Get(std::type_index(typeid(T)))); }
    // The instance bound to the type, as a pointer of that type, or null.
    static void* Get(std::type_index type);
    // The types bound to an instance (empty when unknown).
    template <class I> static std::vector<std::type_index> TypesOf(const I* instance) {
        return instance ? TypesOfIdentity(Identity(instance)) : std::vector<std::type_index>{};
    }

private:
    template <class I> static const void* Identity(const I* p) {
        if constexpr (std::is_polymorphic_v<I>) {
            return dynamic_cast<const void*>(p);
        } else {
            return p;
        }
    }
    template <class I> static std::type_index SelfType(const I* p) {
        if constexpr (std::is_polymorphic_v<I>) {
            return std::type_index(typeid(*p));
        } else {
            return std::type_index(typeid(I));
        }
    }
    template <class I> static TypedSlot SelfSlot(I* p) {
        if (p == nullptr) {
            return {std::type_index(typeid(I)), nullptr};
        }
        return {SelfType(p), const_cast<void*>(Identity(p))};
    }
    template <class T, class I> static TypedSlot Slot(I* p) {
        static_assert(std::is_convertible_v<I*, T*>,
                      "bind an instance only under types it is an instance of");
        return {std::type_index(typeid(T)), static_cast<void*>(static_cast<T*>(p))};
    }
    template <class I> static InstanceInfo Info(I* p) {
        InstanceInfo info;
        info.identity = Identity(p);
        info.typeName = inject::ShortTypeName(SelfType(p));
        if constexpr (std::is_base_of_v<engine::Object, I>) {
            info.object = engine::Ref<engine::Object>(p);
            info.isEngineObject = true;
        }
        return info;
    }
    template <class I> static void BindTypes(I* instance, bool force, std::vector<TypedSlot> slots) {
        if (instance == nullptr) {
            return;
        }
        BindErased(Info(instance), force, slots);
    }

    static void BindErased(const InstanceInfo& info, bool force, const std::vector<TypedSlot>& slots);
    static void UnbindTypes(const void* identity, const std::vector<std::type_index>& types);
    static void UnbindAllOf(const void* identity);
    static std::vector<std::type_index> TypesOfIdentity(const void* identity);
};

} // namespace studio
