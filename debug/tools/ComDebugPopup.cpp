#include "debug/tools/ComDebugPopup.h"

#include "runtime/engine/core/ComponentType.h"
#include "studio/core/singleton/SingletonWorld.h"

HF_REGISTER_COMPONENT(debugtools::ComDebugPopup)

namespace debugtools {

namespace {

struct DebugPopupEvents {
    base::Event<int> opeDropDown;
    bool showDressName = false;
};

} // namespace

base::Event<int>& ComDebugPopup::opeDropDownEvent() {
    return studio::detail::World<DebugPopupEvents>().opeDropDown;
}

bool& ComDebugPopup::showDressName() {
    return studio::detail::World<DebugPopupEvents>().showDressName;
}

} // namespace debugtools
