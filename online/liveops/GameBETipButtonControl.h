#pragma once
// GameBETipButtonControl: the map's icons of the backend's running parent events that have a
// popup: one child button per event, which opens the event's popup. The engine owns the component;
// the map places it and calls LoadUI when it starts.

#include "runtime/engine/core/MonoBehaviour.h"

#include <vector>

namespace online {

class GameBETipButtonControl : public engine::MonoBehaviour {
    HF_COMPONENT(GameBETipButtonControl, "online::GameBETipButtonControl")
public:
    static constexpr const char* kIconPrefix = "BETip_";

    // Replaces the icons with one per running event that has a popup, in the document's order.
    void LoadUI();
    // The event ids of the icons made by the last LoadUI.
    const std::vector<int>& IconEventIds() const { return m_IconEventIds; }

private:
    std::vector<int> m_IconEventIds;
};

} // namespace online
