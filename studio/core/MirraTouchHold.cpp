/*
 * Takes one touch claim in the constructor and returns it in Release, with m_Held carrying the
 * duty through moves so that each AddTouchHold is matched by at most one RemoveTouchHold.
 */
#include "studio/core/MirraTouchHold.h"

#include "studio/core/MirraMainController.h"

#include <utility>

namespace studio {

MirraTouchHold::MirraTouchHold(MirraMainController* controller) : m_Controller(controller) {
    if (controller != nullptr) {
        controller->AddTouchHold();
        m_Held = true;
    }
}

MirraTouchHold::MirraTouchHold(MirraTouchHold&& other) noexcept
    : m_Controller(std::move(other.m_Controller)), m_Held(std::exchange(other.m_Held, false)) {}

MirraTouchHold& MirraTouchHold::operator=(MirraTouchHold&& other) noexcept {
    if (this != &other) {
        // The claim held so far goes back first; overwriting it would leave its controller's touch
        // blocked.
        Release();
        m_Controller = std::move(other.m_Controller);
        m_Held = std::exchange(other.m_Held, false);
    }
    return *this;
}

void MirraTouchHold::Release() {
    if (!std::exchange(m_Held, false)) {
        return;
    }
    // A controller gone with its world has nothing left to give back.
    if (MirraMainController* controller = m_Controller.get()) {
        controller->RemoveTouchHold();
    }
}

} // namespace studio
