#pragma once
// ComBuildingBusyPopup: tells the player that the horse or the rider works in another building and
// offers to finish that building's work at once for gems. Opened from the template
// "ComBuildingBusyPopup" on the popup stack; the engine owns it. Its speed-up event is raised
// exactly once: with true after the player paid, with false when the popup ends any other way (so
// a caller's guard always clears). The payment finishes the busy building's work in the same commit.

#include "game/core/BuildingStateStruct.h"
#include "game/ui/ComPopupBase.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"

#include <functional>
#include <optional>

namespace game {

// What a ComBuildingBusyPopup holds once it runs; a clone of its template starts without it.
struct ComBuildingBusyPopupRun {
    base::Event<bool> speedUpEvent;
};

struct ComBuildingBusyPopupHeld {
    bool _reported = false;
};

class ComBuildingBusyPopup : public ComPopupBase,
                             public base::FreshOnCopyFields<ComBuildingBusyPopupRun>,
                             private base::FreshOnCopyFields<ComBuildingBusyPopupHeld> {
    HF_COMPONENT(ComBuildingBusyPopup, "game::ComBuildingBusyPopup")
public:
    static constexpr const char* kTemplatePath = "ComBuildingBusyPopup";
    static constexpr const char* kSpeedUpButton = "SpeedUpBtn";

    ComBuildingBusyPopup() = default;
    ComBuildingBusyPopup(const ComBuildingBusyPopup&) = default;

    // Shows the popup (hide type HideAll) for the busy building with the action on its speed-up
    // event; null (logged by the popup manager) when the template is missing. The action then never
    // runs; callers that set a guard clear it on a null answer.
    static ComBuildingBusyPopup* Create(std::optional<BuildingStateStruct> self, const BuildingStateStruct& busy,
                                        std::function<void(bool)> action);

    // The building the player wanted to use (may be none) and the busy one, as they were when the
    // popup opened.
    std::optional<BuildingStateStruct> selfState;
    BuildingStateStruct buildingState;

    // The gems that finish the busy building's work now (the price of the time left).
    int SpeedUpPrice();
    // The speed-up button: with enough gems, takes the price and completes the busy building's work
    // (as the building manager holds it now) in one commit, raises the speed-up event with true and
    // closes; work that ended meanwhile costs nothing and reports true. False (nothing taken) when
    // the gems do not cover it, the commit failed, no building manager knows the building, or the
    // popup was already used.
    bool SpeedUp();
    // The speed-up button runs SpeedUp.
    void ClickChildBtn(const std::string& buttonName) override;

    void ClosePopup() override;
    void OnDestroy() override;

private:
    // Raises the speed-up event once, then drops its listeners.
    void Report(bool success);
};

} // namespace game
