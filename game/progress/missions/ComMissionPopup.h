#pragma once
// ComMissionPopup: the mission popup with its tabs (normal, daily, generic missions), opened by the
// mission button of the mission control. Owned by the engine; it lives on the game's popup stack.

#include "game/ui/ComPopupBase.h"

namespace game {

class ComMissionPopup : public ComPopupBase {
    HF_COMPONENT(ComMissionPopup, "game::ComMissionPopup")
public:
    static constexpr const char* kTemplatePath = "UI/ComMissionPopup";

    ComMissionPopup() = default;
    ComMissionPopup(const ComMissionPopup& other) : ComPopupBase(other) {}

    // Shows the tab of that index (0 normal, 1 daily, 2 generic).
    void SelectMissionTab(int index) { m_CurTab = index; }
    int curTab() const { return m_CurTab; }

private:
    int m_CurTab = 0;
};

} // namespace game
