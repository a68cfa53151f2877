#pragma once
// MirraOptionalProperty<T>: a setting a scene author may switch on or leave off (a button's press
// scale, a follow damping, an obstruction mask): a used flag and a value. While the flag is off the
// value reads as T's default and writes are dropped silently, yet the stored value is kept for when
// the flag comes back on. The owner reads Used before it relies on the value, or asks
// ThrowExceptionIfDisabled to insist. Scene and template data fill m_Used and m_Value by name.
// A plain value held by the component that owns the setting; main thread only.

#include "runtime/base/FieldAccessException.h"
#include "runtime/base/Format.h"
#include "runtime/inject/TypeName.h"
#include "runtime/json/JsonFields.h"
#include "studio/ui/MirraHolderValue.h"

#include <string>
#include <typeinfo>
#include <utility>

namespace studio {

template <class T> class MirraOptionalProperty {
public:
    // Not used, T's default.
    MirraOptionalProperty() = default;
    // Used, holding the value.
    explicit MirraOptionalProperty(T value) : m_Used(true), m_Value(std::move(value)) {}
    virtual ~MirraOptionalProperty() = default;
    MirraOptionalProperty(const MirraOptionalProperty&) = default;
    MirraOptionalProperty& operator=(const MirraOptionalProperty&) = default;

    // The flag alone; the stored value stays as it is.
    bool Used() const { return m_Used; }
    void set_Used(bool used) { m_Used = used; }

    // The stored value while used, else T's default.
    T Value() const { return m_Used ? m_Value : T{}; }
    // Stores only while used; a write while unused is dropped.
    void set_Value(T value) {
        if (m_Used) {
            m_Value = std::move(value);
        }
    }

    // Raises base::FieldAccessException "<full class name>: is NOT enabled!" while unused.
    void ThrowExceptionIfDisabled() const {
        if (!m_Used) {
            throw base::FieldAccessException(
                base::Format("{0}: is NOT enabled!", inject::TypeName(typeid(*this))));
        }
    }

    // False against no holder or a different flag; two unused holders are equal whatever they store.
    bool ValueIsEquals(const MirraOptionalProperty* other) const {
        if (other == nullptr || m_Used != other->m_Used) {
            return false;
        }
        if (!m_Used) {
            return true;
        }
        if constexpr (holder::IsReference<T>) {
            const bool mineAbsent = holder::IsAbsent(m_Value);
            const bool otherAbsent = holder::IsAbsent(other->Value());
            if (mineAbsent || otherAbsent) {
                return mineAbsent && otherAbsent;
            }
        }
        return ValueNonNullIsEquals(other->Value());
    }
    bool ValueIsEquals(const MirraOptionalProperty& other) const { return ValueIsEquals(&other); }
    // Two absent holders are equal; one absent holder equals nothing.
    static bool ValueIsEquals(const MirraOptionalProperty* p1, const MirraOptionalProperty* p2) {
        return p1 != nullptr ? p1->ValueIsEquals(p2) : p2 == nullptr;
    }

    virtual std::string ToString() const {
        return base::Format("[MirraOptionalProperty: Used={0}, Value={1}]", m_Used, holder::Text(Value()));
    }

    // The stored value against a present other value: by value, floats exactly, objects by identity.
    virtual bool ValueNonNullIsEquals(const T& other) const { return holder::Equals(m_Value, other); }

    HF_JSON_FIELDS(MirraOptionalProperty, m_Used, m_Value)

private:
    bool m_Used = false;
    T m_Value{};
};

} // namespace studio
