#include "online/contest/game/ProgressBar.h"

#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"

#include <algorithm>
#include <string>

HF_REGISTER_COMPONENT(online::ProgressBar)

namespace online {

void ProgressBar::SetProgress(int current, int maximum, bool) {
    _maximum = std::max(0, maximum);
    _current = std::clamp(current, 0, _maximum);
    if (m_Fill) {
        m_Fill->set_fillAmount(_maximum > 0 ? static_cast<float>(_current) / static_cast<float>(_maximum) : 0.0f);
    }
    if (m_Text) {
        m_Text->set_text(std::to_string(_current) + "/" + std::to_string(_maximum));
    }
}

} // namespace online
