#pragma once
// MirraDetectableValue<T>: a value with the last value that was reported. A component that mirrors
// an editable field writes the field into it once per frame; a write that differs from the
// reported value (by IsNonNullDifferent) records the new value and then calls onValueChanged once,
// so repeated writes of the same value stay quiet. The reported value is replaced only when a
// change is reported, so a value drifting in small steps reports once the drift exceeds what the
// difference test tolerates. Scene data fills m_Value by name. A plain value held by its
// component; main thread only. A listener may write Value again; that write detects on its own.

#include "runtime/base/Event.h"
#include "runtime/json/JsonFields.h"
#include "studio/ui/MirraHolderValue.h"

#include <utility>

namespace studio {

template <class T> class MirraDetectableValue {
public:
    // Starts in step: the value is the reported one and nothing is called.
    explicit MirraDetectableValue(T value) : m_Value(std::move(value)) { m_RecordedValue = ValueRecord(); }
    virtual ~MirraDetectableValue() = default;
    // A copy takes the values, not the listeners: they belong to the original's owner.
    MirraDetectableValue(const MirraDetectableValue& other)
        : m_Value(other.m_Value), m_RecordedValue(other.m_RecordedValue) {}
    MirraDetectableValue& operator=(const MirraDetectableValue& other) {
        m_Value = other.m_Value;
        m_RecordedValue = other.m_RecordedValue;
        return *this;
    }

    // Called with the new value after a change is reported; any number of callbacks.
    base::Event<T> onValueChanged;

    const T& Value() const { return m_Value; }
    // Stores the value, then reports it when it differs from the reported one.
    void set_Value(T value) {
        m_Value = std::move(value);
        DetectChange();
    }

    // The value to keep as the reported one.
    virtual T ValueRecord() const { return Value(); }

    // True (after recording the value and calling the listeners) when the value differs from the
    // reported one; false and no change otherwise. The value is recorded before the listeners run,
    // so a listener that throws does not get the same change again.
    bool DetectChange() {
        if (!IsDifferent(m_Value, m_RecordedValue)) {
            return false;
        }
        m_RecordedValue = ValueRecord();
        if (onValueChanged.HasListeners()) {
            onValueChanged.Invoke(m_Value);
        }
        return true;
    }

    // For references: two absent values are the same, one absent value differs.
    bool IsDifferent(const T& a, const T& b) const {
        if constexpr (holder::IsReference<T>) {
            const bool aAbsent = holder::IsAbsent(a);
            const bool bAbsent = holder::IsAbsent(b);
            if (aAbsent || bAbsent) {
                return aAbsent != bAbsent;
            }
        }
        return IsNonNullDifferent(a, b);
    }

    // Exact inequality: by value, floats exactly, objects by identity.
    virtual bool IsNonNullDifferent(const T& a, const T& b) const { return !holder::Equals(a, b); }

    HF_JSON_FIELDS(MirraDetectableValue, m_Value)

private:
    T m_Value;
    T m_RecordedValue;
};

} // namespace studio
