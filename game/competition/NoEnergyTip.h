#pragma once
// NoEnergyTip: the small out-of-energy tip of the competition screens: its mask and close button
// hide it, its start button opens the store on its energy page and then runs the caller's
// follow-up. A component of the tip's object, which its screen owns.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <functional>

namespace engine {
class Button;
}

namespace game {

// What a NoEnergyTip holds once it runs; a clone of its template starts without it.
struct NoEnergyTipRun {
    // Run after the store was opened; optional.
    std::function<void()> OnStart;
};

class NoEnergyTip : public engine::MonoBehaviour, public base::FreshOnCopyFields<NoEnergyTipRun> {
    HF_COMPONENT(NoEnergyTip, "game::NoEnergyTip")
public:
    NoEnergyTip() = default;
    NoEnergyTip(const NoEnergyTip&) = default;

    // --- Template settings ---
    engine::Ref<engine::Button> _maskButton;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _startButton;

    void Show();
    void Close();
    void OnClickStart();

    void Awake() override;
};

} // namespace game
