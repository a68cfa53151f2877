/*
 * Hands out references into one ComDebugPopupState per world, so all callers in that world share
 * the same values.
 */
#include "studio/core/debug/ComDebugPopupState.h"

#include "studio/core/singleton/SingletonWorld.h"

namespace studio {

base::Event<int>& ComDebugPopupState::opeDropDownEvent() {
    return studio::detail::World<ComDebugPopupState>().m_OpeDropDown;
}

bool& ComDebugPopupState::showDressName() {
    return studio::detail::World<ComDebugPopupState>().m_ShowDressName;
}

} // namespace studio
