#pragma once
// MirraTouchHold: one claim on the main controller's touch block, held by a routine that must keep
// the player's touch off while it runs (a drag item flying back, a scripted story step). Touch
// stays off while any claim is held and comes back when the last one is released: when the routine
// ends, or when its host is destroyed (the routine frame, and the claim in it, goes with the host).
// Overlapping routines therefore never give touch back early. Move-only; a claim made without a
// controller holds nothing.

#include "runtime/engine/core/Ref.h"

namespace studio {

class MirraMainController;

class MirraTouchHold {
public:
    MirraTouchHold() = default;
    explicit MirraTouchHold(MirraMainController* controller);
    MirraTouchHold(MirraTouchHold&& other) noexcept;
    MirraTouchHold& operator=(MirraTouchHold&& other) noexcept;
    MirraTouchHold(const MirraTouchHold&) = delete;
    MirraTouchHold& operator=(const MirraTouchHold&) = delete;
    ~MirraTouchHold() { Release(); }

    bool Held() const { return m_Held; }
    // Gives the claim back now (once); later calls do nothing.
    void Release();

private:
    engine::Ref<MirraMainController> m_Controller;
    bool m_Held = false;
};

} // namespace studio
