#pragma once
// Ref<T>: a handle to an engine object that reads as empty once the object is freed. Cheap to copy
// and safe to keep across frames. T may be an Object type or an interface that components implement.
// Destroy() does not empty a Ref at once: the object stays readable until the end-of-frame flush.

#include "runtime/engine/core/ObjectRegistry.h"

#include <cstddef>
#include <type_traits>

namespace engine {

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* object) {
        if (object != nullptr) {
            handle_ = AsObject(object)->handle();
        }
    }
    Ref(const Ref& other) : handle_(RemapHandle(other.handle_)) {}
    Ref& operator=(const Ref& other) {
        handle_ = RemapHandle(other.handle_);
        return *this;
    }
    template <class U>
    requires(std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : handle_(RemapHandle(other.handle())) {}

    // The object, or null when it was freed or never set.
    T* get() const {
        ObjectRegistry* reg = ObjectRegistry::Current();
        if (reg == nullptr) {
            return nullptr;
        }
        Object* o = reg->Resolve(handle_);
        if (o == nullptr) {
            return nullptr;
        }
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(o);
        } else {
            return dynamic_cast<T*>(o);
        }
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool IsAlive() const { return get() != nullptr; }

    ObjectHandle handle() const { return handle_; }
    void Reset() { handle_ = {}; }

    // Two Refs are equal when they name the same live object or are both empty (the original's
    // "destroyed == null").
    template <class U> bool operator==(const Ref<U>& other) const {
        const bool a = IsAlive();
        const bool b = other.IsAlive();
        return (!a && !b) || (a && b && handle_ == other.handle());
    }
    bool operator==(std::nullptr_t) const { return !IsAlive(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    static const Object* AsObject(const T* p) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return p;
        } else {
            return dynamic_cast<const Object*>(p);
        }
    }
    static ObjectHandle RemapHandle(ObjectHandle h) {
        ObjectRegistry* reg = ObjectRegistry::Current();
        return reg ? reg->Remap(h) : h;
    }
    ObjectHandle handle_{};
};

} // namespace engine
