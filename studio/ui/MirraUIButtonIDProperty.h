#pragma once
// MirraUIButtonIDProperty: how a studio button is identified, either by an enumeration id
// (MirraUIButtonID, the first side) or by a text key (the second side); exactly one side is in
// force. The trigger-click signal carries one to name the button to click. A plain value.

#include "studio/ui/MirraUIButtonID.h"

#include <string>

namespace studio {

class MirraUIButtonIDProperty {
public:
    // The id side in force, id None.
    MirraUIButtonIDProperty() = default;
    explicit MirraUIButtonIDProperty(MirraUIButtonID id) : m_UseFirst(true), m_ID(id) {}
    explicit MirraUIButtonIDProperty(std::string key) : m_UseFirst(false), m_Key(std::move(key)) {}

    bool UseFirst() const { return m_UseFirst; }
    MirraUIButtonID ID() const { return m_ID; }
    const std::string& Key() const { return m_Key; }
    void SetID(MirraUIButtonID id) {
        m_UseFirst = true;
        m_ID = id;
    }
    void SetKey(std::string key) {
        m_UseFirst = false;
        m_Key = std::move(key);
    }
    // Equal when the same side is in force with an equal value on it.
    bool ValueIsEquals(const MirraUIButtonIDProperty& other) const {
        return m_UseFirst == other.m_UseFirst && (m_UseFirst ? m_ID == other.m_ID : m_Key == other.m_Key);
    }

private:
    bool m_UseFirst = true;
    MirraUIButtonID m_ID = MirraUIButtonID::None;
    std::string m_Key;
};

} // namespace studio
