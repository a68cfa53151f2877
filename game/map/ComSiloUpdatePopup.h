#pragma once
// ComSiloUpdatePopup: tells the player that the silo is being upgraded and offers to finish the
// upgrade at once for gems. Opened from the template "ComSiloUpdatePopup" on the popup stack; the
// engine owns it. Its speed-up event is raised once, with true, after the player paid.

#include "game/core/BuildingStateStruct.h"
#include "game/ui/ComPopupBase.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"

#include <functional>

namespace game {

// What a ComSiloUpdatePopup holds once it runs; a clone of its template starts without it.
struct ComSiloUpdatePopupRun {
    base::Event<bool> speedUpEvent;
};

struct ComSiloUpdatePopupHeld {
    bool _used = false;
};

class ComSiloUpdatePopup : public ComPopupBase,
                           public base::FreshOnCopyFields<ComSiloUpdatePopupRun>,
                           private base::FreshOnCopyFields<ComSiloUpdatePopupHeld> {
    HF_COMPONENT(ComSiloUpdatePopup, "game::ComSiloUpdatePopup")
public:
    static constexpr const char* kSpeedUpButton = "SpeedUpBtn";

    ComSiloUpdatePopup() = default;
    ComSiloUpdatePopup(const ComSiloUpdatePopup&) = default;

    // Shows the popup for the building (hide type HideAll) with the action on its speed-up event;
    // null (logged by the popup manager) when the template is missing.
    static ComSiloUpdatePopup* Create(const BuildingStateStruct& state, std::function<void(bool)> action);

    // The busy building, as it was when the popup opened.
    BuildingStateStruct buildingState;

    // The gems that finish the upgrade now (the price of the time left).
    int SpeedUpPrice();
    // The speed-up button: with enough gems, takes the price and raises the speed-up event with true
    // (whose listener finishes the upgrade) in one commit, then closes; an upgrade that is no longer
    // running costs nothing. False (nothing taken) when the gems do not cover it, the commit failed
    // or the popup was already used.
    bool SpeedUp();
    // The speed-up button runs SpeedUp.
    void ClickChildBtn(const std::string& buttonName) override;
};

} // namespace game
