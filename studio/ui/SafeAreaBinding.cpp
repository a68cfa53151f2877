#include "studio/ui/SafeAreaBinding.h"

#include "runtime/engine/app/Screen.h"
#include "runtime/engine/math/Mathf.h"

namespace studio {

engine::Rect SafeAreaBinding::SafeArea() {
    return engine::Screen::safeArea();
}

bool SafeAreaBinding::IsSafeAreaInserts() {
    const engine::Rect area = SafeArea();
    using engine::Mathf;
    return !Mathf::Approximately(area.x, 0.0f) || !Mathf::Approximately(area.y, 0.0f) ||
           !Mathf::Approximately(area.width, static_cast<float>(engine::Screen::width())) ||
           !Mathf::Approximately(area.height, static_cast<float>(engine::Screen::height()));
}

} // namespace studio
