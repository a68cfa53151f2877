/*
 * Gives settings two families of small value types, each built from a class template plus macros
 * or hand-written classes that name the concrete kinds. An optional's accessors check its flag
 * first, while its equality and text work on the public fields directly. Comparison and printing
 * go through the ExactEquals and Text overloads in detail, picked by the value's type. Those calls
 * are qualified with detail::, so an overload for a new type has to be declared above the
 * templates to be found.
 */
#pragma once
// Optional and ranged values: serialisable fields of settings and configuration objects. An
// optional value carries a value and a flag saying whether it is in use; reading or writing the
// value while it is not in use logs "<class>: NOT in use!" and reads the default / stores nothing.
// A ranged value is a pair of bounds. Plain values; one concrete class per kind so fields name it.

#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/LayerMask.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Color.h"
#include "runtime/engine/math/Rect.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/inject/TypeName.h"
#include "runtime/json/JsonFields.h"

#include <cmath>
#include <string>
#include <typeinfo>

namespace studio {

namespace detail {

// Exact comparison without a tolerance, except that NaN equals NaN. With plain == an optional
// holding NaN would differ from its own copy.
inline bool ExactFloat(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}
inline bool ExactEquals(int a, int b) {
    return a == b;
}
inline bool ExactEquals(float a, float b) {
    return ExactFloat(a, b);
}
inline bool ExactEquals(const std::string& a, const std::string& b) {
    return a == b;
}
inline bool ExactEquals(const engine::Vector2& a, const engine::Vector2& b) {
    return ExactFloat(a.x, b.x) && ExactFloat(a.y, b.y);
}
inline bool ExactEquals(const engine::Vector3& a, const engine::Vector3& b) {
    return ExactFloat(a.x, b.x) && ExactFloat(a.y, b.y) && ExactFloat(a.z, b.z);
}
inline bool ExactEquals(const engine::Color& a, const engine::Color& b) {
    return ExactFloat(a.r, b.r) && ExactFloat(a.g, b.g) && ExactFloat(a.b, b.b) && ExactFloat(a.a, b.a);
}
inline bool ExactEquals(const engine::Rect& a, const engine::Rect& b) {
    return ExactFloat(a.x, b.x) && ExactFloat(a.y, b.y) && ExactFloat(a.width, b.width) &&
           ExactFloat(a.height, b.height);
}
inline bool ExactEquals(const engine::LayerMask& a, const engine::LayerMask& b) {
    return a.value == b.value;
}
// Sprites by identity; two none references are equal, one none is not.
inline bool ExactEquals(const engine::Ref<engine::Sprite>& a, const engine::Ref<engine::Sprite>& b) {
    return a.get() == b.get();
}

// Without this overload a bool would promote to int and print as "1" or "0".
inline std::string Text(bool v) {
    return v ? "True" : "False";
}
inline std::string Text(int v) {
    return std::to_string(v);
}
// Goes through Format because std::to_string prints a float with six decimals, as in "1.500000".
inline std::string Text(float v) {
    return base::Format("{0}", v);
}
inline std::string Text(const std::string& v) {
    return v;
}
inline std::string Text(const engine::LayerMask& v) {
    return std::to_string(v.value);
}
inline std::string Text(const engine::Ref<engine::Sprite>& v) {
    return v.get() ? v.get()->name() : std::string("null");
}
// Serves value types that bring their own ToString. The constraint drops it from overload
// resolution for types without one, so these must have an overload above.
template <class T> std::string Text(const T& v) requires requires {
    v.ToString();
}
{ return v.ToString(); }

} // namespace detail

// A common base without the type parameter, so optionals of different value types can be held and
// deleted through one pointer type. Its virtual destructor also makes typeid give the concrete
// class.
class OptionalValueBase {
public:
    virtual ~OptionalValueBase() = default;
};

template <class T> class OptionalValue : public OptionalValueBase {
public:
    bool inUse = false;
    T value{};

    OptionalValue() = default;
    // Giving a value switches the optional on, so OptionalInt(0) is in use and differs from a
    // default OptionalInt, though both store 0.
    explicit OptionalValue(T v) : inUse(true), value(std::move(v)) {}

    bool InUse() const { return inUse; }
    // Changes the flag alone and keeps the stored value. After OptionalInt(5), set_InUse(false)
    // makes Value() log and give 0, and set_InUse(true) brings the 5 back.
    void set_InUse(bool use) { inUse = use; }

    // The stored value while in use; else logs and gives the default.
    T Value() const {
        if (!inUse) {
            WarnNotInUse();
            return T{};
        }
        return value;
    }
    // Stores the value while in use; else logs and stores nothing.
    void set_Value(T v) {
        // The flag has to be set first: set_Value does not switch the optional on, and a value
        // passed before set_InUse(true) is dropped.
        if (!inUse) {
            WarnNotInUse();
            return;
        }
        value = std::move(v);
    }

    // Flags are compared before values. Two optionals out of use are equal whatever they store,
    // say 3 and 7, because neither value counts.
    bool ValueIsEquals(const OptionalValue* other) const {
        if (other == nullptr || inUse != other->inUse) {
            return false;
        }
        if (!inUse) {
            return true;
        }
        return ValueNonNullIsEquals(other->value);
    }
    // Accepts null on both sides: two nulls are equal, and a null never equals an object. A null b
    // is left to the member overload, which returns false for it.
    static bool ValueIsEquals(const OptionalValue* a, const OptionalValue* b) {
        return a == nullptr ? b == nullptr : a->ValueIsEquals(b);
    }

    // Reads the fields and not Value(), so an optional out of use prints what it still stores, as
    // in "InUse: False, Value: 5", and logs nothing.
    virtual std::string ToString() const {
        return "InUse: " + detail::Text(inUse) + ", Value: " + detail::Text(value);
    }

    HF_JSON_FIELDS(OptionalValue, inUse, value)

protected:
    // Reached only when both sides are in use, so an override can compare the values without
    // looking at the flags.
    virtual bool ValueNonNullIsEquals(const T& other) const { return detail::ExactEquals(value, other); }

private:
    void WarnNotInUse() const {
        // The dynamic type of *this is used, so the message names the concrete kind, such as
        // OptionalInt, and not the template.
        engine::Debug::LogWarning(inject::TypeName(typeid(*this)) + ": NOT in use!");
    }
};

// Makes a distinct class and not an alias, so the kind has a type name of its own. The
// constructors are repeated because a derived class does not take them over by itself.
#define HF_STUDIO_OPTIONAL_KIND(Name, Type)                                                                  \
    class Name : public OptionalValue<Type> {                                                                \
    public:                                                                                                  \
        Name() = default;                                                                                    \
        explicit Name(Type v) : OptionalValue<Type>(std::move(v)) {}                                         \
    };

HF_STUDIO_OPTIONAL_KIND(OptionalInt, int)
HF_STUDIO_OPTIONAL_KIND(OptionalFloat, float)
HF_STUDIO_OPTIONAL_KIND(OptionalString, std::string)
HF_STUDIO_OPTIONAL_KIND(OptionalVector2, engine::Vector2)
HF_STUDIO_OPTIONAL_KIND(OptionalVector3, engine::Vector3)
HF_STUDIO_OPTIONAL_KIND(OptionalColor, engine::Color)
HF_STUDIO_OPTIONAL_KIND(OptionalRect, engine::Rect)

class OptionalLayerMask : public OptionalValue<engine::LayerMask> {
public:
    OptionalLayerMask() = default;
    explicit OptionalLayerMask(engine::LayerMask v) : OptionalValue<engine::LayerMask>(v) {}
    // Lets a caller pass the mask as a plain int. The result is in use even for mask 0, which is
    // therefore not the same as a default OptionalLayerMask.
    explicit OptionalLayerMask(int mask) : OptionalValue<engine::LayerMask>(engine::LayerMask(mask)) {}
};

// A reference to a sprite asset (held by Ref: none once the sprite is freed).
class OptionalSprite : public OptionalValue<engine::Ref<engine::Sprite>> {
public:
    OptionalSprite() = default;
    explicit OptionalSprite(engine::Ref<engine::Sprite> v)
        : OptionalValue<engine::Ref<engine::Sprite>>(std::move(v)) {}
    // A null sprite still gives an optional that is in use: "set to no sprite" and "not set" stay
    // two different states.
    explicit OptionalSprite(engine::Sprite* sprite)
        : OptionalValue<engine::Ref<engine::Sprite>>(engine::Ref<engine::Sprite>(sprite)) {}
};

#undef HF_STUDIO_OPTIONAL_KIND

class RangeValueBase {
public:
    virtual ~RangeValueBase() = default;
};

// The bounds are kept as given, neither ordered nor checked: RangeInt(5, 1) holds from 5 and to 1
// and prints "(5 <-> 1)". Code that needs from <= to must see to it itself.
template <class T> class RangeValue : public RangeValueBase {
public:
    T from{};
    T to{};

    RangeValue() = default;
    RangeValue(T from_, T to_) : from(std::move(from_)), to(std::move(to_)) {}

    virtual std::string ToString() const {
        return "(" + detail::Text(from) + " <-> " + detail::Text(to) + ")";
    }

    HF_JSON_FIELDS(RangeValue, from, to)
};

#define HF_STUDIO_RANGE_KIND(Name, Type)                                                                     \
    class Name : public RangeValue<Type> {                                                                   \
    public:                                                                                                  \
        Name() = default;                                                                                    \
        Name(Type from_, Type to_) : RangeValue<Type>(std::move(from_), std::move(to_)) {}                   \
    };

HF_STUDIO_RANGE_KIND(RangeInt, int)
HF_STUDIO_RANGE_KIND(RangeFloat, float)
HF_STUDIO_RANGE_KIND(RangeVector2, engine::Vector2)
HF_STUDIO_RANGE_KIND(RangeVector3, engine::Vector3)
HF_STUDIO_RANGE_KIND(RangeColor, engine::Color)

#undef HF_STUDIO_RANGE_KIND

} // namespace studio
