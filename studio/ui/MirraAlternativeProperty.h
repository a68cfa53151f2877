#pragma once
// MirraAlternativeProperty<T, U>: a setting given in one of two forms (a button id as an
// enumeration id or as a text key; a click sound as an audio id or as a sound name). The flag
// selects the side in force; the other side keeps its stored value but reads as its type's default,
// and writes to it are dropped silently, so a caller that does not know the side may write both.
// Scene and template data fill m_FirstUsed, m_First and m_Second by name. A plain value held by
// the component that owns the setting; main thread only.

#include "runtime/base/FieldAccessException.h"
#include "runtime/base/Format.h"
#include "runtime/inject/TypeName.h"
#include "runtime/json/JsonFields.h"
#include "studio/ui/MirraHolderValue.h"

#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace studio {

template <class T, class U> class MirraAlternativeProperty {
public:
    // The first side in force, both sides at their defaults.
    MirraAlternativeProperty() = default;
    explicit MirraAlternativeProperty(T first) : m_FirstUsed(true), m_First(std::move(first)) {}
    explicit MirraAlternativeProperty(U second) requires(!std::is_same_v<T, U>)
        : m_FirstUsed(false), m_Second(std::move(second)) {}
    virtual ~MirraAlternativeProperty() = default;
    MirraAlternativeProperty(const MirraAlternativeProperty&) = default;
    MirraAlternativeProperty& operator=(const MirraAlternativeProperty&) = default;

    // The flag alone; neither stored value changes.
    bool FirstUsed() const { return m_FirstUsed; }
    void set_FirstUsed(bool firstUsed) { m_FirstUsed = firstUsed; }

    // The first value while it is in force, else T's default; writes only while it is in force.
    T First() const { return m_FirstUsed ? m_First : T{}; }
    void set_First(T first) {
        if (m_FirstUsed) {
            m_First = std::move(first);
        }
    }
    // The second value while it is in force, else U's default; writes only while it is in force.
    U Second() const { return m_FirstUsed ? U{} : m_Second; }
    void set_Second(U second) {
        if (!m_FirstUsed) {
            m_Second = std::move(second);
        }
    }

    // Raises base::FieldAccessException "<full class name>: first|second is NOT used!" when the side
    // asked for (first when the flag is true) is not the side in force.
    void ThrowExceptionIfUnused(bool first) const {
        if (first != m_FirstUsed) {
            throw base::FieldAccessException(base::Format(
                "{0}: {1} is NOT used!", inject::TypeName(typeid(*this)), first ? "first" : "second"));
        }
    }

    // False against no holder or another side in force; else the sides in force compare.
    bool ValueIsEquals(const MirraAlternativeProperty* other) const {
        if (other == nullptr || m_FirstUsed != other->m_FirstUsed) {
            return false;
        }
        if (m_FirstUsed) {
            if constexpr (holder::IsReference<T>) {
                const bool mineAbsent = holder::IsAbsent(m_First);
                const bool otherAbsent = holder::IsAbsent(other->First());
                if (mineAbsent || otherAbsent) {
                    return mineAbsent && otherAbsent;
                }
            }
            return FirstNonNullIsEquals(other->First());
        }
        if constexpr (holder::IsReference<U>) {
            const bool mineAbsent = holder::IsAbsent(m_Second);
            const bool otherAbsent = holder::IsAbsent(other->Second());
            if (mineAbsent || otherAbsent) {
                return mineAbsent && otherAbsent;
            }
        }
        return SecondNonNullIsEquals(other->Second());
    }
    bool ValueIsEquals(const MirraAlternativeProperty& other) const { return ValueIsEquals(&other); }
    // Two absent holders are equal; one absent holder equals nothing.
    static bool ValueIsEquals(const MirraAlternativeProperty* p1, const MirraAlternativeProperty* p2) {
        return p1 != nullptr ? p1->ValueIsEquals(p2) : p2 == nullptr;
    }

    virtual std::string ToString() const {
        const std::string side = m_FirstUsed ? base::Format("First={0}", holder::Text(m_First))
                                             : base::Format("Second={0}", holder::Text(m_Second));
        return base::Format("[MirraAlternativeProperty: FirstUsed={0}, {1}]", m_FirstUsed, side);
    }

    virtual bool FirstNonNullIsEquals(const T& first) const { return holder::Equals(m_First, first); }
    virtual bool SecondNonNullIsEquals(const U& second) const { return holder::Equals(m_Second, second); }

    HF_JSON_FIELDS(MirraAlternativeProperty, m_FirstUsed, m_First, m_Second)

private:
    bool m_FirstUsed = true;
    T m_First{};
    U m_Second{};
};

} // namespace studio
