/*
 * Runs the choice screen's buttons in and out and switches the panels around them. Both button
 * routines start the bar routine beside their own work and then wait through the button animation,
 * so the selection UI and the mission panel change only after that wait. The bar routine runs on
 * its own and is not awaited.
 */
#include "game/training/TrainingGirlUIControl.h"

#include "game/training/ButtonPopIn.h"

#include "game/map/BuildingCountDownControl.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/training/GameUISelectButton.h"
#include "game/ui/ComUiBarBase.h"
#include "game/ui/ObjectShow.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/GraphicRaycaster.h"
#include "studio/core/MirraMainController.h"
#include "studio/ui/MCAction.h"

HF_REGISTER_COMPONENT(game::TrainingGirlUIControl)

namespace game {

namespace {
void MissionPanel(bool shown) {
    // The mission panel is optional: without an instance the button routines carry on unchanged.
    if (UiMissionControl* missions = UiMissionControl::instance()) {
        missions->SetUiStatus(shown);
    }
}
} // namespace

void TrainingGirlUIControl::Start() {
    SetShown(_trainingBackbtn, false);
}

void TrainingGirlUIControl::HideAllUI() {
    for (const auto& bar : _comUiBars) {
        if (ComUiBarBase* b = bar.get()) {
            engine::Vector3 p = b->transform()->localPosition();
            // Only the height is replaced; x and z stay where the layout put them.
            p.y = b->hidePosY;
            b->transform()->set_localPosition(p);
        }
    }
}

void TrainingGirlUIControl::SetInputEnabled(bool enabled) {
    if (engine::GraphicRaycaster* receiver = GraphicRaycaster.get()) {
        receiver->set_enabled(enabled);
    }
}

engine::Routine TrainingGirlUIControl::SetButtonActive() {
    StartCoroutine(SetTopAndBottomButtonState(true), "TrainingGirlUIControl.TopAndBottom");
    co_yield PopInButtons(_allButton);
    MissionPanel(true);
    SetShown(_trainingBackbtn, false);
    SetShown(_selectUI, true);
}

engine::Routine TrainingGirlUIControl::SetButtonUnActive() {
    StartCoroutine(SetTopAndBottomButtonState(false), "TrainingGirlUIControl.TopAndBottom");
    // Iterates over a copy because the routine suspends inside the loop, and a change to
    // _allButton in between would invalidate the iterators.
    const std::vector<engine::Ref<engine::GameObject>> buttons = _allButton;
    for (const auto& button : buttons) {
        if (engine::GameObject* go = button.get()) {
            // Captured by value, since the tween may complete after this loop and its copy of the
            // list are gone.
            engine::Ref<engine::GameObject> ref = button;
            studio::MCAction::ScaleTo(go, engine::Vector3::zero(), 0.3f, tween::Ease::InBack)
                .OnComplete([ref] { SetShown(ref, false); });
        }
        // Half of the 0.3 s shrink, so neighbouring buttons overlap: the second starts while the
        // first is midway.
        co_yield engine::WaitForSeconds{0.15f};
    }
    SetShown(_selectUI, false);
    MissionPanel(false);
}

engine::Routine TrainingGirlUIControl::SetTopAndBottomButtonState(bool shown) {
    co_yield HoldTouchWhileBarsHide(shown);
}

} // namespace game
