#include "debug/tools/ComDebugPopup.h"

#include "runtime/engine/core/ComponentType.h"
#include "studio/core/singleton/SingletonWorld.h"

HF_REGISTER_COMPONENT(debugtools::ComDebugPopup)

namespace debugtools {

namespace {

struct DebugPopupEvents {
    base::Event<int> opeDropDown;
};

} // namespace

base::Event<int>& ComDebugPopup::opeDropDownEvent() {
    return studio::detail::World<DebugPopupEvents>().opeDropDown;
}

} // namespace debugtools
