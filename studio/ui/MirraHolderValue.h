#pragma once
// The value rules shared by the studio's value holders (optional, alternative and detectable
// values): which value kinds are references that may be absent, how two values compare, and
// their text form. Texts, sprite references and shared ranges are the reference kinds; an empty
// text counts as no text. Everything else compares by value, floats exactly (NaN equals NaN, as
// the original's Equals did).

#include "runtime/base/Format.h"
#include "runtime/engine/core/LayerMask.h"
#include "runtime/engine/core/Ref.h"

#include <cmath>
#include <memory>
#include <string>
#include <type_traits>

namespace studio::holder {

template <class T> struct IsReferenceKind : std::false_type {};
template <> struct IsReferenceKind<std::string> : std::true_type {};
template <class U> struct IsReferenceKind<engine::Ref<U>> : std::true_type {};
template <class U> struct IsReferenceKind<std::shared_ptr<U>> : std::true_type {};

template <class T> inline constexpr bool IsReference = IsReferenceKind<T>::value;

inline bool IsAbsent(const std::string& v) {
    return v.empty();
}
template <class U> bool IsAbsent(const engine::Ref<U>& v) {
    return v.get() == nullptr;
}
template <class U> bool IsAbsent(const std::shared_ptr<U>& v) {
    return v == nullptr;
}

inline bool ExactFloat(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Component-wise exact equality for the engine's float structs (vectors, colours, rectangles).
template <class T> bool Equals(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, float>) {
        return ExactFloat(a, b);
    } else if constexpr (std::is_same_v<T, engine::LayerMask>) {
        return a.value == b.value;
    } else if constexpr (requires { a.x, a.y, a.width, a.height; }) {
        return ExactFloat(a.x, b.x) && ExactFloat(a.y, b.y) && ExactFloat(a.width, b.width) &&
               ExactFloat(a.height, b.height);
    } else if constexpr (requires { a.r, a.g, a.b, a.a; }) {
        return ExactFloat(a.r, b.r) && ExactFloat(a.g, b.g) && ExactFloat(a.b, b.b) && ExactFloat(a.a, b.a);
    } else if constexpr (requires { a.x, a.y, a.z, a.w; }) {
        return ExactFloat(a.x, b.x) && ExactFloat(a.y, b.y) && ExactFloat(a.z, b.z) && ExactFloat(a.w, b.w);
    } else if constexpr (requires { a.x, a.y, a.z; }) {
        return ExactFloat(a.x, b.x) && ExactFloat(a.y, b.y) && ExactFloat(a.z, b.z);
    } else if constexpr (requires { a.x, a.y; }) {
        return ExactFloat(a.x, b.x) && ExactFloat(a.y, b.y);
    } else {
        return a == b;
    }
}
// References by identity.
template <class U> bool Equals(const engine::Ref<U>& a, const engine::Ref<U>& b) {
    return a.get() == b.get();
}
template <class U> bool Equals(const std::shared_ptr<U>& a, const std::shared_ptr<U>& b) {
    return a.get() == b.get();
}

// The text form: enumeration ids by member name, objects by their name or own text, "" for none.
template <class T> std::string Text(const T& v) {
    if constexpr (std::is_same_v<T, std::string>) {
        return v;
    } else if constexpr (std::is_same_v<T, engine::LayerMask>) {
        return std::to_string(v.value);
    } else {
        return base::Format("{0}", v);
    }
}
template <class U> std::string Text(const engine::Ref<U>& v) {
    return v.get() != nullptr ? v.get()->name() : std::string();
}
template <class U> std::string Text(const std::shared_ptr<U>& v) {
    return v != nullptr ? v->ToString() : std::string();
}

} // namespace studio::holder
