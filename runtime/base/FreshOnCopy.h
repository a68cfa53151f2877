#pragma once
// base::FreshOnCopy<T>: the runtime state of an object that is cloned from a template by its copy
// constructor (an engine component: its listeners, tokens, what it found or made once it started).
// A copy starts from T{} instead of the template's state, so the owner's copy constructor can be the
// default one and a setting added later is copied with the others. Assignment leaves the state of
// the object assigned to as it is. Reached through -> and *, like an owned value.
//
// base::FreshOnCopyFields<T>: the same for state whose fields other code names as the owner's own
// (popup->onClose, scene->recordStateModel): the owner derives from it instead of holding it, so
// the fields keep their names. Each field starts from its default member initialiser in a copy.

#include <utility>

namespace base {

template <class T> class FreshOnCopy {
public:
    FreshOnCopy() = default;
    FreshOnCopy(const FreshOnCopy&) : value_() {}
    FreshOnCopy(FreshOnCopy&& other) noexcept : value_(std::move(other.value_)) {}
    FreshOnCopy& operator=(const FreshOnCopy&) { return *this; }
    FreshOnCopy& operator=(FreshOnCopy&&) noexcept { return *this; }

    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }
    T& operator*() { return value_; }
    const T& operator*() const { return value_; }

private:
    T value_{};
};

template <class T> struct FreshOnCopyFields : T {
    FreshOnCopyFields() = default;
    FreshOnCopyFields(const FreshOnCopyFields&) : T() {}
    FreshOnCopyFields(FreshOnCopyFields&& other) noexcept : T(std::move(static_cast<T&>(other))) {}
    FreshOnCopyFields& operator=(const FreshOnCopyFields&) { return *this; }
    FreshOnCopyFields& operator=(FreshOnCopyFields&&) noexcept { return *this; }
};

} // namespace base
