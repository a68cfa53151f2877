#pragma once
// SelectPathPopup: the trail selection popup of the trail-riding building. It lists the four
// trails of the free ride; only the first can be ridden. Tapping it runs the checks (the level pack
// of the building, busy horse or rider, satisfaction, silo room, energy), takes the energy and
// enters the free-ride scene. One
// selection runs at a time (isClickBtn); every check that fails or is answered clears the guard,
// so the popup stays usable; its close button closes it. Opened by the map from the template
// "SelectPathPopup"; the engine owns it.

#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/routines/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class ScrollRect;
}

namespace game {

class SelctPathItemControl;
class SelectPathItemEnableControl;

// What a SelectPathPopup holds once it runs; a clone of its template starts without it.
struct SelectPathPopupRun {
    std::vector<engine::Ref<SelctPathItemControl>> itemList;
    std::vector<engine::Ref<SelectPathItemEnableControl>> itemEnableList;
    bool isEneterFrerRide = false;
    bool isClickBtn = false;
};

struct SelectPathPopupHeld {
    int pendingRetryIndex = -1;
};

class SelectPathPopup : public ComPopupBase,
                        public base::FreshOnCopyFields<SelectPathPopupRun>,
                        private base::FreshOnCopyFields<SelectPathPopupHeld> {
    HF_COMPONENT(SelectPathPopup, "game::SelectPathPopup")

public:
    static constexpr const char* kTemplatePath = "SelectPathPopup";
    // The body (the popups' frame size), the trails' view, an entry and the gap between entries
    // (reference units).
    static constexpr engine::Vector2 kBodySize{900.0f, 1200.0f};
    static constexpr engine::Vector2 kViewSize{1000.0f, 420.0f};
    static constexpr engine::Vector2 kEntrySize{230.0f, 360.0f};
    static constexpr float kEntryGap = 20.0f;

    SelectPathPopup() = default;
    SelectPathPopup(const SelectPathPopup&) = default;

    void Start() override;
    void HideUis() override;
    void ShowUis() override;
    // The entries' buttons in key mode.
    void ClickChildBtn(const std::string& buttonName) override { OnItemButton(buttonName); }
    // Shown again after a popup that hid it: a selection its answer allowed runs now.
    void OnReShow() override;

    // Keys "item1" to "item4" select a trail; other keys are ignored.
    void OnItemButton(const std::string& key);
    // Runs the checks for a trail (the ride is always trail 1).
    void DoEnterScene(int index);

    engine::Ref<engine::Transform> Grid;
    // The scroll view around Grid.
    engine::Ref<engine::ScrollRect> scrollRect;

private:
    // Stands the entries side by side from the left of the grid.
    void LayOutEntries();
    // The answer of a popup that stood in the way (the level pack, a busy building): the guard
    // clears however it ended, and a success selects the trail again, at once when the popup is
    // shown, else once it is shown again (a hidden popup cannot run the entering routine).
    std::function<void(bool)> RetryAfter(int index);
    void OnEnergyChecked(int result, int cost, bool wasShort);
    engine::Routine EnterAfter(float seconds, int cost);
    engine::Routine ResetGridAtEndOfFrame();
    void EnterFreeRideScene(int cost);
};

} // namespace game
