#pragma once
// base::FreshOnCopy<T>: the runtime state of an object that is cloned from a template by its copy
// constructor (an engine component: its listeners, tokens, what it found or made once it started).
// A copy starts from T{} instead of the template's state, so the owner's copy constructor can be the
// default one and a setting added later is copied with the others. Assignment leaves the state of
// the object assigned to as it is. Reached through -> and *, like an owned value.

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

} // namespace base
